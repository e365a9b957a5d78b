// What pictures and blob fields share: a picture format with the cropping, the original size of the image,
// and the scaling at which the object shows what the cropping leaves of it.
//
//     class CVZBlobFieldObject : public GraphicObjectClass<CVZBlobFieldObject, qzReportObjectKindBlobField> {
//     public:
//         VZ_PROPERTY(DataSourceName, String);
//
//         static constexpr auto Properties() {
//             return PropertyTable(GraphicProperties(), Row<DataSourceName>{u"DataSource"});
//         }
//     };
#pragma once

#include "objectmodels/lamidor/iqorreportobjectimpl.h"

template <QzReportObjectKindEnum kKind, class Itf>
class IQORGraphicObjectImpl : public SecondReservedMembers<IQORReportObjectImpl<kKind, Itf>, ReservedStub> {
public:
    VZ_PROPERTY(PictureFormat, LazyObject<coclass::PictureFormat>);
    VZ_PROPERTY(OriginalWidth, Long);
    VZ_PROPERTY(OriginalHeight, Long);

    HRESULT get_XScaling(double* scaling) override {
        return Scaling(this->m_Width.value, m_OriginalWidth.value, &IQORPictureFormat::get_LeftCropping,
                       &IQORPictureFormat::get_RightCropping, scaling);
    }

    HRESULT get_YScaling(double* scaling) override {
        return Scaling(this->m_Height.value, m_OriginalHeight.value, &IQORPictureFormat::get_TopCropping,
                       &IQORPictureFormat::get_BottomCropping, scaling);
    }

    static constexpr auto GraphicProperties() {
        return PropertyTable(IQORGraphicObjectImpl::ReportObjectProperties(),
                             Row<PictureFormat>{u"PictureFormat"}, Row<OriginalWidth>{u"OriginalWidth"},
                             Row<OriginalHeight>{u"OriginalHeight"});
    }

private:
    using Measure = HRESULT (IQORPictureFormat::*)(int32_t*);

    // The shown size over what the croppings leave of the original, or 0 where they leave nothing. The
    // difference is taken in 64 bits, since croppings of any size and sign may be stored. Without a picture
    // format nothing is cropped, and a cropping that cannot be read counts as none.
    HRESULT Scaling(int32_t shown, int32_t original, Measure oneSide, Measure otherSide, double* scaling) {
        if (!scaling) return E_POINTER;
        *scaling = 0.0;
        if (original <= 0) return S_OK;
        const auto cropping = [&](Measure side) {
            int32_t value = 0;
            IQORPictureFormat* const format = m_PictureFormat.Held();
            return format && SUCCEEDED((format->*side)(&value)) ? value : 0;
        };
        const int32_t first = cropping(oneSide), second = cropping(otherSide);
        const int64_t remaining = int64_t{original} - second - first;
        if (remaining > 0) *scaling = double(shown) / double(remaining);
        return S_OK;
    }
};

template <class T, QzReportObjectKindEnum kKind>
using GraphicObjectClass = ModelObject<T, IQORGraphicObjectImpl<kKind, InterfaceOf<T>>>;
