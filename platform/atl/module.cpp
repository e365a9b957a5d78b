/*
 * Keeps the module's object map through its life: class factories are created on request, cached
 * in their rows and released when the module detaches. Registration walks the same map and then
 * turns to the type library in the module's own file.
 */
#include "platform/atl/module.h"

#include <algorithm>
#include <climits>

#include "platform/atl/dispatch_impl.h"

void CComModule::Init(HMODULE module) {
    m_module = module;
    m_resourceModule = module;
}

void CComModule::Term() {
    for (ObjectMapEntry& row : m_objectMap) {
        // The row is emptied before the release, so it never points at a factory that is gone.
        if (IClassFactory* factory = std::exchange(row.classFactory, nullptr)) factory->Release();
    }
    RunObjectMains(false);
    // Type information goes last, so that it is still loaded while the classes shut down.
    TypeInfoHolder::ReleaseAll();
}

// Term calls this with false whether or not StartClasses has run, so an objectMain must cope with
// a shut-down without a start.
void CComModule::RunObjectMains(bool starting) {
    for (const ObjectMapEntry& row : m_objectMap) {
        if (row.objectMain) row.objectMain(starting);
    }
}

HRESULT CComModule::GetClassObject(const CLSID& clsid, const IID& iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    // Every object is made through here: the first field tells nearly every class from another.
    const auto row = std::ranges::find_if(m_objectMap, [&](const ObjectMapEntry& entry) {
        return entry.registration.clsid.Data1 == clsid.Data1 && entry.registration.clsid == clsid;
    });
    if (row == m_objectMap.end()) return CLASS_E_CLASSNOTAVAILABLE;

    std::unique_lock guard(m_objectMapLock);
    // Under the lock, threads that ask at once share one factory. Detach leaves its single
    // reference to the row; if memory has run out, the row stays null and the next request tries
    // again.
    if (!row->classFactory) row->classFactory = CreateClassFactory(row->createInstance).Detach();
    IClassFactory* factory = row->classFactory;
    guard.unlock();
    return factory ? factory->QueryInterface(iid, object) : E_OUTOFMEMORY;
}

HRESULT CComModule::RegisterServer() {
    char16_t path[PATH_MAX];
    if (GetModuleFileName(m_module, path, PATH_MAX) == 0) return E_FAIL;
    for (const ObjectMapEntry& row : m_objectMap) {
        if (const HRESULT status = RegisterClass(row.registration, path); FAILED(status)) return status;
    }
    if (m_typeLibrary == GUID_NULL) return S_OK;

    CComPtr<ITypeLib> library;
    const HRESULT status = LoadTypeLib(path, library.Out());
    return FAILED(status) ? status : RegisterTypeLib(library, path);
}

HRESULT CComModule::UnregisterServer() {
    for (const ObjectMapEntry& row : m_objectMap) UnregisterClass(row.registration);

    char16_t path[PATH_MAX];
    CComPtr<ITypeLib> library;
    const TLIBATTR* carried = nullptr;
    // The version and locale come from the library in the file, as the module itself knows only
    // the identifier. If a step fails, the library's registration stays.
    if (m_typeLibrary != GUID_NULL && GetModuleFileName(m_module, path, PATH_MAX) != 0 &&
        SUCCEEDED(LoadTypeLib(path, library.Out())) && SUCCEEDED(library->GetLibAttr(&carried))) {
        UnRegisterTypeLib(m_typeLibrary, carried->wMajorVerNum, carried->wMinorVerNum, carried->lcid);
    }
    return S_OK;
}
