/*
 * Writes and removes the registry keys through which COM finds an in-process class: one for each
 * of its two program identifiers and one for its class identifier. Both functions derive the key
 * names through KeyNames, so unregistering deletes the very keys that registering wrote.
 */
#include "platform/atl/class_registration.h"

#include "platform/registry/registry.h"

namespace {

// The order of the members matters, because they are initialised as declared: progId is built from
// independentProgId, and classKey from clsid. Product "Lib", name "Doc" and version "1" give
// "Lib.Doc" and "Lib.Doc.1".
struct KeyNames {
    explicit KeyNames(const ClassRegistration& registration)
        : independentProgId(std::u16string(registration.product).append(u".").append(registration.name)),
          progId((independentProgId + u'.').append(registration.version)),
          clsid(StringFromGUID(registration.clsid)),
          classKey(u"CLSID\\" + clsid) {}

    std::u16string independentProgId;
    std::u16string progId;
    std::u16string clsid;
    std::u16string classKey;
};

}  // namespace

HRESULT RegisterClass(const ClassRegistration& registration, std::u16string_view modulePath) {
    return UpdateRegistry(HKEY_CLASSES_ROOT, [&](RegistryKey& classes) {
        const KeyNames names(registration);
        const std::u16string description = std::u16string(registration.name) + u" Class";
        // The rows hold views, so names and description must stay alive until the loop below is
        // done.
        const struct {
            std::u16string_view key, subKey, text;
        } defaultValues[] = {
            {names.progId, u"", description},
            {names.progId, u"CLSID", names.clsid},
            {names.independentProgId, u"", description},
            {names.independentProgId, u"CLSID", names.clsid},
            {names.independentProgId, u"CurVer", names.progId},
            {names.classKey, u"", description},
            {names.classKey, u"ProgID", names.progId},
            {names.classKey, u"VersionIndependentProgID", names.independentProgId},
            {names.classKey, u"InprocServer32", modulePath},
        };

        // This comes before any write, so that subkeys of an earlier registration, such as a
        // TypeLib that the class has since lost, do not survive. The program identifiers' keys are
        // not deleted but written over.
        classes.DeleteTree(names.classKey);
        for (const auto& [key, subKey, text] : defaultValues)
            classes.CreateKey(key).CreateKey(subKey).SetText(u"", text);

        RegistryKey& classKey = classes.CreateKey(names.classKey);
        // The threading model is a named value beside the module path, which the loop has stored
        // as the default value of the same key.
        classKey.CreateKey(u"InprocServer32")
            .SetText(u"ThreadingModel",
                     registration.threadingModel == ThreadingModel::Both ? u"Both" : u"Apartment");
        if (registration.programmable) classKey.CreateKey(u"Programmable");
        if (registration.typeLibrary != GUID_NULL) {
            classKey.CreateKey(u"TypeLib").SetText(u"", StringFromGUID(registration.typeLibrary));
        }
    });
}

HRESULT UnregisterClass(const ClassRegistration& registration) {
    return UpdateRegistry(HKEY_CLASSES_ROOT, [&](RegistryKey& classes) {
        const KeyNames names(registration);
        for (const auto* key : {&names.progId, &names.independentProgId, &names.classKey})
            classes.DeleteTree(*key);
    });
}
