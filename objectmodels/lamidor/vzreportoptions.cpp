// The document-wide settings of a report: data retrieval, what is saved with it, limits, and its style.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/reportstyleproperty.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"

using namespace _xml_util;

// Holds the settings as independent values: no setting here is checked against another. The
// initialisers are the state of a new object before anything is loaded or assigned. A new setting
// needs a declaration and a row in Properties, because the declaration alone leaves it out of the
// table.
class CVZReportOptions : public ModelObject<CVZReportOptions> {
public:
    // The tag map starts at 1 and has no text for 0, so a new object needs an explicit view here.
    VZ_PROPERTY(PreferredView, Enumerated<QzReportDocumentViewEnum, CReportDocumentViewEnumTagMap>) =
        qzReportDocumentQueryView;
    VZ_PROPERTY(DisplayGroupContentView, Flag);
    VZ_PROPERTY(EnablePushDownGroupBy, Flag);
    // VARIANT_TRUE is -1, not 1, so test these flags against zero or VARIANT_FALSE, not against 1.
    VZ_PROPERTY(EnableSaveDataWithReport, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(EnableSaveSummariesWithReport, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(EnableSelectDistinctRecords, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(EnableAsyncQuery, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(EnableUseIndexForSpeed, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(EnableTranslateDOSStrings, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(EnableTranslateDOSMemos, Flag) = VARIANT_TRUE;
    // As with PreferredView, 0 has no text in the tag map, so the initial value is given.
    VZ_PROPERTY(ConvertDateTimeType, Enumerated<QzConvertDateTimeTypeEnum, CConvertDateTimeTypeEnumTagMap>) =
        qzConvertDateTimeTypeKeepDateTimeType;
    VZ_PROPERTY(EnableUseCaseInsensitiveSQLData, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(EnableVerifyOnEveryPrint, Flag);
    VZ_PROPERTY(EnableUseDummyData, Flag);
    VZ_PROPERTY(CanSelectDistinctRecords, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(MaxNumOfRecords, Long) = -1;  // a load without the element gives 0
    VZ_PROPERTY(CanSetTableLocation, Flag);
    VZ_PROPERTY(InitialReportPartName, String);
    VZ_PROPERTY(InitialDataContext, String);
    VZ_PROPERTY(RowsetBatchSize, Long);
    VZ_PROPERTY(NumOfBrowsingRecords, Long);
    // A plain number without a tag map, so enumtagmaps.h has no texts to keep in step with this
    // enumeration.
    VZ_PROPERTY(CubeBuilderType, Number32<QzCubeBuilderTypeEnum>) = qzCubeBuilderTypeDefault;
    // The tag map gives None the number 255 and Standard the number 0, so a zeroed field would
    // mean a real style.
    VZ_PROPERTY(ReportStyle, SingleStyle) = qzReportStyleNone;
    // -1 cannot be a real count, so it stays distinct from a 0 that was set.
    VZ_PROPERTY(NumOfCachedBatches, Long) = -1;

    // The rows have their own order, not that of the declarations. The literal is separate from
    // the C++ name, so renaming a property does not change it.
    static constexpr auto Properties() {
        return PropertyTable{
            Row<EnableUseDummyData>{u"EnableUseDummyData"},
            Row<EnableVerifyOnEveryPrint>{u"EnableVerifyOnEveryPrint"},
            Row<EnableUseCaseInsensitiveSQLData>{u"EnableUseCaseInsensitiveSQLData"},
            Row<ConvertDateTimeType>{u"ConvertDateTimeType"},
            Row<EnableTranslateDOSMemos>{u"EnableTranslateDOSMemos"},
            Row<EnableTranslateDOSStrings>{u"EnableTranslateDOSStrings"},
            Row<EnableUseIndexForSpeed>{u"EnableUseIndexForSpeed"},
            Row<EnableAsyncQuery>{u"EnableAsyncQuery"},
            Row<EnableSelectDistinctRecords>{u"EnableSelectDistinctRecords"},
            Row<EnableSaveSummariesWithReport>{u"EnableSaveSummariesWithReport"},
            Row<EnableSaveDataWithReport>{u"EnableSaveDataWithReport"},
            Row<EnablePushDownGroupBy>{u"EnablePushDownGroupBy"},
            Row<DisplayGroupContentView>{u"DisplayGroupContentView"},
            Row<PreferredView>{u"PreferredView"},
            Row<CanSelectDistinctRecords>{u"CanSelectDistinctRecords"},
            Row<CanSetTableLocation>{u"CanSetTableLocation"},
            Row<MaxNumOfRecords>{u"MaxNumOfRecords"},
            Row<InitialReportPartName>{u"InitialReportPartName"},
            Row<InitialDataContext>{u"InitialDataContext"},
            Row<RowsetBatchSize>{u"RowsetBatchSize"},
            Row<NumOfBrowsingRecords>{u"NumOfBrowsingRecords"},
            Row<CubeBuilderType>{u"CubeBuilderType"},
            Row<ReportStyle>{u"ReportStyle"},
            Row<NumOfCachedBatches>{u"NumOfCachedBatches"},
        };
    }
};
// Other sources create the class through this specialisation of CreateInstanceOf, as no header
// declares it.
VZ_DEFINE_CLASS(CVZReportOptions)
