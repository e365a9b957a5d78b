// What lines and boxes share: the line they are drawn with, where they end, and whether they reach down to
// the bottom of their section. The border mirrors the line: putting a line colour or style also puts it into
// the border, which is created for it when there is none. A load, and a copy onto an object of the same
// class, leave the border as it comes, since it is carried over with the rest of the object.
//
//     class CVZBoxObject : public DrawingObjectClass<CVZBoxObject, qzReportObjectKindBox> {
//     public:
//         static constexpr auto Properties() {
//             return PropertyTable(DrawingProperties(), DirectCopyRow<FillColor>{u"FillColor"}, ...);
//         }
//     };
#pragma once

#include "objectmodels/lamidor/iqorreportobjectimpl.h"

template <QzReportObjectKindEnum kKind, class Itf>
class IQORDrawingObjectImpl : public SecondReservedMembers<IQORReportObjectImpl<kKind, Itf>, ReservedStub> {
public:
    VZ_PROPERTY(EndSectionName, String);
    VZ_PROPERTY_WITH_OWN_PUT(LineStyle, Enumerated<QzLineStyleEnum, _xml_util::CLineStyleEnumTagMap>);
    VZ_PROPERTY(EnableExtendToBottomOfSection, FlagAsGiven);
    VZ_PROPERTY(LineThickness, Long) = 20;
    VZ_PROPERTY_WITH_OWN_PUT(LineColor, Colour) = 0xFFFFFFFF;
    VZ_PROPERTY(Bottom, Long);
    VZ_PROPERTY(Right, Long);

    HRESULT put_LineColor(OLE_COLOR color) override {
        m_LineColor = color;
        return IntoBorder([&](IQORBorder& border) { return border.put_BorderColor(color); });
    }

    // The sides take the style in turn, up to the first that fails.
    HRESULT put_LineStyle(QzLineStyleEnum style) override {
        m_LineStyle = style;
        return IntoBorder([&](IQORBorder& border) {
            HRESULT status = border.put_LeftLineStyle(style);
            if (SUCCEEDED(status)) status = border.put_RightLineStyle(style);
            if (SUCCEEDED(status)) status = border.put_TopLineStyle(style);
            if (SUCCEEDED(status)) status = border.put_BottomLineStyle(style);
            return status;
        });
    }

    static constexpr auto DrawingProperties() {
        return PropertyTable(
            IQORDrawingObjectImpl::ReportObjectProperties(), Row<EndSectionName>{u"EndSectionName"},
            Row<EnableExtendToBottomOfSection>{u"ExtendToBottomOfSection"},
            DirectCopyRow<LineColor>{u"LineColor"}, Row<LineThickness>{u"LineThickness"},
            DirectCopyRow<LineStyle>{u"LineStyle"}, Row<Right>{u"Right"}, Row<Bottom>{u"Bottom"});
    }

protected:
    // For a putter that sets the border as well, once it has stored its own value: a border that cannot be
    // had, or refuses the value, gives the putter its status.
    HRESULT IntoBorder(auto put) {
        CComPtr<IQORBorder> border;
        const HRESULT status = this->get_Border(border.Out());
        if (FAILED(status) || !border) return status;
        return put(*border);
    }
};

template <class T, QzReportObjectKindEnum kKind>
using DrawingObjectClass = ModelObject<T, IQORDrawingObjectImpl<kKind, InterfaceOf<T>>>;
