/*
 * Translates between a section kind and two child elements through one table, searched by kind
 * when writing and by both texts when reading. A page footer goes out as qzs:Page and qzs:Footer,
 * and comes back only because that combination stands in the table.
 */
#include "objectmodels/lamidor/areakind.h"

#include <algorithm>

#include "platform/os/unicode.h"

namespace _xml_util {
namespace {

constexpr OLECHAR kPairElement[] = u"AreaPairType";
constexpr OLECHAR kTypeElement[] = u"AreaType";

constexpr OLECHAR kReport[] = u"qzs:Report";
constexpr OLECHAR kPage[] = u"qzs:Page";
constexpr OLECHAR kGroup[] = u"qzs:Group";
constexpr OLECHAR kDetails[] = u"qzs:Details";
constexpr OLECHAR kHeader[] = u"qzs:Header";
constexpr OLECHAR kFooter[] = u"qzs:Footer";

struct KindPair {
    QzAreaSectionKindEnum kind;
    const OLECHAR* pair;
    const OLECHAR* type;
};

// Neither text is enough alone: qzs:Group serves the group header and the group footer. The detail
// band has one text, which stands in both places.
constexpr KindPair kPairs[] = {
    {qzAreaSectionKindReportHeader, kReport, kHeader}, {qzAreaSectionKindPageHeader, kPage, kHeader},
    {qzAreaSectionKindGroupHeader, kGroup, kHeader},   {qzAreaSectionKindDetail, kDetails, kDetails},
    {qzAreaSectionKindGroupFooter, kGroup, kFooter},   {qzAreaSectionKindPageFooter, kPage, kFooter},
    {qzAreaSectionKindReportFooter, kReport, kFooter},
};

}  // namespace

void WriteAreaKind(IXMLDOMElement* element, int32_t kind, IUnknown* context) {
    const auto found = std::ranges::find(kPairs, kind, &KindPair::kind);
    // Leaves before the element is touched, so an unlisted kind does not even add the namespace.
    if (found == std::end(kPairs)) return;
    // The prefix occurs inside element text, where the DOM does not declare it by itself.
    RaiseIfFailed(element->setAttribute(XmlnsQzsAttr, SchemaUrn));
    WriteChildString(element, kPairElement, found->pair, context);
    WriteChildString(element, kTypeElement, found->type, context);
}

void ReadAreaKind(IXMLDOMElement* element, QzAreaSectionKindEnum& kind) {
    kind = qzAreaSectionKindInvalid;
    const CComBSTR pair = ReadChildBSTR(element, kPairElement);
    const CComBSTR type = ReadChildBSTR(element, kTypeElement);
    const auto found = std::ranges::find_if(kPairs, [&](const KindPair& known) {
        return EqualsIgnoreCase(pair.View(), known.pair) && EqualsIgnoreCase(type.View(), known.type);
    });
    if (found != std::end(kPairs)) kind = found->kind;
}

}  // namespace _xml_util
