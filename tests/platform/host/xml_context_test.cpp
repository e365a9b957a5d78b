// The host's context and factory, driven by small objects that call them in the order the library does.

#include "platform/host/xml_context.h"

#include <cstring>
#include <map>

#include "platform/os/unicode.h"
#include "tests/platform/host/dom_helpers.h"
#include "tests/support/failing_context.h"

namespace {

std::u16string ToText(int32_t number) { return ToUtf16(std::to_string(number)); }

// A missing attribute gives an empty text and so 0, which the code below takes to mean that there
// is no id.
int32_t Number(IXMLDOMElement* element, const OLECHAR* name) {
    return std::atoi(ToUtf8(Attribute(element, name)).c_str());
}

// A number and a list of children. Of type "Value" it can be compared, by the number alone, and copied.
class Thing final : public Implements<ISPersistXml, ISPersistXmlContentReference> {
public:
    Thing(std::u16string type, int32_t number) : type(std::move(type)), number(number) {}

    std::u16string type;
    int32_t number;
    std::vector<CComPtr<Thing>> children;
    // Set to a failure, it makes CloneContent refuse, which shows what the context does without a
    // copy.
    HRESULT cloneStatus = S_OK;
    // Both counters belong to the object on which the method is called, and they let a test limit
    // the work of a save.
    size_t comparisons = 0;
    size_t saves = 0;

    // The cast holds only because the objects passed in are Things. The returned pointer takes its
    // own reference before the queried one is released.
    static CComPtr<Thing> From(IUnknown* object) {
        return static_cast<Thing*>(QueryAs<ISPersistXml>(object).Get());
    }

    // Writes one mention of this object: its type and id, then either the id of content already
    // written or the content itself. Without pxcShareContent the content is written at every
    // mention, so a graph saved that way must have no cycles.
    void WriteTo(IXMLDOMElement* element, IPersistXmlContext* context) {
        int32_t id = 0, flags = 0, contentId = 0;
        context->GetObjectId(this, &id);
        context->GetFlags(&flags);
        element->setAttribute(u"xsi:type", type.c_str());
        element->setAttribute(u"id", ToText(id).c_str());
        if (flags & pxcShareContent) {
            context->GetContentId(this, &contentId);
            if (contentId > 0) return void(element->setAttribute(u"content-id", ToText(contentId).c_str()));
            // Registering before Save lets a cycle that leads back here find this content instead
            // of saving it again without end.
            context->RegisterContent(id, this);
        }
        Save(element, 1, context);
    }

    // Returns the object for one mention. The id is tried first, so that repeated mentions give
    // the same object, then the content id, which gives a copy of an equal value. A new object is
    // made only when both find nothing.
    static CComPtr<Thing> ReadFrom(IXMLDOMElement* element, IPersistXmlContext* context) {
        const int32_t id = Number(element, u"id"), contentId = Number(element, u"content-id");
        CComPtr<IUnknown> found;
        if (id != 0) context->GetObjectById(id, found.Out());
        // The copy is not registered here, yet later mentions of the same id must find it. The
        // lookup just before is the only call that tells the context this id, so the two must stay
        // in this order.
        if (!found && contentId != 0) context->GetObjectByContentId(contentId, found.Out());
        if (found) return From(found);

        auto thing = MakeObject<Thing>(Attribute(element, u"xsi:type"), 0);
        // Both registrations come before Load, so that a descendant referring back to this element
        // finds the object while it is still being read.
        context->RegisterObject(id, thing);
        context->RegisterContent(id, thing);
        thing->Load(element, context);
        return thing;
    }

    HRESULT Save(IXMLDOMNode* node, int32_t, IUnknown* context) override {
        ++saves;
        for (const auto& child : children) {
            child->WriteTo(AddElement(node, u"child"), QueryAs<IPersistXmlContext>(context));
        }
        return QueryAs<IXMLDOMElement>(node)->setAttribute(u"number", ToText(number).c_str());
    }

    HRESULT Load(IXMLDOMNode* node, IUnknown* context) override {
        for (auto child = FirstChild(node); child; child = NextSibling(child)) {
            children.push_back(
                ReadFrom(QueryAs<IXMLDOMElement>(child), QueryAs<IPersistXmlContext>(context)));
        }
        // The number is read after the children, so a copy made in the meantime would still hold
        // 0.
        number = Number(QueryAs<IXMLDOMElement>(node), u"number");
        return S_OK;
    }

    HRESULT IsContentEqual(IUnknown* other, VARIANT_BOOL* equal) override {
        ++comparisons;
        *equal = From(other)->number == number ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }

    HRESULT CloneContent(IUnknown** clone) override {
        if (FAILED(cloneStatus)) return cloneStatus;
        auto copy = MakeObject<Thing>(type, number);
        // The copy shares its children with the original.
        copy->children = children;
        // QueryInterface gives the caller a reference of its own before the local one goes away.
        return copy->QueryInterface(iid_of<IUnknown>, reinterpret_cast<void**>(clone));
    }

    HRESULT GetTypeName(BSTR* name) override { return CopyToBstr(type, name); }
    HRESULT GetInterfaceIDs(uint32_t*, IID**) override { return E_NOTIMPL; }
    HRESULT GetPersistFlags(int32_t*) override { return E_NOTIMPL; }
    HRESULT reserved9() override { return E_NOTIMPL; }
    HRESULT reserved8() override { return E_NOTIMPL; }
    HRESULT reserved7() override { return E_NOTIMPL; }
    HRESULT reserved6() override { return E_NOTIMPL; }
    HRESULT reserved5() override { return E_NOTIMPL; }
    HRESULT reserved4() override { return E_NOTIMPL; }
    HRESULT reserved3() override { return E_NOTIMPL; }
    HRESULT reserved2() override { return E_NOTIMPL; }
    HRESULT reserved1() override { return E_NOTIMPL; }
    HRESULT reserved0() override { return E_NOTIMPL; }

private:
    void* FindInterface(const IID& iid) override {
        // Other types deny the interface for comparing and copying, so one class serves for both
        // kinds of object. "Value2" has the interface but is a different type from "Value".
        const bool isHidden = iid == iid_of<ISPersistXmlContentReference> && !type.starts_with(u"Value");
        return isHidden ? nullptr : Implements::FindInterface(iid);
    }
};

CComPtr<Thing> Make(const OLECHAR* type, int32_t number, std::vector<CComPtr<Thing>> children = {}) {
    auto thing = MakeObject<Thing>(type, number);
    thing->children = std::move(children);
    return thing;
}

// Every call uses a new context, so the thing itself gets id 1 and its children count from 2.
CComPtr<IXMLDOMElement> Saved(Thing* thing, int32_t flags = pxcShareContent) {
    auto root = AddElement(CreateXmlDocument(), u"root");
    thing->WriteTo(root, MakeObject<XmlContext>(flags));
    return root;
}

// The new context knows none of the saved objects, so everything has to come from the element.
CComPtr<Thing> Loaded(IXMLDOMElement* element) { return Thing::ReadFrom(element, MakeObject<XmlContext>(0)); }

// Each child's id, followed by ">" and its content id if it has one.
std::string Ids(IXMLDOMNode* parent) {
    std::u16string ids;
    for (auto child = FirstChild(parent); child; child = NextSibling(child)) {
        const auto element = QueryAs<IXMLDOMElement>(child);
        const auto contentId = Attribute(element, u"content-id");
        ids.append(Attribute(element, u"id")).append(contentId.empty() ? u"" : u">").append(contentId) +=
            u' ';
    }
    return ToUtf8(ids);
}

// In the Itanium C++ ABI, a pointer to a virtual function starts with its offset in the table plus one.
template <class Member>
size_t SlotOf(Member member) {
    size_t offset;
    std::memcpy(&offset, &member, sizeof offset);
    // The extra one is lost in the division: with pointers of 8 bytes, slot 4 is stored as 33, and
    // 33 / 8 is 4.
    return offset / sizeof(void*);
}

}  // namespace

TEST(XmlContext, OperationsAreInTheirSlots) {
    using C = IPersistXmlContext;
    // Compiled callers reach an operation by its slot, so moving a declaration in the interface
    // would break them while all the code here still compiled.
    EXPECT_EQ((std::vector{SlotOf(&C::GetObjectId), SlotOf(&C::GetObjectById), SlotOf(&C::RegisterObject),
                           SlotOf(&C::GetFlags), SlotOf(&C::GetObjectFactory), SlotOf(&C::GetContentId),
                           SlotOf(&C::GetObjectByContentId), SlotOf(&C::RegisterContent),
                           SlotOf(&C::GetCurrentVersion), SlotOf(&C::SetCurrentVersion)}),
              (std::vector<size_t>{4, 5, 6, 19, 22, 23, 24, 25, 26, 27}));
    EXPECT_EQ(SlotOf(&IPersistXmlObjectFactory::CreateObject), 3u);
}

TEST(XmlContext, TheSameObjectComesBackAsOneAndEqualObjectsAsSeparateOnes) {
    const auto first = Make(u"Value", 7), equal = Make(u"Value", 7), plain = Make(u"Plain", 7);
    const auto root =
        Make(u"Plain", 0, {first, equal, plain, Make(u"Plain", 7), Make(u"Value2", 7), first, equal, plain});
    // With sharing, the second Value 7 is written as 3>2, its own id with the content of 2. The
    // Plain objects cannot be compared and Value2 is another type, so 4, 5 and 6 are written out.
    // The last three children are repeats and refer to known content, even the Plain one, as 4>4.
    // Without sharing they are written in full again under their old ids.
    const std::pair<int32_t, const char*> cases[] = {{0, "2 3 4 5 6 2 3 4 "},
                                                     {pxcShareContent, "2 3>2 4 5 6 2>2 3>2 4>4 "}};
    for (const auto& [flags, ids] : cases) {
        const auto element = Saved(root, flags);
        EXPECT_EQ(Ids(element), ids);

        // This copies the list of children, which therefore outlives the root that is released at
        // the end of the line.
        const auto read = Loaded(element)->children;
        ASSERT_EQ(read.size(), root->children.size());
        for (size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i]->number, 7);
            for (size_t j = 0; j < i; ++j) {
                // Two children must be one object after loading exactly where they were before: 5
                // is the same as 0, while 1 only equals it.
                EXPECT_EQ(read[i].Get() == read[j].Get(), root->children[i].Get() == root->children[j].Get())
                    << ids << ": " << i << ", " << j;
            }
        }
    }
}

TEST(XmlContext, AValueThatIsStillBeingWrittenStandsInForNoOther) {
    // The inner value equals the outer by number, but the outer is unfinished. If the inner
    // referred to it, the reader would copy an outer whose number is not yet read and get 0.
    const auto read = Loaded(Saved(Make(u"Value", 7, {Make(u"Value", 7)})));
    EXPECT_EQ(read->children.at(0)->number, 7);
}

TEST(XmlContext, ACycleIsSavedAndAValueOnItStandsInForNoOther) {
    const auto root = Make(u"Plain", 1);
    // The first value is finished when the second, equal one is written. Yet it lies on a cycle
    // through the root, which is still being written, so the second is expected without a content
    // id.
    root->children = {Make(u"Value", 7, {root}), Make(u"Value", 7, {root})};
    const auto element = Saved(root);
    EXPECT_EQ(Ids(element), "2 3 ");

    const auto read = Loaded(element);
    EXPECT_EQ(read->children.at(1)->children.at(0).Get(), read.Get());
    // Objects on a cycle keep each other alive, so both graphs are taken apart by hand.
    root->children.clear();
    read->children.clear();
}

TEST(XmlContext, SharingStaysLinearAndKeepsFindingAFrequentValue) {
    constexpr int32_t kCount = 1000;
    const auto common = Make(u"Plain", 0), root = Make(u"Plain", 0);
    for (int32_t i = 1; i <= kCount; ++i) {
        // Each round adds the value 0 and the value i twice: 3000 children in all with 1001
        // different numbers, each holding the same common child.
        for (const int32_t number : {0, i, i}) root->children.push_back(Make(u"Value", number, {common}));
    }
    Saved(root);

    size_t written = 0;
    for (const auto& child : root->children) {
        // A fixed limit per object keeps the total in proportion to the number of children instead
        // of its square.
        ASSERT_LE(child->comparisons, hostkit::ContentIndex::kCandidatesPerType);
        ASSERT_LE(child->saves, 2u);
        written += child->saves > 0;
    }
    // One object is written for each different number, 1000 and the 0. This holds only if the 0 is
    // still found after many other values have been registered since it was written.
    EXPECT_EQ(written, kCount + 1u);
    EXPECT_LE(common->saves, 2u);
}

TEST(XmlContext, ObjectsThatDieDuringASaveDoNotPassOnTheirIds) {
    const auto context = MakeObject<XmlContext>(0);
    for (int32_t expected = 1, id = 0; expected <= 3; ++expected) {
        // The test drops its only reference at the end of this line. If the context merely
        // remembered the address, a later object placed there could be given the old id.
        EXPECT_EQ(context->GetObjectId(Make(u"Plain", 0), &id), S_OK);
        EXPECT_EQ(id, expected);
    }
}

TEST(XmlContext, ElementsWithoutAnIdAreRegisteredNowhere) {
    const auto context = MakeObject<XmlContext>(0);
    // Neither r nor b has an id. ReadFrom still passes r to both register calls with the id 0,
    // which must store nothing.
    const auto document = Parse(R"(<r><a id="1" xsi:type="Value" number="7"/><b content-id="1"/></r>)");
    const auto read = Thing::ReadFrom(Root(document), context)->children;
    EXPECT_EQ(read.at(1)->number, 7);

    CComPtr<IUnknown> found;
    EXPECT_EQ(context->GetObjectById(0, found.Out()), S_FALSE);
    EXPECT_EQ(context->GetObjectByContentId(0, found.Out()), S_FALSE);
    // The copy made for b must not end up under id 1, the last id that was looked up before it.
    EXPECT_EQ(context->GetObjectById(1, found.Out()), S_OK);
    EXPECT_EQ(Thing::From(found).Get(), read.at(0).Get());
}

// Ids that count up are held apart from those that a document chooses: an object must be found under its id
// however the two mix, and the last one registered under an id wins.
TEST(XmlContext, FindsEveryObjectUnderItsIdWhateverTheIds) {
    // The list mixes runs, gaps, negative ids and both extremes. 3 occurs twice, at index 1 and
    // index 16, and the later object must win.
    const int32_t ids[] = {1, 3, 2, 12, 1'000'000, -5, INT32_MIN, INT32_MAX, 4, 5, 6, 7, 8, 9, 10, 11, 3, 13};
    const auto context = MakeObject<XmlContext>(0);
    std::map<int32_t, CComPtr<Thing>> registered;
    for (size_t i = 0; i < std::size(ids); ++i) {
        // The number is the index in the list, so it tells the objects apart.
        auto thing = Make(u"Plain", int32_t(i));
        context->RegisterObject(ids[i], thing);
        context->RegisterContent(ids[i], thing);
        // Assigning replaces an earlier entry, which gives the map the same rule that is expected
        // of the context.
        registered[ids[i]] = std::move(thing);
    }
    for (const auto& [id, thing] : registered) {
        SCOPED_TRACE(id);
        CComPtr<IUnknown> byId, byContent;
        EXPECT_EQ(context->GetObjectById(id, byId.Out()), S_OK);
        EXPECT_EQ(Thing::From(byId).Get(), thing.Get());
        EXPECT_EQ(context->GetObjectByContentId(id, byContent.Out()), S_OK);
        EXPECT_EQ(Thing::From(byContent)->number, thing->number);
    }
    CComPtr<IUnknown> none;
    // These are close to registered ids: 14 follows the unbroken run from 1 to 13, and the last
    // two are next to 1'000'000 and -5.
    for (const int32_t id : {0, 14, 999'999, -4}) EXPECT_EQ(context->GetObjectById(id, none.Out()), S_FALSE);
}

TEST(XmlContext, ContentThatCannotBeCopiedIsHandedOutItself) {
    // The two fail in different ways: Plain does not offer the interface for copying, while Value
    // offers it and then returns the error set below.
    for (const auto& thing : {Make(u"Plain", 7), Make(u"Value", 7)}) {
        thing->cloneStatus = E_FAIL;
        const auto context = MakeObject<XmlContext>(0);
        context->RegisterObject(1, thing);
        context->RegisterContent(1, thing);
        CComPtr<IUnknown> found;
        EXPECT_EQ(context->GetObjectByContentId(1, found.Out()), S_OK);
        EXPECT_EQ(Thing::From(found).Get(), thing.Get());
    }
}

TEST(XmlContext, KeepsItsOwnCopyOfTheVersion) {
    const auto context = MakeObject<FailingContext>(ContextOperation::GetFlags, E_UNEXPECTED);
    CComBSTR version;
    EXPECT_EQ(context->GetCurrentVersion(version.Out()), S_FALSE);
    // The string passed in is freed at the end of this line, so the text read back below must come
    // from a copy.
    EXPECT_EQ(context->SetCurrentVersion(CComBSTR(u"2")), S_OK);
    EXPECT_EQ(context->GetCurrentVersion(version.Out()), S_OK);
    EXPECT_EQ(version.View(), u"2");

    int32_t flags = 0;
    EXPECT_EQ(context->GetFlags(&flags), E_UNEXPECTED);
    EXPECT_EQ(context->Failures(), 1);
}

TEST(XmlObjectFactory, CreatesItsOwnTypesAndLeavesTheRest) {
    const auto own = MakeObject<XmlObjectFactory>();
    // Detach gives up the local reference without releasing it, so the new object's one reference
    // passes to whoever called this function.
    own->Add(u"Plain", [](std::u16string_view version, IUnknown** object) {
        EXPECT_EQ(version, u"2");
        *object = static_cast<ISPersistXml*>(Make(u"Plain", 0).Detach());
        return S_OK;
    });
    // Success without an object is passed on as it is: the table below expects S_OK with a null
    // pointer.
    own->Add(u"Nothing", [](std::u16string_view, IUnknown**) { return S_OK; });
    own->Add(u"Failing", [](std::u16string_view, IUnknown**) { return E_UNEXPECTED; });
    CComPtr<IPersistXmlObjectFactory> factory;
    // The context is a temporary that ends with this line, so the factory has to stay usable
    // without it.
    ASSERT_EQ(MakeObject<XmlContext>(0, own)->GetObjectFactory(factory.Out()), S_OK);

    const struct {
        const OLECHAR* type;
        IID iid;
        HRESULT status;
        bool creates;
    } cases[] = {{u"Plain", iid_of<ISPersistXml>, S_OK, true},
                 {u"Plain", iid_of<IXMLDOMNode>, E_NOINTERFACE, false},
                 {u"Nothing", iid_of<ISPersistXml>, S_OK, false},
                 {u"Failing", iid_of<ISPersistXml>, E_UNEXPECTED, false},
                 {u"Other", iid_of<ISPersistXml>, CLASS_E_CLASSNOTAVAILABLE, false},
                 {nullptr, iid_of<ISPersistXml>, CLASS_E_CLASSNOTAVAILABLE, false}};
    for (const auto& c : cases) {
        void* object = nullptr;
        // The null type must be treated like an unknown name.
        EXPECT_EQ(factory->CreateObject(CComBSTR(c.type), CComBSTR(u"2"), c.iid, &object), c.status);
        EXPECT_EQ(object != nullptr, c.creates) << &c - cases;
        // The caller owns the reference it receives. The cast fits because the only row that
        // creates an object asks for ISPersistXml.
        if (object) static_cast<ISPersistXml*>(object)->Release();
    }
}
