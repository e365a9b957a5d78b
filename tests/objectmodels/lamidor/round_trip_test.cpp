// Documents built at random through the public interfaces, as a host would build them. For each: it saves, it
// loads into new objects that equal it and save to the same text, a deep clone equals it and shares nothing
// with it, and a shallow clone shares everything below it.
//
// The generator knows the model through its type libraries: a member that can be put gets a value of its
// type; an object member gets a new object of a class that answers its interface, one built before (so that
// sub-objects are shared), the one that its getter creates, or none; a collection gets a few items. Only the
// data side is built by hand, since a deep clone needs its field references to point into its own database.
//
// A seed that fails is printed with its document. The seeds are split into blocks, which run side by side.

#include <map>
#include <random>
#include <set>
#include <sstream>

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/automation/date.h"
#include "platform/automation/error_info.h"
#include "platform/host/object_document.h"
#include "tests/support/model.h"
#include "tests/support/type_info.h"

namespace {

using Objects = std::vector<CComPtr<IUnknown>>;

constexpr int kBlocks = 10;
constexpr int kSeedsPerBlock = 40;

// What the type libraries say

// The type of a value, aliases resolved.
struct ValueType {
    VARTYPE vt = VT_EMPTY;
    GUID iid{};                       // of an interface
    std::vector<int32_t> enumValues;  // of an enumeration
};

bool IsObject(const ValueType& type) { return type.vt == VT_DISPATCH || type.vt == VT_UNKNOWN; }

ValueType Resolve(const TYPEDESC& type, ITypeInfo* owner) {
    if (type.hreftype == kNoType) return {type.vt, {}, {}};
    const auto referred = ReferredType(owner, type.hreftype);
    const TYPEATTR attributes = AttributesOf(referred);
    if (attributes.typekind == TKIND_ALIAS) return Resolve(attributes.tdescAlias, referred);
    ValueType resolved{type.vt, attributes.guid, {}};
    for (uint32_t i = 0; i < attributes.cVars; ++i) {
        const VARDESC* value = nullptr;
        Require(referred->GetVarDesc(i, &value));
        resolved.enumValues.push_back(value->value);
    }
    return resolved;
}

// A member that changes an object: a put of one value, a put under a key (an enumeration, a text or a
// position), or a collection's Add.
struct Member {
    enum Kind { kPut, kKeyedPut, kAdd };
    std::u16string name;
    MEMBERID id;
    Kind kind;
    ValueType value;
    ValueType key;
    bool canGet = false;  // a get of the member without arguments
};

std::vector<Member> MembersOf(CComPtr<ITypeInfo> interface) {
    std::vector<Member> members;
    std::set<MEMBERID> gets;
    while (AttributesOf(interface).guid != iid_of<IDispatch> &&
           AttributesOf(interface).guid != iid_of<IUnknown>) {
        for (const FUNCDESC& function : FunctionsOf(interface)) {
            if (function.wFuncFlags & (FUNCFLAG_FRESTRICTED | FUNCFLAG_FHIDDEN)) continue;
            const auto inputs = function.Inputs();
            const std::u16string name = ToUtf16(NameOf(interface, function.memid));
            if (function.invkind == INVOKE_PROPERTYGET && inputs.empty()) gets.insert(function.memid);
            if (function.invkind == INVOKE_PROPERTYPUT && inputs.size() == 1) {
                members.push_back(
                    {name, function.memid, Member::kPut, Resolve(inputs[0].tdesc, interface), {}});
            } else if (function.invkind == INVOKE_PROPERTYPUT && inputs.size() == 2) {
                ValueType key = Resolve(inputs[0].tdesc, interface);
                if (key.enumValues.empty() && key.vt != VT_BSTR && key.vt != VT_I4 && key.vt != VT_VARIANT)
                    continue;
                members.push_back({name, function.memid, Member::kKeyedPut,
                                   Resolve(inputs[1].tdesc, interface), std::move(key)});
            } else if (function.invkind == INVOKE_FUNC && name == u"Add" && inputs.size() == 1) {
                members.push_back(
                    {name, function.memid, Member::kAdd, Resolve(inputs[0].tdesc, interface), {}});
            }
        }
        interface = ImplementedType(interface);
    }
    for (Member& member : members) member.canGet = gets.contains(member.id);
    return members;
}

// The classes of the model and of its siblings that can be created, and the members of their interfaces.
class Catalog {
public:
    struct Class {
        CLSID clsid;
        std::u16string typeName;
        CComPtr<ITypeInfo> interface;  // the default one
        bool isModel;                  // of this library rather than of a sibling
    };

    Catalog() {
        const std::pair<GUID, bool> libraries[] = {{LIBID_TarvelReportsPelmarkLib, true},
                                                   {LIBID_TarvelReportsHalvornLib, false},
                                                   {LIBID_TarvelReportsOstrelLib, false},
                                                   {LIBID_TarvelReportsQuilletLib, false}};
        for (const auto& [libid, isModel] : libraries) {
            CComPtr<ITypeLib> library;
            Require(LoadRegTypeLib(libid, 1, 0, 0, library.Out()));
            for (uint32_t i = 0; i < library->GetTypeInfoCount(); ++i) {
                CComPtr<ITypeInfo> type;
                Require(library->GetTypeInfo(i, type.Out()));
                const TYPEATTR attributes = AttributesOf(type);
                CComPtr<IUnknown> probe;
                if (attributes.typekind != TKIND_COCLASS || FAILED(probe.CoCreateInstance(attributes.guid)))
                    continue;  // declared only
                m_classes.push_back({attributes.guid, u"TarvelReports." + ToUtf16(NameOf(type)),
                                     ImplementedType(type), isModel});
            }
        }
        for (const Class& type : m_classes) {
            m_byTypeName[type.typeName] = &type;
            for (CComPtr<ITypeInfo> interface = type.interface;
                 AttributesOf(interface).guid != iid_of<IDispatch>; interface = ImplementedType(interface))
                m_answering[AttributesOf(interface).guid].push_back(&type);
        }
    }

    const std::vector<Class>& Classes() const { return m_classes; }
    // Those whose default interface is the interface or derives from it.
    const std::vector<const Class*>& Answering(const GUID& iid) { return m_answering[iid]; }
    const Class* OfTypeName(std::u16string_view name) const {
        const auto found = m_byTypeName.find(std::u16string(name));
        return found == m_byTypeName.end() ? nullptr : found->second;
    }
    CComPtr<ITypeInfo> ChartStyleInternal() {
        if (!m_chartStyleInternal) {
            CComPtr<ITypeLib> library;
            Require(LoadRegTypeLib(LIBID_TarvelReportsPelmarkLib, 1, 0, 0, library.Out()));
            m_chartStyleInternal = TypeOfGuid(library, iid_of<IQORChartStyleInternal>);
        }
        return m_chartStyleInternal;
    }
    // Whether the classes of the interface have items.
    bool IsCollection(const GUID& iid) {
        const auto& classes = Answering(iid);
        return !classes.empty() &&
               std::ranges::any_of(Members(classes[0]->interface),
                                   [](const Member& member) { return member.kind == Member::kAdd; });
    }
    const std::vector<Member>& Members(ITypeInfo* interface) {
        auto [found, isNew] = m_members.try_emplace(AttributesOf(interface).guid);
        if (isNew) found->second = MembersOf(interface);
        return found->second;
    }

private:
    std::vector<Class> m_classes;
    std::map<std::u16string, const Class*> m_byTypeName;
    std::map<GUID, std::vector<const Class*>> m_answering;
    std::map<GUID, std::vector<Member>> m_members;
    CComPtr<ITypeInfo> m_chartStyleInternal;
};

bool Answers(IUnknown* object, const IID& iid) {
    CComPtr<IUnknown> answer;
    return SUCCEEDED(object->QueryInterface(iid, reinterpret_cast<void**>(answer.Out())));
}

std::u16string TypeNameOf(IUnknown* object) {
    CComBSTR name;
    Require(QueryAs<ISPersistXml>(object)->GetTypeName(name.Out()));
    return std::u16string(name.View());
}

// Calls a member through the type information, as a script's engine does: a put or an Add with the
// arguments, or a get without any. The member's own failure is its status.
HRESULT Invoke(ITypeInfo* interface, IUnknown* object, const Member& member,
               std::vector<CComVariant> arguments, VARIANT* result = nullptr) {
    CComPtr<IUnknown> instance;
    Require(object->QueryInterface(AttributesOf(interface).guid, reinterpret_cast<void**>(instance.Out())));
    std::ranges::reverse(arguments);
    DISPID putArgument = DISPID_PROPERTYPUT;
    const uint16_t flags = result                        ? DISPATCH_PROPERTYGET
                           : member.kind == Member::kAdd ? DISPATCH_METHOD
                                                         : DISPATCH_PROPERTYPUT;
    DISPPARAMS parameters{arguments.data(), &putArgument, uint32_t(arguments.size()),
                          flags == DISPATCH_PROPERTYPUT};
    EXCEPINFO exception{};
    CComVariant ignored;
    const HRESULT status = interface->Invoke(instance.Get(), member.id, flags, &parameters,
                                             result ? result : ignored.Out(), &exception, nullptr);
    for (BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile})
        SysFreeString(text);
    SetErrorInfo(0, nullptr);
    return status == DISP_E_EXCEPTION ? exception.scode : status;
}

// The generator

class Generator {
public:
    Generator(Catalog& catalog, uint32_t seed) : m_catalog(catalog), m_random(seed) {
        m_budget = Pick(20, 800);
        m_width = Pick(2, 9);
        m_share = std::vector{0.4, 0.7, 0.9}[size_t(Pick(0, 2))];
    }

    // A report document, a logon and a list of report part identifiers: everything that a host may save.
    Objects Document() {
        CComPtr<IUnknown> document;
        Require(document.CoCreateInstance(m_catalog.OfTypeName(u"TarvelReports.ReportDocument")->clsid));
        BuildDataSide(QueryAs<IQORDataDocument>(document));
        Fill(document, 0, 1.0);
        return {document, New(*m_catalog.OfTypeName(u"TarvelReports.RepositoryLogonInfo")),
                New(*m_catalog.OfTypeName(u"TarvelReports.ReportPartIDs"))};
    }

    int32_t Flags() {
        constexpr int32_t kChoices[] = {0, pxcSkipEmptyValues, pxcShareContent, pxcVersionOnChange,
                                        pxcSkipEmptyValues | pxcShareContent | pxcVersionOnChange};
        return kChoices[Pick(0, int(std::size(kChoices)) - 1)];
    }

private:
    static constexpr int kDeepest = 14;
    static constexpr int kLargestShared = 12;
    static constexpr int kMostWritten = 2000;

    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }
    template <class T>
    const T& OneOf(const std::vector<T>& choices) {
        return choices[size_t(Pick(0, int(choices.size()) - 1))];
    }

    // A new object of the class, its members filled in.
    CComPtr<IUnknown> New(const Catalog::Class& type, int depth = 0) {
        CComPtr<IUnknown> object;
        Require(object.CoCreateInstance(type.clsid));
        --m_budget;
        Fill(object, depth, m_share);
        return object;
    }

    // Puts values into some of the members, in an order of their own. An object of a class that the
    // catalogue does not know, such as the host's font, is left as it is.
    void Fill(IUnknown* object, int depth, double share, bool withObjects = true) {
        const Catalog::Class* type = m_catalog.OfTypeName(TypeNameOf(object));
        if (!type) return;
        const int writtenBefore = m_written++;
        const auto identity = QueryAs<IUnknown>(object);
        m_building.insert(identity.Get());
        FillThrough(type->interface, object, depth, share, withObjects);
        // What only the internal interface of a chart style offers.
        if (QueryAs<IQORChartStyleInternal>(object))
            FillThrough(m_catalog.ChartStyleInternal(), object, depth, share, withObjects);
        m_building.erase(identity.Get());
        m_finished.push_back({object, m_written - writtenBefore});
        m_finishedSet.insert(identity.Get());
    }

    void FillThrough(ITypeInfo* interface, IUnknown* object, int depth, double share, bool withObjects) {
        std::vector<Member> members = m_catalog.Members(interface);
        std::ranges::shuffle(members, m_random);
        for (const Member& member : members) {
            // A collection is always filled, though maybe with nothing.
            const bool always = member.kind == Member::kAdd || m_catalog.IsCollection(member.value.iid);
            if ((!always && !Chance(share)) || (IsObject(member.value) && !withObjects) ||
                IsDataSide(member.value))
                continue;
            switch (member.kind) {
                case Member::kPut:
                    if (IsObject(member.value) && member.canGet && Chance(0.3)) {
                        FillGot(interface, object, member, depth);
                    } else {
                        Invoke(interface, object, member, {Value(member, member.value, depth)});
                    }
                    break;
                case Member::kKeyedPut:
                    for (int i = Pick(0, 3); i > 0; --i)
                        Invoke(interface, object, member,
                               {Key(member.key), Value(member, member.value, depth)});
                    break;
                case Member::kAdd:
                    for (int i = Chance(0.2) ? 0 : Pick(1, m_width); i > 0; --i) {
                        Invoke(interface, object, member,
                               {Chance(0.1) ? CComVariant(static_cast<IDispatch*>(nullptr))
                                            : Value(member, member.value, depth)});
                    }
                    break;
            }
        }
    }

    // The object that the member's getter hands out, which the getter may have just created.
    void FillGot(ITypeInfo* interface, IUnknown* object, const Member& member, int depth) {
        CComVariant got;
        if (FAILED(Invoke(interface, object, member, {}, got.Out())) ||
            (got.vt != VT_DISPATCH && got.vt != VT_UNKNOWN) || !got.punkVal)
            return;
        // Built already, or being built: what it holds is settled.
        const auto identity = QueryAs<IUnknown>(got.punkVal);
        if (depth < kDeepest && !m_building.contains(identity.Get()) &&
            !m_finishedSet.contains(identity.Get()))
            Fill(got.punkVal, depth + 1, m_share);
    }

    CComVariant Value(const Member& member, const ValueType& type, int depth) {
        if (!type.enumValues.empty()) {
            for (;;) {
                const int32_t value = OneOf(type.enumValues);
                if (!IsLeftOut(member, value)) return value;
            }
        }
        switch (type.vt) {
            case VT_BSTR: return CComVariant(Text(member.name == u"Password"));
            case VT_I4: return member.name == u"Count" ? Pick(0, 40) : Number();  // the size of a byte array
            case VT_UI4: {
                CComVariant colour(Number());
                colour.vt = VT_UI4;
                return colour;
            }
            case VT_I2: return CComVariant(int16_t(Pick(-32768, 32767)));
            case VT_UI1: {
                CComVariant byte;
                byte.vt = VT_UI1;
                byte.bVal = uint8_t(Pick(0, 255));
                return byte;
            }
            case VT_BOOL: {
                CComVariant flag(Chance(0.5));
                if (Chance(0.2)) flag.boolVal = VARIANT_BOOL(Pick(1, 3));  // true, though not as -1
                return flag;
            }
            case VT_R8: return Double();
            case VT_R4: {
                CComVariant single;
                single.vt = VT_R4;
                single.fltVal = float(Pick(-4000, 4000)) / 8.0f;
                return single;
            }
            case VT_CY: return CY{int64_t(Pick(0, 2000)) * 2500};
            case VT_DATE: return Date();
            case VT_VARIANT: return AnyVariant(depth);
            case VT_DISPATCH:
            case VT_UNKNOWN: return Object(type.iid, depth, !MustHoldOne(member));
            default:
                ADD_FAILURE() << "no values of type " << type.vt << " for " << ToUtf8(member.name);
                return {};
        }
    }

    // Values that the format has no place for: an area or a section of the whole report is saved without a
    // kind, and loads as one of none; a chart's legend in a place of its own is saved without its place.
    static bool IsLeftOut(const Member& member, int32_t value) {
        return (member.name == u"Kind" && value == qzAreaSectionKindWholeReport) ||
               (member.name == u"LegendPosition" && value == qzLegendPositionCustom);
    }

    // A chart style that is saved without text options holds new ones from then on.
    static bool MustHoldOne(const Member& member) { return member.name == u"TextOptions"; }

    // A position may be past the end, which the put refuses.
    CComVariant Key(const ValueType& type) {
        if (!type.enumValues.empty()) return OneOf(type.enumValues);
        if (type.vt != VT_BSTR) return Pick(0, 9);
        constexpr const OLECHAR* kNames[] = {u"Author", u"Key with spaces", u"ÜberKey", u""};
        return kNames[Pick(0, 3)];
    }

    int32_t Number() {
        switch (Pick(0, 4)) {
            case 0: return 0;
            case 1: return Pick(-10, 10);
            case 2: return Chance(0.5) ? INT32_MIN : INT32_MAX;
            default: return int32_t(m_random());
        }
    }

    double Double() {
        switch (Pick(0, 2)) {
            case 0: return Pick(-1000, 1000) / 4.0;
            case 1: return std::uniform_real_distribution(-1e6, 1e6)(m_random);
            default: return std::ldexp(double(Pick(1, 1 << 20)), Pick(-60, 60));
        }
    }

    CComVariant Date() {
        SYSTEMTIME time{uint16_t(Pick(100, 9999)), uint16_t(Pick(1, 12)), 0,
                        uint16_t(Pick(1, 28)),     uint16_t(Pick(0, 23)), uint16_t(Pick(0, 59)),
                        uint16_t(Pick(0, 59)),     uint16_t(Pick(0, 999))};
        CComVariant date;
        date.vt = VT_DATE;
        EXPECT_TRUE(SystemTimeToVariantTime(&time, &date.date));
        return date;
    }

    // Texts with what XML has to escape, characters outside ASCII and white space at the ends. A password
    // keeps to the characters that its scrambled form can carry.
    std::u16string Text(bool isPassword) {
        constexpr std::u16string_view kPieces[] = {
            u"Amount", u"{Orders.Amount}", u" ",  u"<&>\"'", u"é",    u"€",
            u"\t",     u"line\nbreak",     u"  ", u"]]>",    u"日本", u"😀",
            u"\u0001"};
        const int pieces = isPassword ? 9 : int(std::size(kPieces));
        std::u16string text;
        for (int i = Pick(0, 4); i > 0; --i) text += kPieces[Pick(0, pieces - 1)];
        return text;
    }

    CComVariant AnyVariant(int depth) {
        switch (Pick(0, 12)) {
            case 0: return {};
            case 1: {
                CComVariant null;
                null.vt = VT_NULL;
                return null;
            }
            case 2: return CComVariant(int16_t(Pick(-100, 100)));
            case 3: return Number();
            case 4: return Double();
            case 5: return CComVariant(Text(false));
            case 6: return CComVariant(Chance(0.5));
            case 7: return CY{int64_t(Pick(-5000, 5000)) * 7};
            case 8: return Date();
            case 9: {
                CComVariant byte;
                byte.vt = VT_UI1;
                byte.bVal = uint8_t(Pick(0, 255));
                return byte;
            }
            case 10: {
                CComVariant wide(Number());
                wide.vt = VT_UI4;
                return wide;
            }
            default: {
                // A variant that holds no object reads back as an empty one.
                constexpr GUID kKinds[] = {iid_of<IQORBorder>, iid_of<IQORFontColor>,
                                           iid_of<IQORConditionFormula>};
                CComVariant object = Object(kKinds[Pick(0, 2)], depth);
                return object.pdispVal ? object : CComVariant();
            }
        }
    }

    // None, a new object of a class that answers the interface, or one built before. A document that shares
    // an object writes it wherever it is held, so only small objects are shared, and only so often.
    CComVariant Object(const GUID& iid, int depth, bool mayBeNone = true) {
        const auto& classes = m_catalog.Answering(iid);
        if (classes.empty() || (mayBeNone && Chance(0.05))) return static_cast<IDispatch*>(nullptr);
        if ((m_catalog.IsCollection(iid) || !Chance(0.15)) &&
            ((m_budget > 0 && depth < kDeepest) || !mayBeNone))
            return QueryAs<IDispatch>(New(*OneOf(classes), depth + 1)).Get();
        std::vector<const Finished*> fitting;
        for (const Finished& done : m_finished) {
            if (done.written <= kLargestShared && m_written + done.written <= kMostWritten &&
                Answers(done.object, iid))
                fitting.push_back(&done);
        }
        if (fitting.empty())
            return mayBeNone ? CComVariant(static_cast<IDispatch*>(nullptr)) : Object(iid, depth, false);
        const Finished& shared = *OneOf(fitting);
        m_written += shared.written;
        return QueryAs<IDispatch>(shared.object).Get();
    }

    static bool IsDataSide(const ValueType& type) {
        return type.iid == iid_of<IQORDatabase> || type.iid == iid_of<IQORDataDefinition>;
    }

    // The data side

    template <class I>
    CComPtr<I> NewData(const OLECHAR* typeName) {
        CComPtr<IUnknown> object;
        Require(object.CoCreateInstance(m_catalog.OfTypeName(typeName)->clsid));
        Fill(object, 1, 0.5, false);
        return QueryAs<I>(object);
    }

    template <class I>
    CComPtr<I> OneOrNone(const std::vector<CComPtr<I>>& choices) {
        if (choices.empty() || Chance(0.15)) return nullptr;
        return OneOf(choices);
    }

    // A field reference that a deep copy can follow into the copied database: a field of a table, of the data
    // definition, or one of the kinds that a copy clones.
    CComPtr<IQORField> Reference(bool withParameters, bool withSummaries) {
        switch (Pick(0, 6)) {
            case 0: return OneOrNone(m_tableFields);
            case 1: return OneOrNone(m_formulaFields);
            case 2: return withParameters ? OneOrNone(m_parameterFields) : nullptr;
            case 3: return withSummaries ? OneOrNone(m_summaryFields) : nullptr;
            case 4: return QueryAs<IQORField>(NewData<IQORSpecialField>(u"TarvelReports.SpecialField"));
            case 5: {
                const auto total = NewData<IQORRunningTotalField>(u"TarvelReports.RunningTotalField");
                Require(total->put_SummarizedField(OneOrNone(m_tableFields)));
                return QueryAs<IQORField>(total);
            }
            default: {
                const auto name = NewData<IQORGroupNameField>(u"TarvelReports.GroupNameField");
                Require(name->put_Group(OneOrNone(m_groups)));
                return QueryAs<IQORField>(name);
            }
        }
    }

    std::u16string Numbered(const std::u16string& name, size_t number) {
        return name + Text(false) + u"#" + ToUtf16(std::to_string(number));
    }

    void AddFilterItems(IQORFilterItems* items) {
        for (int i = Pick(0, 3); i > 0; --i) {
            if (Chance(0.3)) {
                Require(items->Add(QueryAs<IQORFilterElement>(
                    NewData<IQORFilterOperator>(u"TarvelReports.FilterOperator"))));
                continue;
            }
            const auto item = NewData<IQORFilterItem>(u"TarvelReports.FilterItem");
            Require(item->put_Field(Reference(true, true)));
            Require(items->Add(QueryAs<IQORFilterElement>(item)));
        }
    }

    // Tables of database fields, and a data definition whose every reference points to one of them, to a
    // field of its own, or to a field of a kind that a copy clones.
    void BuildDataSide(IQORDataDocument* document) {
        if (Chance(0.1)) return;
        BuildTables(document);
        CComPtr<IQORDataDefinition> data;
        Require(document->get_DataDefinition(data.Out()));
        BuildFields(data);
        BuildGroups(data);
        BuildSummariesSortsAndFilters(data);
    }

    void BuildTables(IQORDataDocument* document) {
        CComPtr<IQORDatabase> database;
        CComPtr<IQORTables> tables;
        Require(document->get_Database(database.Out()));
        Require(database->get_Tables(tables.Out()));
        for (int t = Pick(0, 3); t > 0; --t) {
            const auto table = NewData<IQORTable>(u"TarvelReports.Table");
            const CComBSTR tableName(Numbered(u"Table", t).c_str());
            Require(table->put_Name(tableName));
            CComPtr<IQORFields> fields;
            Require(table->get_Fields(fields.Out()));
            for (int f = Pick(0, 4); f > 0; --f) {
                const auto field = NewData<IQORDatabaseField>(u"TarvelReports.DatabaseField");
                Require(field->put_Name(CComBSTR(Numbered(u"Field", f).c_str())));
                Require(field->put_TableName(tableName));
                Require(fields->Add(QueryAs<IQORField>(field)));
                m_tableFields.push_back(QueryAs<IQORField>(field));
            }
            Require(tables->Add(table));
        }
    }

    void BuildFields(IQORDataDefinition* data) {
        CComPtr<IQORFields> formulas, parameters;
        Require(data->get_FormulaFields(formulas.Out()));
        for (int i = Pick(0, 2); i > 0; --i) {
            const auto formula = NewData<IQORFormulaField>(u"TarvelReports.FormulaField");
            Require(formula->put_Name(CComBSTR(Numbered(u"Formula", i).c_str())));
            Require(formulas->Add(QueryAs<IQORField>(formula)));
            m_formulaFields.push_back(QueryAs<IQORField>(formula));
        }
        Require(data->get_ParameterFields(parameters.Out()));
        for (int i = Pick(0, 2); i > 0; --i) {
            const auto parameter = NewData<IQORParameterField>(u"TarvelReports.ParameterField");
            Require(parameter->put_Name(CComBSTR(Numbered(u"Parameter", i).c_str())));
            Require(parameter->put_Field(Reference(false, false)));
            Require(parameters->Add(QueryAs<IQORField>(parameter)));
            m_parameterFields.push_back(QueryAs<IQORField>(parameter));
        }
    }

    // Before the summaries, which refer to them.
    void BuildGroups(IQORDataDefinition* data) {
        CComPtr<IQORGroups> groups;
        Require(data->get_Groups(groups.Out()));
        for (int i = Pick(0, 3); i > 0; --i) {
            const auto group = NewData<IQORGroup>(u"TarvelReports.Group");
            Require(group->put_ConditionField(Reference(true, false)));
            if (Chance(0.3)) {
                const auto options = NewData<IQORNamedGroupOptions>(u"TarvelReports.NamedGroupOptions");
                CComPtr<IQORNamedGroups> named;
                Require(options->get_NamedGroups(named.Out()));
                for (int n = Pick(0, 2); n > 0; --n) {
                    const auto one = NewData<IQORNamedGroup>(u"TarvelReports.NamedGroup");
                    CComPtr<IQORFilterItems> items;
                    Require(one->get_FilterItems(items.Out()));
                    AddFilterItems(items);
                    Require(named->Add(one));
                }
                Require(group->put_GroupOptions(QueryAs<IQORGroupOptions>(options)));
            } else if (Chance(0.5)) {
                Require(group->put_GroupOptions(NewData<IQORGroupOptions>(u"TarvelReports.GroupOptions")));
            }
            Require(groups->Add(group));
            m_groups.push_back(group);
        }
    }

    void BuildSummariesSortsAndFilters(IQORDataDefinition* data) {
        CComPtr<IQORFields> summaries;
        Require(data->get_SummaryFields(summaries.Out()));
        for (int i = Pick(0, 3); i > 0; --i) {
            const auto summary = NewData<IQORSummaryField>(u"TarvelReports.SummaryField");
            Require(summary->put_FormulaForm(CComBSTR(Numbered(u"Sum", i).c_str())));
            Require(summary->put_SummarizedField(Reference(false, false)));
            Require(summary->put_Group(OneOrNone(m_groups)));
            Require(summary->put_SecondGroup(OneOrNone(m_groups)));
            Require(summaries->Add(QueryAs<IQORField>(summary)));
            m_summaryFields.push_back(QueryAs<IQORField>(summary));
        }

        CComPtr<IQORSorts> sorts;
        Require(data->get_Sorts(sorts.Out()));
        for (int i = Pick(0, 3); i > 0; --i) {
            const auto sort = NewData<IQORSort>(u"TarvelReports.Sort");
            Require(sort->put_Field(Reference(true, true)));
            Require(sorts->Add(sort));
        }
        for (auto filter : {&IQORDataDefinition::get_FirstFilter, &IQORDataDefinition::get_SecondFilter}) {
            CComPtr<IQORFilter> got;
            CComPtr<IQORFilterItems> items;
            Require((data->*filter)(got.Out()));
            Fill(got, 2, 0.5, false);
            Require(got->get_FilterItems(items.Out()));
            AddFilterItems(items);
        }
    }

    Catalog& m_catalog;
    std::mt19937 m_random;
    int m_budget = 0;    // new objects still to make
    double m_share = 0;  // of the members that get a value
    int m_width = 0;     // the most items that a collection gets
    // An object that is whole, and so free to be shared, with the number of objects that a save writes for
    // it.
    struct Finished {
        CComPtr<IUnknown> object;
        int written;
    };
    std::vector<Finished> m_finished;
    std::set<IUnknown*> m_finishedSet;
    int m_written = 0;               // objects that a save of the document writes
    std::set<IUnknown*> m_building;  // not yet whole
    std::vector<CComPtr<IQORField>> m_tableFields, m_formulaFields, m_parameterFields, m_summaryFields;
    std::vector<CComPtr<IQORGroup>> m_groups;
};

// The checks

// Notes every object that a save writes, and its type name.
class RecordingContext final : public XmlContext {
public:
    using XmlContext::XmlContext;

    HRESULT GetObjectId(ISPersistXml* object, int32_t* id) override {
        const auto identity = QueryAs<IUnknown>(object);
        if (!m_written.contains(identity.Get())) {
            m_written.emplace(identity.Get(), TypeNameOf(object));
            m_held.push_back(identity);
        }
        return XmlContext::GetObjectId(object, id);
    }

    const std::map<IUnknown*, std::u16string>& Written() const { return m_written; }

private:
    std::map<IUnknown*, std::u16string> m_written;
    Objects m_held;
};

std::string Saved(const Objects& objects, IUnknown* context) {
    CComPtr<IXMLDOMDocument> document;
    std::string text;
    Require(SaveObjects(objects, context, document.Out()));
    Require(WriteXml(document, text));
    return text;
}

// Everything below the objects, with its type name.
std::map<IUnknown*, std::u16string> Below(const Objects& objects) {
    // Without shared content: a save that looks for it compares, and comparing creates parts.
    const auto context = MakeObject<RecordingContext>(0);
    Saved(objects, context);
    return context->Written();
}

Objects Loaded(const std::string& text, int32_t flags) {
    CComPtr<IXMLDOMDocument> document;
    Objects objects;
    Require(ParseXml(text, document.Out()));
    Require(LoadObjects(document, MakeObject<XmlContext>(flags), objects));
    return objects;
}

// The first line of the second text that differs from the first; "" when none does.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream first(a), second(b);
    for (std::string lineA, lineB;;) {
        const bool moreA = bool(std::getline(first, lineA)), moreB = bool(std::getline(second, lineB));
        if (!moreA && !moreB) return "";
        if (moreA != moreB || lineA != lineB) return lineA + "\n  where the document has\n" + lineB;
    }
}

Objects Clones(const Objects& objects, VARIANT_BOOL deep) {
    Objects clones;
    for (const auto& object : objects) clones.emplace_back(CloneOf(QueryAs<IQORObject>(object), deep));
    return clones;
}

std::vector<CComPtr<IDispatch>> ItemsOf(IDispatch* collection) {
    std::vector<CComPtr<IDispatch>> items;
    for (int32_t i = 0; i < Get(collection, u"Count").lVal; ++i) {
        if (auto item = GetObject(collection, u"Item", {i})) items.push_back(item);
    }
    return items;
}

// Every reference of the data definition to a database field is to a field of the document's own database.
void ExpectOwnReferences(IUnknown* document) {
    const auto own = Below({GetObject(QueryAs<IDispatch>(document), u"Database").Get()});
    std::vector<CComPtr<IDispatch>> references;
    const auto addFieldsOf = [&](IDispatch* filterItems) {
        for (const auto& item : ItemsOf(filterItems)) {
            if (QueryAs<IQORFilterItem>(item)) references.push_back(GetObject(item, u"Field"));
        }
    };
    const auto data = GetObject(QueryAs<IDispatch>(document), u"DataDefinition");
    for (const auto& group : ItemsOf(GetObject(data, u"Groups"))) {
        references.push_back(GetObject(group, u"ConditionField"));
        const auto options = GetObject(group, u"GroupOptions");
        if (!QueryAs<IQORNamedGroupOptions>(options)) continue;
        for (const auto& named : ItemsOf(GetObject(options, u"NamedGroups")))
            addFieldsOf(GetObject(named, u"FilterItems"));
    }
    for (const auto& summary : ItemsOf(GetObject(data, u"SummaryFields")))
        references.push_back(GetObject(summary, u"SummarizedField"));
    for (const OLECHAR* collection : {u"Sorts", u"ParameterFields"}) {
        for (const auto& item : ItemsOf(GetObject(data, collection)))
            references.push_back(GetObject(item, u"Field"));
    }
    for (const OLECHAR* filter : {u"FirstFilter", u"SecondFilter"})
        addFieldsOf(At(data, {filter, u"FilterItems"}));
    for (const auto& reference : references) {
        if (!QueryAs<IQORDatabaseField>(reference)) continue;
        EXPECT_TRUE(own.contains(QueryAs<IUnknown>(reference).Get())) << "a field of another database";
    }
}

// Where two objects that should be equal differ: the innermost pair that is unequal, and those of its values
// that differ. It reads through the getters, which may create what they hand out, so it serves only once a
// comparison has failed.
std::string WhereUnequal(Catalog& catalog, IUnknown* a, IUnknown* b, const std::string& path, int depth = 0) {
    const auto isEqual = [](IUnknown* x, IUnknown* y) {
        VARIANT_BOOL equal = VARIANT_FALSE;
        return SUCCEEDED(QueryAs<IQORObject>(x)->Equals(QueryAs<IQORObject>(y), &equal)) && equal;
    };
    const auto textOf = [](const VARIANT& value) {
        CComVariant text;
        if (FAILED(VariantChangeTypeEx(&text, &value, LOCALE_USER_DEFAULT, 0, VT_BSTR)))
            return "(of type " + std::to_string(value.vt) + ")";
        return "\"" + ToUtf8(BstrView(text.bstrVal)) + "\" (of type " + std::to_string(value.vt) + ")";
    };
    const Catalog::Class* type = catalog.OfTypeName(TypeNameOf(a));
    const auto first = QueryAs<IDispatch>(a), second = QueryAs<IDispatch>(b);
    if (!type || !first || !second || depth > 30) return path;

    std::vector<std::pair<std::string, std::vector<CComVariant>>> reads;
    bool isCollection = false;
    for (const Member& member : catalog.Members(type->interface)) {
        isCollection |= member.kind == Member::kAdd;
        if (member.canGet) reads.push_back({ToUtf8(member.name), {}});
    }
    for (int32_t i = 0; isCollection && i < Get(first, u"Count").lVal && i < Get(second, u"Count").lVal; ++i)
        reads.push_back({"Item", {i}});

    std::string values;
    for (const auto& [name, indexes] : reads) {
        CComVariant x, y;
        const std::u16string member = ToUtf16(name);
        if (FAILED(GetProperty(first, member.c_str(), x.Out(), indexes)) ||
            FAILED(GetProperty(second, member.c_str(), y.Out(), indexes)))
            continue;
        const std::string here = path + "." + name + (indexes.empty() ? "" : "(" + AsText(indexes[0]) + ")");
        if ((x.vt == VT_DISPATCH || x.vt == VT_UNKNOWN) && (y.vt == VT_DISPATCH || y.vt == VT_UNKNOWN)) {
            if (!x.punkVal != !y.punkVal) values += here + ": none in one of them\n";
            if (x.punkVal && y.punkVal && QueryAs<IQORObject>(x.punkVal) && !isEqual(x.punkVal, y.punkVal))
                return WhereUnequal(catalog, x.punkVal, y.punkVal, here, depth + 1);
        } else if (textOf(x) != textOf(y)) {
            values += here + ": " + textOf(x) + " against " + textOf(y) + "\n";
        }
    }
    return values.empty() ? path + ", in a value that no getter shows" : values;
}

class RoundTripTest : public ModelTest, public testing::WithParamInterface<int> {};

TEST_P(RoundTripTest, SavesLoadsAndClonesWithoutLosingOrSharingAnything) {
    Catalog catalog;
    for (int seed = GetParam() * kSeedsPerBlock; seed < (GetParam() + 1) * kSeedsPerBlock; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Generator generator(catalog, uint32_t(seed));
        const int32_t flags = generator.Flags();
        std::string text;
        try {
            const Objects source = generator.Document();
            text = Saved(source, MakeObject<XmlContext>(flags));

            // A save that looks for shared content compares, and comparing creates parts, which the next
            // save writes.
            if (!(flags & pxcShareContent)) {
                const std::string again = FirstDifference(Saved(source, MakeObject<XmlContext>(flags)), text);
                EXPECT_TRUE(again.empty()) << "a second save writes\n" << again;
            }
            const Objects shallow = Clones(source, VARIANT_FALSE), deep = Clones(source, VARIANT_TRUE);
            const auto below = Below(source);
            EXPECT_TRUE(Below(shallow) == below) << "a shallow clone holds other objects";
            for (const auto& [object, typeName] : Below(deep)) {
                EXPECT_TRUE(!below.contains(object) || typeName == u"TarvelReports.ConditionFormula")
                    << "a deep clone shares its " << ToUtf8(typeName);
            }

            ExpectOwnReferences(deep[0]);

            const Objects loaded = Loaded(text, flags);
            const std::string difference =
                FirstDifference(Saved(loaded, MakeObject<XmlContext>(flags)), text);
            EXPECT_TRUE(difference.empty()) << "what was loaded saves\n" << difference;
            for (size_t i = 0; i < source.size(); ++i) {
                const std::pair<IUnknown*, const char*> copies[] = {
                    {loaded.at(i), "loaded"}, {deep[i], "deep clone"}, {shallow[i], "shallow clone"}};
                for (const auto& [copy, how] : copies) {
                    EXPECT_TRUE(AreEqual(source[i], copy))
                        << how << " differs at\n"
                        << WhereUnequal(catalog, source[i], copy, ToUtf8(TypeNameOf(copy)));
                }
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << seed << " with flags " << flags << " fails with this document:\n"
                          << text;
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoundTripTest, testing::Range(0, kBlocks));

using GeneratorTest = ModelTest;

// The documents of the first block hold an object of every class of the model.
TEST_F(GeneratorTest, TheDocumentsOfABlockHoldEveryClass) {
    Catalog catalog;
    std::set<std::u16string> missing;
    for (const auto& type : catalog.Classes()) {
        if (type.isModel) missing.insert(type.typeName);
    }
    EXPECT_EQ(missing.size(), 73u);
    for (int seed = 0; seed < kSeedsPerBlock; ++seed) {
        Generator generator(catalog, uint32_t(seed));
        const Objects document = generator.Document();
        for (const auto& object : document) missing.erase(TypeNameOf(object));
        for (const auto& [object, typeName] : Below(document)) missing.erase(typeName);
    }
    std::vector<std::string> names;
    for (const auto& name : missing) names.push_back(ToUtf8(name));
    EXPECT_THAT(names, testing::IsEmpty());
}

}  // namespace
