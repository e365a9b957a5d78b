// What the formatted text objects share: paragraphs, a line limit and a text object format. Their font
// colour and reading order are views of the paragraphs (itemsview.h), and their text is assembled from the
// paragraphs' elements: the texts of text elements and the data sources of field elements, joined by line
// feeds, with nothing for an empty piece or for an element of neither class.
//
//     class CFieldHeadingObject
//         : public ModelObject<CFieldHeadingObject,
//                              IQORTextObjectImpl<qzReportObjectKindFieldHeading, IQORFieldHeadingObject,
//                                                 kSourceFile>> {
//     public:
//         VZ_PROPERTY(FieldObjectName, String);
//
//         static constexpr auto Properties() {
//             return PropertyTable(TextObjectProperties(), Row<FieldObjectName>{u"FieldObjectName"});
//         }
//     };
//
// SourceFile names the class's source in the errors that the getters of its parts raise.
#pragma once

#include <string>

#include "objectmodels/lamidor/iqorreportobjectimpl.h"
#include "objectmodels/lamidor/itemsview.h"

template <QzReportObjectKindEnum kKind, class Itf, const OLECHAR* SourceFile>
class IQORTextObjectImpl : public SecondReservedMembers<IQORReportObjectImpl<kKind, Itf>, ReservedStub> {
    static constexpr CreationRule kCreateParagraphs{
        .raiseContext = u"Paragraphs", .sourceFile = SourceFile, .line = __LINE__};
    static constexpr CreationRule kCreateFormat{
        .raiseContext = u"TextObjectFormat", .sourceFile = SourceFile, .line = __LINE__};

public:
    VZ_PROPERTY(Paragraphs, LazyObject<coclass::Paragraphs, kCreateParagraphs>);
    VZ_PROPERTY(MaxNumberOfLines, Long);
    VZ_PROPERTY(TextObjectFormat, LazyObject<coclass::TextObjectFormat, kCreateFormat>);
    VZ_ITEMS_VIEW(FontColor, Paragraphs, LazyObject<coclass::FontColor>);
    VZ_ITEMS_VIEW(ReadingOrder, Paragraphs, PlainValue<QzReadingOrderEnum>);

    // Takes each paragraph's elements through its getter, which creates them where there are none; creates
    // no paragraphs of its own.
    HRESULT get_Text(BSTR* text) override {
        if (!text) return E_POINTER;
        return CatchOutOfMemory([&] {
            std::u16string assembled;
            const HRESULT status = ForEachItem(m_Paragraphs.Held(), [&](IQORParagraph& paragraph) {
                return AppendPieces(paragraph, assembled);
            });
            return FAILED(status) ? status : CopyToBstr(assembled, text);
        });
    }

    static constexpr auto TextObjectProperties() {
        return PropertyTable(IQORTextObjectImpl::ReportObjectProperties(), Row<Paragraphs>{u"Paragraphs"},
                             Row<MaxNumberOfLines>{u"MaxNumberOfLines"},
                             Row<TextObjectFormat>{u"TextObjectFormat"});
    }

private:
    // Each piece that is not empty goes after a line feed, unless it is the first of the whole text.
    static HRESULT AppendPieces(IQORParagraph& paragraph, std::u16string& text) {
        CComPtr<IQORParagraphElements> elements;
        if (const HRESULT status = paragraph.get_ParagraphElements(elements.Out()); FAILED(status))
            return status;
        return ForEachItem(elements.Get(), [&](IQORParagraphElement& element) {
            CComBSTR piece;
            const HRESULT status = PieceOf(element, piece);
            if (SUCCEEDED(status) && !piece.View().empty())
                text.append(text.empty() ? u"" : u"\n").append(piece.View());
            return status;
        });
    }

    // The element's interfaces decide, not its kind.
    static HRESULT PieceOf(IQORParagraphElement& element, CComBSTR& piece) {
        if (const auto text = QueryAs<IQORParagraphTextElement>(&element)) return text->get_Text(piece.Out());
        if (const auto field = QueryAs<IQORParagraphFieldElement>(&element))
            return field->get_DataSource(piece.Out());
        return S_OK;
    }
};
