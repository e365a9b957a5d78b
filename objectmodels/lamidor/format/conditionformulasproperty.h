// The ConditionFormulas property of a format.
#pragma once

#include "objectmodels/lib/propertytypes.h"

// An empty collection is saved as no collection: comparing creates one, and that must not change the
// document.
template <class Coclass, const CreationRule& Rule = kCreateBeforeArgumentTest>
struct LazyFormulas : LazyObject<Coclass, Rule> {
    void Save(const PropertyElement& xml) const {
        int32_t count = 0;
        if (this->value) _xml_util::RaiseIfFailed(this->value->get_Count(&count));
        _xml_util::WriteChildObject(xml.parent, xml.name,
                                    count > 0 ? QueryAs<ISPersistXml>(this->value) : nullptr, xml.context);
    }
};
