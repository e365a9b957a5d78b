// Objects, aggregation and class factories. The test program is the module.

#include "platform/atl/object.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/atl/module.h"
#include "platform/com/implements.h"

struct ILink : IUnknown {
    virtual void Hold(IUnknown* next) = 0;
};
template <>
inline constexpr IID iid_of<ILink> = "{D1F0A001-0000-4000-8000-000000000001}"_guid;

namespace {

constexpr CLSID kLink = "{D1F0A001-0000-4000-8000-000000000002}"_guid;
constexpr CLSID kStillborn = "{D1F0A001-0000-4000-8000-000000000003}"_guid;
constexpr CLSID kUnbuilt = "{D1F0A001-0000-4000-8000-000000000004}"_guid;

class CLink : public CComObjectRootEx, public ILink {
public:
    using Interfaces = InterfaceMap<ILink, IMarshal>;
    void Hold(IUnknown* next) override { m_next = next; }

private:
    CComPtr<IUnknown> m_next;
};

struct CStillborn : CLink {
    HRESULT FinalConstruct() { return E_UNEXPECTED; }
};

ObjectMapEntry objectMap[] = {
    {{kLink, u"Test", u"Link", u"1"}, CComObject<CLink>::CreateInstance},
    {{kStillborn, u"Test", u"Stillborn", u"1"}, CComObject<CStillborn>::CreateInstance},
    {{kUnbuilt, u"Test", u"Unbuilt", u"1"}}};
CComModule module(objectMap);

CComPtr<IClassFactory> FactoryOf(const CLSID& clsid) {
    CComPtr<IClassFactory> factory;
    EXPECT_EQ(module.GetClassObject(clsid, iid_of<IClassFactory>, reinterpret_cast<void**>(factory.Out())),
              S_OK);
    return factory;
}

CComPtr<ILink> NewLink() {
    CComPtr<ILink> link;
    EXPECT_EQ(CComObject<CLink>::CreateInstance(link.Out()), S_OK);
    return link;
}

struct Outer final : Implements<IUnknown> {
    HRESULT QueryInterface(const IID& iid, void** object) override {
        return iid == iid_of<IUnknown> ? Implements::QueryInterface(iid, object)
                                       : inner->QueryInterface(iid, object);
    }
    CComPtr<IUnknown> inner;
};

class ObjectTest : public testing::Test {
    void TearDown() override { EXPECT_EQ(module.GetLockCount(), 0) << "an object or a lock was left behind"; }
};

TEST_F(ObjectTest, AFailedCreationGivesItsStatusAndNoObject) {
    const auto outer = MakeObject<Outer>();
    const struct {
        CLSID clsid;
        IUnknown* outer;
        IID iid;
        HRESULT status;
    } cases[] = {{kLink, nullptr, iid_of<IClassFactory>, E_NOINTERFACE},
                 {kLink, outer, iid_of<ILink>, CLASS_E_NOAGGREGATION},
                 {kStillborn, nullptr, iid_of<ILink>, E_UNEXPECTED},
                 {kUnbuilt, nullptr, iid_of<IUnknown>, CLASS_E_CLASSNOTAVAILABLE}};
    for (const auto& c : cases) {
        void* object = &object;
        EXPECT_EQ(FactoryOf(c.clsid)->CreateInstance(c.outer, c.iid, &object), c.status);
        EXPECT_EQ(object, nullptr);
    }
    EXPECT_EQ(FactoryOf(kLink)->CreateInstance(nullptr, iid_of<ILink>, nullptr), E_POINTER);
    void* factory = nullptr;
    EXPECT_EQ(module.GetClassObject(GUID_NULL, iid_of<IClassFactory>, &factory), CLASS_E_CLASSNOTAVAILABLE);
}

TEST_F(ObjectTest, AnAggregatedObjectAndItsMarshalerShareTheOuterIdentityAndLife) {
    CComPtr<ILink> link;
    {
        const auto outer = MakeObject<Outer>();
        ASSERT_EQ(FactoryOf(kLink)->CreateInstance(outer, iid_of<IUnknown>,
                                                   reinterpret_cast<void**>(outer->inner.Out())),
                  S_OK);
        link = QueryAs<ILink>(outer);
        EXPECT_TRUE(IsSameObject(link, outer));
        EXPECT_TRUE(IsSameObject(QueryAs<IMarshal>(link), outer));
        EXPECT_FALSE(IsSameObject(outer->inner, outer));
    }
    EXPECT_EQ(module.GetLockCount(), 1);
}

TEST_F(ObjectTest, TheMarshalerPassesTheObjectItselfToAnotherThread) {
    const auto link = NewLink();
    const auto marshal = QueryAs<IMarshal>(link);
    MarshalData data;
    ASSERT_EQ(marshal->MarshalInterface(link, &data), S_OK);
    std::thread([&] {
        CComPtr<ILink> received;
        EXPECT_EQ(marshal->UnmarshalInterface(&data, iid_of<ILink>, reinterpret_cast<void**>(received.Out())),
                  S_OK);
        EXPECT_EQ(received.Get(), link.Get());
    }).join();
    EXPECT_EQ(marshal->ReleaseMarshalData(&data), E_INVALIDARG);
}

TEST_F(ObjectTest, ThreadsShareOneFactoryAndKeepTheCountsRight) {
    const auto shared = NewLink();
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int n = 0; n < 2000; ++n) {
                const auto factory = FactoryOf(kLink);
                EXPECT_EQ(factory.Get(), objectMap[0].classFactory);
                NewLink()->Hold(shared);
            }
        });
    }
}

TEST_F(ObjectTest, AChainOfAnyLengthIsDestroyedWithoutExhaustingTheStack) {
    CComPtr<ILink> head;
    for (int i = 0; i < 300'000; ++i) {
        const auto link = NewLink();
        link->Hold(head);
        head = link;
    }
}

}  // namespace

CComModule& ThisModule() { return module; }
