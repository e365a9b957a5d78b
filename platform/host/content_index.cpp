#include "platform/host/content_index.h"

#include <algorithm>

#include "platform/host/xml_context.h"
#include "platform/host/xml_document.h"

namespace hostkit {

// A context is told when an object's Save begins, but not when it ends. However, whatever is still being
// written leads to the object whose turn it is now. So a candidate is complete if it does not lead there, and
// a Save into a scratch document shows where it leads. No object goes through that twice.
class ContentIndex::Probe final : public XmlContext {
public:
    Probe(Verdicts& verdicts, ISPersistXml* current)
        : XmlContext(pxcShareContent | pxcSkipEmptyValues), m_verdicts(verdicts), m_current(current) {}

    bool IsComplete(ISPersistXml* candidate) {
        if (!Enter(candidate)) return m_isComplete;
        CComPtr<IXMLDOMElement> scratch;
        if (FAILED(CreateXmlDocument()->createElement(u"scratch", scratch.Out())) ||
            FAILED(candidate->Save(scratch, 1, this))) {
            m_isComplete = false;
        }
        for (auto& [identity, verdict] : m_entered) verdict.isComplete = m_isComplete;
        m_verdicts.merge(m_entered);
        return m_isComplete;
    }

    // Any id will do, and a content id keeps the writer out of an object.
    HRESULT GetObjectId(ISPersistXml*, int32_t* id) override {
        *id = 1;
        return S_OK;
    }
    HRESULT GetContentId(ISPersistXml* object, int32_t* contentId) override {
        *contentId = 1;
        const HRESULT status = CatchOutOfMemory([&] {
            if (Enter(object)) *contentId = 0;
            return S_OK;
        });
        if (FAILED(status)) m_isComplete = false;
        return S_OK;
    }
    HRESULT RegisterContent(int32_t, ISPersistXml*) override { return S_OK; }

private:
    // True when the object has yet to be looked into.
    bool Enter(ISPersistXml* object) {
        const auto identity = QueryAs<IUnknown>(object);
        const auto known = m_verdicts.find(identity);
        if (IsSameObject(identity, m_current) || (known != m_verdicts.end() && !known->second.isComplete)) {
            m_isComplete = false;
        }
        return m_isComplete && known == m_verdicts.end() &&
               m_entered.try_emplace(identity, Verdict{identity, false}).second;
    }

    Verdicts& m_verdicts;
    Verdicts m_entered;
    ISPersistXml* m_current;
    bool m_isComplete = true;
};

void ContentIndex::Add(int32_t id, ISPersistXml* object) {
    if (!QueryAs<ISPersistXmlContentReference>(object)) return;
    auto& candidates = CandidatesFor(object);
    if (candidates.size() == kCandidatesPerType) candidates.pop_back();
    candidates.insert(candidates.begin(), {id, object});
}

int32_t ContentIndex::FindEqual(ISPersistXml* object) {
    const auto value = QueryAs<ISPersistXmlContentReference>(object);
    if (!value) return 0;
    auto& candidates = CandidatesFor(object);
    const auto found = std::ranges::find_if(candidates, [&](const Candidate& candidate) {
        VARIANT_BOOL isEqual = VARIANT_FALSE;
        return SUCCEEDED(value->IsContentEqual(candidate.object, &isEqual)) && isEqual &&
               IsComplete(candidate.object, object);
    });
    if (found == candidates.end()) return 0;

    // Nothing of the object itself will be written, so it is as complete as its stand-in.
    const auto identity = QueryAs<IUnknown>(object);
    m_verdicts.insert_or_assign(identity, Verdict{identity, true});
    std::rotate(candidates.begin(), found, found + 1);
    return candidates.front().id;
}

std::vector<ContentIndex::Candidate>& ContentIndex::CandidatesFor(ISPersistXml* object) {
    // Types without a name share a list; IsContentEqual tells them apart.
    CComBSTR typeName;
    object->GetTypeName(typeName.Out());
    const auto found = m_candidates.find(typeName.View());
    return found != m_candidates.end() ? found->second : m_candidates[std::u16string(typeName.View())];
}

bool ContentIndex::IsComplete(ISPersistXml* candidate, ISPersistXml* current) {
    return MakeObject<Probe>(m_verdicts, current)->IsComplete(candidate);
}

}  // namespace hostkit
