// The data side of a document: a database, and the data definition that groups, sorts and filters its
// records. The definition refers to fields of the database, so a deep copy cannot clone it: it fills a new
// definition whose references point into the copy's own database.
#pragma once

#include "objectmodels/lib/iqordocumentimpl.h"

// Fills `copy`, a new data definition, from `source`: the formula fields as they are; the parameter fields,
// groups, summary fields, sorts and the items of both filters with each field they refer to found again, in
// `database` or in `copy` itself. A reference that cannot be found ends the copy with TYPE_E_ELEMENTNOTFOUND,
// and what was copied before it stays. A failure comes with error information.
HRESULT CopyDataDefinition(IQORDataDefinition* source, IQORDataDefinition* copy, IQORDatabase* database);

// The row of the data definition, which a deep copy fills afresh against the database that the target holds
// by then. The target is left with no data definition when that fails: the one that it had belongs to the
// database that the copy has replaced.
template <class Property>
struct DataDefinitionRow : Row<Property> {
    HRESULT Copy(auto& self, auto& target, VARIANT_BOOL deep) const {
        IQORDataDefinition* const source = Property::Member(self).Held();
        if (!deep || !source) return Row<Property>::Copy(self, target, deep);

        CComPtr<IQORDataDefinition> copy;
        CComPtr<IQORDatabase> database;
        HRESULT status = copy.CoCreateInstance(coclass::DataDefinition::clsid);
        if (SUCCEEDED(status)) status = target.get_Database(database.Out());
        if (SUCCEEDED(status)) status = CopyDataDefinition(source, copy, database);
        const HRESULT stored = target.put_DataDefinition(SUCCEEDED(status) ? copy.Get() : nullptr);
        return FAILED(status) ? status : stored;
    }
};

template <class Itf>
class IQORDataDocumentImpl : public IQORDocumentImpl<Itf> {
    static constexpr CreationRule kCreate = DocumentObjectRule(u"iqordatadocumentimpl", __LINE__);

public:
    VZ_PROPERTY(Database, LazyObject<coclass::Database, kCreate>);
    VZ_PROPERTY(DataDefinition, LazyObject<coclass::DataDefinition, kCreate>);

    HRESULT reserved14() override { return ReservedStub(); }
    HRESULT reserved13() override { return ReservedStub(); }
    HRESULT reserved12() override { return ReservedStub(); }
    HRESULT reserved11() override { return ReservedStub(); }
    HRESULT reserved10() override { return ReservedStub(); }

    static constexpr auto DataDocumentProperties() {
        return PropertyTable(IQORDocumentImpl<Itf>::DocumentProperties(), VersionRow{},
                             Row<Database>{u"Database"},
                             DataDefinitionRow<DataDefinition>{u"DataDefinition"});
    }
};
