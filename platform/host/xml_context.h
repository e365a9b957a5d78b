// The host's side of a save or a load: the context, which knows the objects by their ids, and a factory.
#pragma once

#include <bit>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/com/implements.h"
#include "platform/host/content_index.h"
#include "platform/host/persist_xml.h"

namespace hostkit {

// Objects by the ids that a document gives them. Ids that count up from 1, as a save gives them, are held in
// a table; any others, which a document may choose as it likes, in an ordered map, so that no choice of ids
// can make a look-up cost more, or the table take more room than the objects in it.
class ObjectsById {
public:
    // Null when there is none.
    IUnknown* Find(int32_t id) const;
    // Replaces an earlier object of the id. Throws std::bad_alloc when memory has run out.
    void Put(int32_t id, IUnknown* object);

private:
    static constexpr size_t kLargestGap = 8;

    std::vector<CComPtr<IUnknown>> m_counted;  // the object of id i at i - 1
    std::map<int32_t, CComPtr<IUnknown>> m_others;
};

// Values by object, in one table without an allocation for each: a save looks up every object it writes. The
// table holds each object that it has a value for, so that its address is not given to another object.
template <class Value>
class ByObject {
public:
    // The value of the object, made when there is none, and good until the next call. Throws std::bad_alloc
    // when memory has run out.
    Value& operator[](IUnknown* object) {
        if (2 * (m_count + 1) > m_slots.size()) Grow();
        Slot& slot = SlotOf(object);
        if (!slot.object) {
            slot.object = object;
            ++m_count;
        }
        return slot.value;
    }

private:
    struct Slot {
        CComPtr<IUnknown> object;
        Value value{};
    };

    Slot& SlotOf(IUnknown* object) {
        const size_t mask = m_slots.size() - 1;
        size_t index = uint64_t(reinterpret_cast<uintptr_t>(object) * 0x9E3779B97F4A7C15u) >> m_shift;
        while (m_slots[index].object && m_slots[index].object != object) index = (index + 1) & mask;
        return m_slots[index];
    }

    void Grow() {
        std::vector<Slot> slots(m_slots.empty() ? 16 : 2 * m_slots.size());
        m_shift = 64 - std::countr_zero(slots.size());
        std::swap(slots, m_slots);
        for (Slot& slot : slots) {
            if (slot.object) SlotOf(slot.object) = std::move(slot);
        }
    }

    std::vector<Slot> m_slots;  // a power of two of them, at most half used
    size_t m_count = 0;
    int m_shift = 64;
};

}  // namespace hostkit

// Serves one save or one load, on one thread. It holds every object it has seen, and nobody else may change
// them while it is in use.
//
//     auto context = MakeObject<XmlContext>(pxcShareContent);
//     object->Save(element, 1, context);
//
// What a save followed by a load keeps:
// - An object that was written several times comes back as one object, and separate objects come back
//   separate. The outermost object takes part only if the host has registered it as the others are: before a
//   save with GetObjectId and RegisterContent, before a load with RegisterObject.
// - With pxcShareContent, an object's content is written once, which lets a cycle be saved. A value (an
//   object with ISPersistXmlContentReference) that equals an earlier one is not written at all and comes back
//   as that one's CloneContent. So it keeps only what IsContentEqual compares, and the objects inside it are
//   the clone's: they are no longer shared with the rest of the document.
// - Only a value that is completely written stands in for another, so no copy is ever half-made. A document
//   from elsewhere that refers to content from within that content gets a copy of what has been read so far.
class XmlContext : public Implements<IPersistXmlContext> {
public:
    // `flags` are PersistXmlContextFlags.
    explicit XmlContext(int32_t flags, IPersistXmlObjectFactory* factory = nullptr)
        : m_flags(flags), m_factory(factory) {}

    // Where there is nothing to give, these answer S_FALSE and null or 0.
    HRESULT GetFlags(int32_t* flags) override;
    HRESULT GetObjectFactory(IPersistXmlObjectFactory** factory) override;
    HRESULT GetCurrentVersion(BSTR* version) override;
    HRESULT SetCurrentVersion(BSTR version) override;

    // Ids count from 1, in the order in which the objects are first seen.
    HRESULT GetObjectId(ISPersistXml* object, int32_t* id) override;
    HRESULT GetContentId(ISPersistXml* object, int32_t* contentId) override;

    // Nothing is registered under id 0.
    HRESULT RegisterObject(int32_t id, ISPersistXml* object) override;
    HRESULT RegisterContent(int32_t id, ISPersistXml* object) override;

    HRESULT GetObjectById(int32_t id, IUnknown** object) override;
    // A reader asks for an element's id, then for its content id, and does not register what that gives. So
    // the copy is registered here, under the id that was asked for in vain just before. Content that cannot
    // be copied is handed out itself: a reader takes a failure for "none" and would make a blank object.
    HRESULT GetObjectByContentId(int32_t contentId, IUnknown** object) override;

    HRESULT unused3() override { return E_NOTIMPL; }
    HRESULT unused7() override { return E_NOTIMPL; }
    HRESULT unused8() override { return E_NOTIMPL; }
    HRESULT unused9() override { return E_NOTIMPL; }
    HRESULT unused10() override { return E_NOTIMPL; }
    HRESULT unused11() override { return E_NOTIMPL; }
    HRESULT unused12() override { return E_NOTIMPL; }
    HRESULT unused13() override { return E_NOTIMPL; }
    HRESULT unused14() override { return E_NOTIMPL; }
    HRESULT unused15() override { return E_NOTIMPL; }
    HRESULT unused16() override { return E_NOTIMPL; }
    HRESULT unused17() override { return E_NOTIMPL; }
    HRESULT unused18() override { return E_NOTIMPL; }
    HRESULT unused20() override { return E_NOTIMPL; }
    HRESULT unused21() override { return E_NOTIMPL; }

private:
    struct Written {
        int32_t id = 0;
        int32_t contentId = 0;
    };

    Written& RecordOf(ISPersistXml* object);

    int32_t m_flags;
    CComPtr<IPersistXmlObjectFactory> m_factory;
    std::u16string m_version;

    hostkit::ByObject<Written> m_written;
    int32_t m_lastId = 0;
    hostkit::ContentIndex m_index;

    hostkit::ObjectsById m_objects;
    hostkit::ObjectsById m_contents;
    int32_t m_missedId = 0;
};

// Creates the types that were added to it, and leaves the others to the registry.
class XmlObjectFactory : public Implements<IPersistXmlObjectFactory> {
public:
    using Creator = std::function<HRESULT(std::u16string_view version, IUnknown** object)>;

    // The name is matched exactly. Replaces an earlier creator of that name.
    void Add(std::u16string typeName, Creator creator) {
        m_creators.insert_or_assign(std::move(typeName), std::move(creator));
    }

    HRESULT CreateObject(BSTR typeName, BSTR version, const IID& iid, void** object) override;

private:
    std::map<std::u16string, Creator, std::less<>> m_creators;
};
