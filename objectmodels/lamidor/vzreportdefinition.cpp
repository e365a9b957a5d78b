// The layout of a report: its areas and its style, and the lookups by which hosts reach an area, a section or
// a report object.

#include <source_location>

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/reportstyleproperty.h"
#include "objectmodels/lib/modelobject.h"
#include "platform/os/unicode.h"

namespace {

// The lookups read the layout through its objects' own accessors. A failure is passed on with the error
// information that the object left, and an empty slot of a collection is passed over.

template <class I>
void PassOnFailure(HRESULT status, I& object, std::source_location where = std::source_location::current()) {
    if (FAILED(status))
        RaiseWithLocation(u"vzreportdefinition", int32_t(where.line()),
                          MakeComError(status, iid_of<I>, &object));
}

template <class ICollection>
int32_t CountOf(ICollection& collection) {
    int32_t count = 0;
    PassOnFailure(collection.get_Count(&count), collection);
    return count;
}

template <class IItem, class ICollection>
CComPtr<IItem> ItemAt(ICollection& collection, int32_t position) {
    CComPtr<IItem> item;
    PassOnFailure(collection.get_Item(CComVariant(position), item.Out()), collection);
    return item;
}

// Calls `find` on each item in order until it finds something.
template <class IItem, class ICollection, class Find>
auto FirstFound(ICollection& collection, Find find) -> decltype(find(std::declval<IItem&>())) {
    const int32_t count = CountOf(collection);
    for (int32_t i = 0; i < count; ++i) {
        const auto item = ItemAt<IItem>(collection, i);
        if (!item) continue;
        if (auto found = find(*item)) return found;
    }
    return nullptr;
}

// An empty slot is of no kind.
QzAreaSectionKindEnum KindOf(IQORArea* area) {
    QzAreaSectionKindEnum kind = qzAreaSectionKindInvalid;
    if (area) PassOnFailure(area->get_Kind(&kind), *area);
    return kind;
}

enum class From { Front, Back };

// The area of the kind that comes n-th (from 0) in the direction.
CComPtr<IQORArea> NthArea(IQORAreas& areas, QzAreaSectionKindEnum kind, int32_t n, From from) {
    if (n < 0) return nullptr;
    const int32_t count = CountOf(areas);
    for (int32_t step = 0; step < count; ++step) {
        const auto area = ItemAt<IQORArea>(areas, from == From::Front ? step : count - 1 - step);
        if (KindOf(area) == kind && n-- == 0) return area;
    }
    return nullptr;
}

// With a header and a footer of each kind around them, the details stand in the middle.
CComPtr<IQORArea> DetailArea(IQORAreas& areas) {
    if (const int32_t count = CountOf(areas); count % 2 == 1) {
        const auto middle = ItemAt<IQORArea>(areas, count / 2);
        if (KindOf(middle) == qzAreaSectionKindDetail) return middle;
    }
    return NthArea(areas, qzAreaSectionKindDetail, 0, From::Front);
}

// A name that the object does not give matches nothing.
template <class I>
CComPtr<I> IfNamed(I& object, BSTR name) {
    CComBSTR own;
    PassOnFailure(object.get_Name(own.Out()), object);
    return own && EqualsIgnoreCase(TextView(own), TextView(name)) ? &object : nullptr;
}

template <class Sub, class I>
CComPtr<Sub> SubObject(I& object, HRESULT (I::*getter)(Sub**)) {
    CComPtr<Sub> sub;
    PassOnFailure((object.*getter)(sub.Out()), object);
    return sub;
}

// Calls `find` on each section of each area, in order.
template <class Find>
auto InEachSection(IQORAreas& areas, Find find) {
    return FirstFound<IQORArea>(areas, [&](IQORArea& area) {
        const auto sections = SubObject(area, &IQORArea::get_Sections);
        return sections ? FirstFound<IQORSection>(*sections, find) : nullptr;
    });
}

}  // namespace

class CVZReportDefinition : public ModelObject<CVZReportDefinition> {
    static constexpr CreationRule kCreateAreas{.beforeArgumentTest = true,
                                               .raiseContext = u"Areas",
                                               .sourceFile = u"vzreportdefinition",
                                               .line = __LINE__};

public:
    VZ_PROPERTY(Areas, LazyObject<coclass::Areas, kCreateAreas>);
    VZ_PROPERTY(ReportStyle, StyleWithChart) = qzReportStyleNone;

    static constexpr auto Properties() {
        return PropertyTable(Row<Areas>{u"Areas"}, Row<ReportStyle>{u"ReportStyle"});
    }

    // Slots kept free for later members.
    HRESULT reserved4() override { return E_NOTIMPL; }
    HRESULT reserved3() override { return E_NOTIMPL; }
    HRESULT reserved2() override { return E_NOTIMPL; }
    HRESULT reserved1() override { return E_NOTIMPL; }

    // The lookups create nothing: without areas, nothing is found.

    HRESULT get_ReportHeaderArea(IQORArea** area) override {
        return FindArea(area, qzAreaSectionKindReportHeader, 0, From::Front);
    }
    HRESULT get_PageHeaderArea(IQORArea** area) override {
        return FindArea(area, qzAreaSectionKindPageHeader, 0, From::Front);
    }
    HRESULT get_GroupHeaderArea(int32_t index, IQORArea** area) override {
        return FindArea(area, qzAreaSectionKindGroupHeader, index, From::Front);
    }
    HRESULT get_DetailArea(IQORArea** area) override { return LookUp(area, S_OK, DetailArea); }
    HRESULT get_GroupFooterArea(int32_t index, IQORArea** area) override {
        return FindArea(area, qzAreaSectionKindGroupFooter, index, From::Back);
    }
    HRESULT get_PageFooterArea(IQORArea** area) override {
        return FindArea(area, qzAreaSectionKindPageFooter, 0, From::Back);
    }
    HRESULT get_ReportFooterArea(IQORArea** area) override {
        return FindArea(area, qzAreaSectionKindReportFooter, 0, From::Back);
    }

    // Names are compared without regard to case; the first match in the order of the layout wins.

    HRESULT FindSectionByName(BSTR name, IQORSection** section) override {
        return LookUp(section, name ? S_OK : E_INVALIDARG, [&](IQORAreas& areas) {
            return InEachSection(areas, [&](IQORSection& each) { return IfNamed(each, name); });
        });
    }

    HRESULT FindObjectByName(BSTR name, IQORReportObject** object) override {
        return LookUp(object, name ? S_OK : E_INVALIDARG, [&](IQORAreas& areas) {
            return InEachSection(areas, [&](IQORSection& section) {
                const auto objects = SubObject(section, &IQORSection::get_ReportObjects);
                return objects ? FirstFound<IQORReportObject>(
                                     *objects, [&](IQORReportObject& each) { return IfNamed(each, name); })
                               : nullptr;
            });
        });
    }

private:
    template <class I, class Find>
    HRESULT LookUp(I** result, HRESULT argumentStatus, Find find) {
        if (!result) return E_POINTER;
        *result = nullptr;
        if (FAILED(argumentStatus)) return argumentStatus;
        const CComPtr<IQORAreas> areas = m_Areas.Held();
        if (!areas) return S_FALSE;
        return MethodBoundary([&] {
            const CComPtr<I> found = find(*areas);
            return found ? found.CopyTo(result) : S_FALSE;
        });
    }

    HRESULT FindArea(IQORArea** area, QzAreaSectionKindEnum kind, int32_t n, From from) {
        return LookUp(area, S_OK, [&](IQORAreas& areas) { return NthArea(areas, kind, n, from); });
    }
};
VZ_DEFINE_CLASS(CVZReportDefinition)
