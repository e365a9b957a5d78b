// What the outermost load keeps on the thread: every reader and every host object is handed the host's own
// context, in whichever module it is read, and a load that fails leaves nothing alive that the host never
// received, whatever context it came through.

#include "objectmodels/lib/loadrecord.h"

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "tests/support/model.h"

// An interface of the host's own, which only its context answers.
struct IHostOwn : IUnknown {
    virtual HRESULT Mark(int32_t* mark) = 0;
};
template <>
inline constexpr IID iid_of<IHostOwn> = "{0E0F6A51-3C55-4E5B-9B6B-7A1D8E0C2F10}"_guid;

namespace {

constexpr int32_t kMark = 29;

// With `remembers` false, it registers nothing and so holds no object that it has been told of.
class HostContext final : public XmlContext, public IHostOwn {
public:
    HostContext(IPersistXmlObjectFactory* factory, bool remembers)
        : XmlContext(0, factory), m_remembers(remembers) {}

    HRESULT QueryInterface(const IID& iid, void** object) override {
        return XmlContext::QueryInterface(iid, object);
    }
    uint32_t AddRef() override { return XmlContext::AddRef(); }
    uint32_t Release() override { return XmlContext::Release(); }
    IUnknown* Unknown() { return static_cast<IPersistXmlContext*>(this); }

    HRESULT Mark(int32_t* mark) override {
        *mark = kMark;
        return S_OK;
    }

    HRESULT RegisterObject(int32_t id, ISPersistXml* object) override {
        return m_remembers ? XmlContext::RegisterObject(id, object) : S_OK;
    }
    HRESULT RegisterContent(int32_t id, ISPersistXml* object) override {
        return m_remembers ? XmlContext::RegisterContent(id, object) : S_OK;
    }

protected:
    void* FindInterface(const IID& iid) override {
        return iid == iid_of<IHostOwn> ? static_cast<IHostOwn*>(this) : XmlContext::FindInterface(iid);
    }

private:
    bool m_remembers;
};

// A host's object, which keeps the context that it is loaded with. Its load of an element with content fails
// with `failure`, if that is set; its load of an empty element, which a clean-up gives it, fails for want of
// memory as often as `cleanUpFailures` says.
class HostThing final : public Implements<ISPersistXml> {
public:
    HRESULT GetInterfaceIDs(uint32_t*, IID**) override { return E_NOTIMPL; }
    HRESULT GetTypeName(BSTR* name) override { return CopyToBstr(u"Host.Thing", name); }
    HRESULT Save(IXMLDOMNode*, int32_t, IUnknown*) override { return S_OK; }
    HRESULT Load(IXMLDOMNode* node, IUnknown* context) override {
        CComPtr<IXMLDOMNode> child;
        Require(node->get_firstChild(child.Out()));
        if (!child) {
            ++emptied;
            return cleanUpFailures-- > 0 ? E_OUTOFMEMORY : S_OK;
        }
        kept = context;
        return failure;
    }
    HRESULT GetPersistFlags(int32_t* flags) override {
        *flags = 0;
        return S_OK;
    }

    HRESULT failure = S_OK;
    int cleanUpFailures = 0;
    int emptied = 0;
    CComPtr<IUnknown> kept;
};

// The host's factory makes the one thing for "Host.Thing".
CComPtr<XmlObjectFactory> MakingThe(const CComPtr<HostThing>& thing) {
    const auto factory = MakeObject<XmlObjectFactory>();
    factory->Add(u"Host.Thing", [thing](std::u16string_view, IUnknown** object) {
        *object = CComPtr<IUnknown>(static_cast<ISPersistXml*>(thing.Get())).Detach();
        return S_OK;
    });
    return factory;
}

const std::string kBagWithAThing =
    "<Property><Key>k</Key><Value VariantType='Object' xsi:type='Host.Thing'><Content/></Value></Property>";

// A running total that is its own summarised field, in a collection that fails after it.
const std::string kCycleInADroppedCollection =
    "<DataFields xsi:type='TarvelReports.Fields'><Field xsi:type='TarvelReports.RunningTotalField' id='1'>"
    "<SummarizedField id='1'/></Field><Field xsi:type='TarvelReports.Nothing'/></DataFields>";

using LoadRecordTest = ModelTest;

TEST_F(LoadRecordTest, EveryReaderAndHostObjectIsHandedTheHostsOwnContext) {
    const struct {
        const char* where;
        CLSID outermost;
        std::string content;
    } cases[] = {
        {"in the property bag that the host loads", coclass::PropertyBag::clsid, kBagWithAThing},
        {"in a property bag of another module's document", coclass::ReportDocument::clsid,
         "<UID xsi:type='TarvelReports.PropertyBag'>" + kBagWithAThing + "</UID>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const auto thing = MakeObject<HostThing>();
        const auto host = MakeObject<HostContext>(MakingThe(thing), true);
        CComPtr<IUnknown> outermost;
        Require(outermost.CoCreateInstance(c.outermost));
        Require(LoadXml(outermost, c.content, host->Unknown()));

        ASSERT_TRUE(thing->kept);
        EXPECT_TRUE(IsSameObject(thing->kept, host->Unknown()));
        int32_t mark = 0;
        const auto own = QueryAs<IHostOwn>(thing->kept);
        ASSERT_TRUE(own);
        Require(own->Mark(&mark));
        EXPECT_EQ(mark, kMark);
        thing->kept.Release();
    }
}

// A load through a context that a host's object kept from its own load is an outermost load of its own: what
// it made goes with it, a failed one's cycles included, while the context is still kept.
TEST_F(LoadRecordTest, ALoadThroughAKeptContextLeavesNothingBehind) {
    const struct {
        const char* what;
        bool remembers;
        std::string content;
        HRESULT status;
    } cases[] = {
        {"a failed load of a cycle", true, kCycleInADroppedCollection, CO_E_CLASSSTRING},
        {"a load whose objects the context does not hold",
         false,
         "<DataFields xsi:type='TarvelReports.Fields'><Field xsi:type='TarvelReports.DatabaseField'/>"
         "</DataFields>",
         S_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto thing = MakeObject<HostThing>();
        const auto host = MakeObject<HostContext>(MakingThe(thing), c.remembers);
        Require(LoadXml(Create<coclass::PropertyBag>(), kBagWithAThing,
                        host->Unknown()));
        ASSERT_TRUE(thing->kept);

        EXPECT_EQ(LoadXml(Create<coclass::ChartDefinition>(), c.content, thing->kept), c.status);
        if (!c.remembers) {
            EXPECT_EQ(ModulesInUse(), "");
        }
        thing->kept.Release();
    }
    EXPECT_EQ(ModulesInUse(), "");
}

// The host's object fails to load inside a property bag, and each attempt of the clean-up to empty it fails
// for want of memory as often as the case says.
TEST_F(LoadRecordTest, ACleanUpThatRunsOutOfMemoryTriesAgainAndSaysSoWhenItCannotFinish) {
    const struct {
        int cleanUpFailures;
        HRESULT status;
        int emptied;
    } cases[] = {{0, DISP_E_TYPEMISMATCH, 1}, {2, DISP_E_TYPEMISMATCH, 3}, {3, E_OUTOFMEMORY, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cleanUpFailures);
        const auto thing = MakeObject<HostThing>();
        thing->failure = DISP_E_TYPEMISMATCH;
        thing->cleanUpFailures = c.cleanUpFailures;
        const auto host = MakeObject<HostContext>(MakingThe(thing), true);
        EXPECT_EQ(LoadXml(Create<coclass::PropertyBag>(), kBagWithAThing, host->Unknown()), c.status);
        EXPECT_EQ(thing->emptied, c.emptied);
        thing->kept.Release();
    }
}

}  // namespace
