// Finds, among the values that a save has written, one that can stand in for the value it is about to write.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/host/persist_xml.h"

namespace hostkit {

// Both operations pass over objects without ISPersistXmlContentReference, and throw std::bad_alloc when
// memory has run out.
class ContentIndex {
public:
    // Values can only be compared in pairs, so only those of a type that were last written or matched are
    // tried. That keeps a save linear; a match that is missed costs bytes and nothing else.
    static constexpr size_t kCandidatesPerType = 32;

    // The object's content is about to be written under this id.
    void Add(int32_t id, ISPersistXml* object);
    // The id of equal content that is completely written, or 0.
    int32_t FindEqual(ISPersistXml* object);

private:
    struct Candidate {
        int32_t id;
        CComPtr<ISPersistXml> object;
    };
    // Whether an object is known to be completely written, with all that it refers to.
    struct Verdict {
        CComPtr<IUnknown> identity;
        bool isComplete;
    };
    using Verdicts = std::unordered_map<IUnknown*, Verdict>;
    class Probe;

    std::vector<Candidate>& CandidatesFor(ISPersistXml* object);
    bool IsComplete(ISPersistXml* candidate, ISPersistXml* current);

    std::map<std::u16string, std::vector<Candidate>, std::less<>> m_candidates;  // most recent first
    Verdicts m_verdicts;
};

}  // namespace hostkit
