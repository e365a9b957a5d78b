// The ConditionFormulas property of a format.
#pragma once

#include "objectmodels/lib/propertytypes.h"

// An empty collection is saved as no collection: comparing creates one, and that must not change the
// document.
template <class Coclass, const CreationRule& Rule = kCreateBeforeArgumentTest>
struct LazyFormulas : LazyObject<Coclass, Rule> {
    void Save(const PropertyElement& xml) const {
        auto* const formulas = this->Held();
        int32_t count = 0;
        if (formulas) _xml_util::RaiseIfFailed(formulas->get_Count(&count));
        _xml_util::WriteChildObject(xml.parent, xml.name, count > 0 ? QueryAs<ISPersistXml>(formulas) : nullptr,
                                    xml.context);
    }
};
