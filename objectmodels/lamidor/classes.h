// Every class of the library: its coclass, and the interfaces it answers, in query order.
//
// A row decides what the class is assembled from (objectmodels/lib/classassembly.h), and is what
// ISPersistXml::GetInterfaceIDs reports. The rows are in the order of the object map.
#pragma once

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "objectmodels/lib/classinfo.h"

// clang-format off
template <> struct ClassInfo<class CVZReportDefinition> : Class<coclass::ReportDefinition,
    IQORReportDefinition, IDispatch, ISPersistXml, IMarshal, IQORObject> {};
// Naming the class inside the template argument also declares it, at global scope, so its
// definition has to stand there too. A class of the same name in an unnamed namespace would be a
// different type, without a row.
template <> struct ClassInfo<class CQORSection> : Class<coclass::Section,
    IQORSection, IDispatch, ISPersistXml, IMarshal, IQORObject> {};
// IQORObject comes before IMarshal here, as in the other VZ_COLLECTION classes that answer both;
// CQORSection has them the other way round. The order belongs to what GetInterfaceIDs reports, so
// the rows are not to be evened out.
template <> struct ClassInfo<class CQORSections> : Class<coclass::Sections,
    IQORSections, IDispatch, ISPersistXml, IQORObject, IMarshal> {};
template <> struct ClassInfo<class CQORArea> : Class<coclass::Area,
    IQORArea, IDispatch, ISPersistXml, IMarshal, IQORObject> {};
// Items are held as IQORArea. CQORMultiColumnArea answers that interface as well, so plain and
// multi-column areas can stand in one collection.
template <> struct ClassInfo<class CQORAreas> : Class<coclass::Areas,
    IQORAreas, IDispatch, ISPersistXml, IQORObject, IMarshal> {};
// IQORReportObject is answered beside the chart's own interface because CVZReportObjects holds its
// items as that interface. A new kind of report object needs it in its row for the same reason.
template <> struct ClassInfo<class CVZChartObject> : Class<coclass::ChartObject,
    IQORChartObject, IQORReportObject, IDispatch, ISPersistXml, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CVZReportObject> : Class<coclass::ReportObject,
    IQORReportObject, IDispatch, ISPersistXml, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CVZReportObjects> : Class<coclass::ReportObjects,
    IQORReportObjects, IDispatch, ISPersistXml, IQORObject, IMarshal> {};
template <> struct ClassInfo<class CVZChartDefinition> : Class<coclass::ChartDefinition,
    IQORChartDefinition, IDispatch, ISPersistXml, IMarshal, IQORObject> {};
// IQORChartStyleInternal is answered and reported like any other entry, so a caller can query for
// it in spite of its name.
template <> struct ClassInfo<class CVZChartStyle> : Class<coclass::ChartStyle,
    IQORChartStyle, IQORChartStyleInternal, IDispatch, ISPersistXml, IMarshal, IQORObject> {};
// ChartFont getters create this coclass, and WithChartFontLook asks the new object for its font at
// once. If get_Font succeeds but yields none, E_POINTER is raised, so a fresh font colour must be
// able to deliver a font.
template <> struct ClassInfo<class CVZFontColor> : Class<coclass::FontColor,
    IQORFontColor, IDispatch, ISPersistXml, ISPersistXmlContentReference, IMarshal, IQORObject> {};
// One object behind three document interfaces: a caller that knows only IQORDocument can query its
// way to the report document. COM's identity rules require that each of the three leads back to
// the others.
template <> struct ClassInfo<class CVZReportDocument> : Class<coclass::ReportDocument,
    IQORReportDocument, IQORDataDocument, IQORDocument, IDispatch, ISPersistXml, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CVZSimpleTextObject> : Class<coclass::SimpleTextObject,
    IDispatch, IQORSimpleTextObject, IQORReportObject, ISPersistXml, IMarshal, IQORObject> {};
// The shared IQORReportObject precedes the class's own IQORFieldObject, and other rows begin with
// IDispatch. The first entry is therefore no reliable sign of a class's own interface.
template <> struct ClassInfo<class CVZFieldObject> : Class<coclass::FieldObject,
    IQORReportObject, IQORFieldObject, IDispatch, ISPersistXml, IMarshal, IQORObject> {};
// ISPersistXmlContentReference goes with parts such as borders, fonts and formats, always next to
// ISPersistXml. The report objects that own such parts do not answer it.
template <> struct ClassInfo<class CVZBorder> : Class<coclass::Border,
    IQORBorder, IDispatch, ISPersistXml, ISPersistXmlContentReference, IMarshal, IQORObject> {};
// IFontDisp is a dispinterface and adds no vtable methods to IDispatch, so the entry names
// IQORFont as the interface that answers for it. Chart fonts get their look through IQORFont:
// put_Size takes a CY, counted in ten-thousandths, so 8 points are passed as 80,000.
template <> struct ClassInfo<class CVZFont> : Class<coclass::Font,
    IQORFont, IDispatch, AnsweredBy<IFontDisp, IQORFont>, ISPersistXml, ISPersistXmlContentReference,
    IMarshal, IQORObject> {};
template <> struct ClassInfo<class CQORSectionFormat> : Class<coclass::SectionFormat,
    IQORSectionFormat, IDispatch, ISPersistXml, ISPersistXmlContentReference, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CQORAreaFormat> : Class<coclass::AreaFormat,
    IQORAreaFormat, IDispatch, ISPersistXml, ISPersistXmlContentReference, IMarshal, IQORObject> {};
// Automation clients query ISupportErrorInfo before they rely on the thread's error object.
// Dropping it from a row can cost them the error description and leave just the HRESULT.
template <> struct ClassInfo<class CVZReportOptions> : Class<coclass::ReportOptions,
    IQORReportOptions, IDispatch, ISupportErrorInfo, ISPersistXml, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CVZFieldFormat> : Class<coclass::FieldFormat,
    IQORFieldFormat, IDispatch, ISPersistXml, ISPersistXmlContentReference, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CVZBooleanFieldFormat> : Class<coclass::BooleanFieldFormat,
    IQORBooleanFieldFormat, IDispatch, ISPersistXml, ISPersistXmlContentReference, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CVZObjectFormat> : Class<coclass::ObjectFormat,
    IQORObjectFormat, IDispatch, ISPersistXml, ISPersistXmlContentReference, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CVZNumericFieldFormat> : Class<coclass::NumericFieldFormat,
    IQORNumericFieldFormat, IDispatch, ISPersistXml, ISPersistXmlContentReference, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CVZDateFieldFormat> : Class<coclass::DateFieldFormat,
    IQORDateFieldFormat, IDispatch, ISPersistXml, ISPersistXmlContentReference, IMarshal, IQORObject> {};
// The date-time format answers neither IQORDateFieldFormat nor IQORTimeFieldFormat. Code that
// handles all three has to query for each interface separately.
template <> struct ClassInfo<class CVZDateTimeFieldFormat> : Class<coclass::DateTimeFieldFormat,
    IQORDateTimeFieldFormat, IDispatch, ISPersistXml, ISPersistXmlContentReference, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CVZTimeFieldFormat> : Class<coclass::TimeFieldFormat,
    IQORTimeFieldFormat, IDispatch, ISPersistXml, ISPersistXmlContentReference, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CVZSubreportObject> : Class<coclass::SubreportObject,
    IDispatch, IQORSubreportObject, IQORReportObject, ISupportErrorInfo, ISPersistXml, IMarshal,
    IQORObject> {};
// IQORDrawingObject is shared with CVZBoxObject, so lines and boxes can be handled alike through
// it.
template <> struct ClassInfo<class CVZLineObject> : Class<coclass::LineObject,
    IDispatch, IQORLineObject, IQORReportObject, IQORDrawingObject, ISupportErrorInfo, ISPersistXml, IMarshal,
    IQORObject> {};
template <> struct ClassInfo<class CVZCommonFieldFormat> : Class<coclass::CommonFieldFormat,
    IQORCommonFieldFormat, IDispatch, ISupportErrorInfo, ISPersistXml, ISPersistXmlContentReference, IMarshal,
    IQORObject> {};
template <> struct ClassInfo<class CVZBoxObject> : Class<coclass::BoxObject,
    IDispatch, IQORBoxObject, IQORReportObject, IQORDrawingObject, ISupportErrorInfo, ISPersistXml, IMarshal,
    IQORObject> {};
// The cross-tab, the OLAP grid and the map have just IQORReportObject in common, and no narrower
// interface for grids.
template <> struct ClassInfo<class CVZCrossTabObject> : Class<coclass::CrossTabObject,
    IQORCrossTabObject, IQORReportObject, IDispatch, ISupportErrorInfo, ISPersistXml, IMarshal,
    IQORObject> {};
template <> struct ClassInfo<class CVZOlapGridObject> : Class<coclass::OlapGridObject,
    IQOROlapGridObject, IQORReportObject, IDispatch, ISupportErrorInfo, ISPersistXml, IMarshal,
    IQORObject> {};
template <> struct ClassInfo<class CVZMapObject> : Class<coclass::MapObject,
    IQORMapObject, IQORReportObject, IDispatch, ISupportErrorInfo, ISPersistXml, IMarshal, IQORObject> {};
// IQORGraphicObject is shared with CPictureObject, which lets code treat a blob field and a
// picture alike.
template <> struct ClassInfo<class CVZBlobFieldObject> : Class<coclass::BlobFieldObject,
    IQORBlobFieldObject, IQORReportObject, IQORGraphicObject, IDispatch, ISupportErrorInfo, ISPersistXml,
    IMarshal, IQORObject> {};
template <> struct ClassInfo<class CVZSubreportLinks> : Class<coclass::SubreportLinks,
    IQORSubreportLinks, IDispatch, ISupportErrorInfo, ISPersistXml, IQORObject, IMarshal> {};
template <> struct ClassInfo<class CVZSubreportLink> : Class<coclass::SubreportLink,
    IQORSubreportLink, IDispatch, ISupportErrorInfo, ISPersistXml, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CVZChartTextOptions> : Class<coclass::ChartTextOptions,
    IQORChartTextOptions, IDispatch, ISPersistXml, IMarshal, IQORObject> {};
// Without IMarshal, COM's query for it fails and COM falls back on standard marshalling when a
// pointer is passed to another apartment. The two Excel view rows below do the same.
template <> struct ClassInfo<class CVZExcelViewDocument> : Class<coclass::ExcelViewDocument,
    IQORExcelViewDocument, IDispatch, ISPersistXml, IQORObject> {};
// Built from the same collection template as CQORTabStops, whose row does have IMarshal. The row,
// not the template, settles which interfaces are answered.
template <> struct ClassInfo<class CVZExcelViewInfos> : Class<coclass::ExcelViewInfos,
    IQORExcelViewInfos, IDispatch, ISPersistXml, IQORObject> {};
template <> struct ClassInfo<class CVZExcelViewInfo> : Class<coclass::ExcelViewInfo,
    IQORExcelViewInfo, IDispatch, ISPersistXml, IQORObject> {};
template <> struct ClassInfo<class CPictureFormat> : Class<coclass::PictureFormat,
    IQORPictureFormat, IDispatch, ISPersistXml, ISPersistXmlContentReference, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CPictureObject> : Class<coclass::PictureObject,
    IQORPictureObject, IDispatch, IQORReportObject, IQORGraphicObject, ISPersistXml, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CQORIndentAndSpacingFormat> : Class<coclass::IndentAndSpacingFormat,
    IQORIndentAndSpacingFormat, IDispatch, ISupportErrorInfo, ISPersistXml, ISPersistXmlContentReference,
    IMarshal, IQORObject> {};
template <> struct ClassInfo<class CQORStringFieldFormat> : Class<coclass::StringFieldFormat,
    IQORStringFieldFormat, IDispatch, ISupportErrorInfo, ISPersistXml, ISPersistXmlContentReference, IMarshal,
    IQORObject> {};
// Items are held as IQORParagraphElement, which the plain, the text and the field element all
// answer, so the three can be mixed in one paragraph.
template <> struct ClassInfo<class CQORParagraphElements> : Class<coclass::ParagraphElements,
    IQORParagraphElements, IDispatch, ISPersistXml, IQORObject, IMarshal> {};
template <> struct ClassInfo<class CQORParagraph> : Class<coclass::Paragraph,
    IQORParagraph, IDispatch, ISPersistXml, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CQORTabStops> : Class<coclass::TabStops,
    IQORTabStops, IDispatch, ISPersistXml, IQORObject, IMarshal> {};
template <> struct ClassInfo<class CQORTabStop> : Class<coclass::TabStop,
    IQORTabStop, IDispatch, ISPersistXml, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CQORParagraphs> : Class<coclass::Paragraphs,
    IQORParagraphs, IDispatch, ISPersistXml, IQORObject, IMarshal> {};
template <> struct ClassInfo<class CQORTextObject> : Class<coclass::TextObject,
    IDispatch, IQORTextObject, IQORReportObject, ISPersistXml, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CQORParagraphElement> : Class<coclass::ParagraphElement,
    IQORParagraphElement, IDispatch, ISPersistXml, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CQORParagraphTextElement> : Class<coclass::ParagraphTextElement,
    IDispatch, IQORParagraphTextElement, IQORParagraphElement, ISPersistXml, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CQORParagraphFieldElement> : Class<coclass::ParagraphFieldElement,
    IDispatch, IQORParagraphFieldElement, IQORParagraphElement, ISPersistXml, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CQORMultiColumnArea> : Class<coclass::MultiColumnArea,
    IDispatch, IQORMultiColumnArea, IQORArea, ISPersistXml, IMarshal, IQORObject> {};
// Answers IQORAreaFormat too, so it can stand where an area format is expected. Unlike
// CQORAreaFormat it does not answer ISPersistXmlContentReference.
template <> struct ClassInfo<class CQORGroupAreaFormat> : Class<coclass::GroupAreaFormat,
    IDispatch, IQORGroupAreaFormat, IQORAreaFormat, ISPersistXml, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CQORCrossTabGridOptions> : Class<coclass::CrossTabGridOptions,
    IQORCrossTabGridOptions, IDispatch, ISPersistXml, IMarshal, IQORObject> {};
// The typed formula collections create this coclass with CoCreateInstance when get_Formula meets a
// key without a formula. If the class cannot be created, that getter fails instead of returning
// null.
template <> struct ClassInfo<class CConditionFormula> : Class<coclass::ConditionFormula,
    IQORConditionFormula, IDispatch, ISPersistXml, ISupportErrorInfo, IMarshal, IQORObject> {};
// Answers IQORTextObject as well, since it is built on the text object implementation with its own
// interface put in. Code written for text objects thus works on headings.
template <> struct ClassInfo<class CFieldHeadingObject> : Class<coclass::FieldHeadingObject,
    IDispatch, IQORFieldHeadingObject, IQORReportObject, IQORTextObject, ISPersistXml, IMarshal,
    IQORObject> {};
// The typed interface also fixes the key: IQORConditionFormulasImpl deduces the enumeration from
// the parameter of RemoveFormula. An interface without that method, or with an overloaded one,
// would not compile there.
template <> struct ClassInfo<class CBooleanFieldFormatConditionFormulas>
    : Class<coclass::BooleanFieldFormatConditionFormulas,
    IQORBooleanFieldFormatConditionFormulas, IDispatch, IQORConditionFormulas, ISPersistXml, IMarshal,
    IQORObject> {};
// IQORConditionFormulas is the untyped view, with plain 32-bit keys. Copying and comparing go
// through it, which is why they work between different formula classes.
template <> struct ClassInfo<class CBorderConditionFormulas> : Class<coclass::BorderConditionFormulas,
    IQORBorderConditionFormulas, IDispatch, IQORConditionFormulas, ISPersistXml, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CCommonFieldFormatConditionFormulas>
    : Class<coclass::CommonFieldFormatConditionFormulas,
    IQORCommonFieldFormatConditionFormulas, IDispatch, IQORConditionFormulas, ISPersistXml, IMarshal,
    IQORObject> {};
template <> struct ClassInfo<class CDateFieldFormatConditionFormulas>
    : Class<coclass::DateFieldFormatConditionFormulas,
    IQORDateFieldFormatConditionFormulas, IDispatch, IQORConditionFormulas, ISPersistXml, IMarshal,
    IQORObject> {};
// A comparison looks at the count, the keys and the formulas, not at the class. Two collections of
// different classes with the same keys and equal formulas come out equal.
template <> struct ClassInfo<class CDateTimeFieldFormatConditionFormulas>
    : Class<coclass::DateTimeFieldFormatConditionFormulas,
    IQORDateTimeFieldFormatConditionFormulas, IDispatch, IQORConditionFormulas, ISPersistXml, IMarshal,
    IQORObject> {};
// Copying empties the target first and then shares the formula objects. A later change to a
// formula's text through one collection therefore shows in the other.
template <> struct ClassInfo<class CFontColorConditionFormulas> : Class<coclass::FontColorConditionFormulas,
    IQORFontColorConditionFormulas, IDispatch, IQORConditionFormulas, ISPersistXml, IMarshal, IQORObject> {};
template <> struct ClassInfo<class CNumericFieldFormatConditionFormulas>
    : Class<coclass::NumericFieldFormatConditionFormulas,
    IQORNumericFieldFormatConditionFormulas, IDispatch, IQORConditionFormulas, ISPersistXml, IMarshal,
    IQORObject> {};
template <> struct ClassInfo<class CObjectFormatConditionFormulas>
    : Class<coclass::ObjectFormatConditionFormulas,
    IQORObjectFormatConditionFormulas, IDispatch, IQORConditionFormulas, ISPersistXml, IMarshal,
    IQORObject> {};
// Storing null keeps the key: get_Count still counts it, and get_InternalItem finds it.
// get_Formula then puts a new formula in its place.
template <> struct ClassInfo<class CSectionAreaFormatConditionFormulas>
    : Class<coclass::SectionAreaFormatConditionFormulas,
    IQORSectionAreaFormatConditionFormulas, IDispatch, IQORConditionFormulas, ISPersistXml, IMarshal,
    IQORObject> {};
template <> struct ClassInfo<class CTimeFieldFormatConditionFormulas>
    : Class<coclass::TimeFieldFormatConditionFormulas,
    IQORTimeFieldFormatConditionFormulas, IDispatch, IQORConditionFormulas, ISPersistXml, IMarshal,
    IQORObject> {};
template <> struct ClassInfo<class ReportPartID> : Class<coclass::ReportPartID,
    IDispatch, IQORReportPartID, ISPersistXml, ISupportErrorInfo, IQORObject> {};
template <> struct ClassInfo<class ReportPartIDs> : Class<coclass::ReportPartIDs,
    IDispatch, IQORReportPartIDs, ISPersistXml, ISupportErrorInfo, IQORObject> {};
// The one row without IQORObject, so code that reaches objects through that interface cannot take
// a bookmark. It is also the one with IConnectionPointContainer, where COM clients look for the
// events they can subscribe to.
template <> struct ClassInfo<class CReportPartBookmark> : Class<coclass::ReportPartBookmark,
    IQORReportPartBookmark, IDispatch, ISupportErrorInfo, IConnectionPointContainer, ISPersistXml> {};
template <> struct ClassInfo<class CTextObjectFormat> : Class<coclass::TextObjectFormat,
    IQORTextObjectFormat, IDispatch, ISPersistXml, ISPersistXmlContentReference, IMarshal, IQORObject> {};
// Answers ISPersistXmlContentReference like the formats do, though it describes a logon and not a
// look.
template <> struct ClassInfo<class RepositoryLogonInfo> : Class<coclass::RepositoryLogonInfo,
    IQORRepositoryLogonInfo, IDispatch, ISPersistXml, ISPersistXmlContentReference, IMarshal, IQORObject> {};
// clang-format on
