// A serialisation context of which one operation, or one call, fails. A test that includes this links
// hostkit.
#pragma once

#include <memory>

#include "platform/host/xml_context.h"
#include "tests/support/call_failure.h"

// One value for each method that FailingContext overrides, so that a test can name the one to
// fail.
enum class ContextOperation {
    GetObjectId,
    GetObjectById,
    RegisterObject,
    GetFlags,
    GetObjectFactory,
    GetContentId,
    GetObjectByContentId,
    RegisterContent,
    GetCurrentVersion,
    SetCurrentVersion,
};

// MakeObject<FailingContext>(ContextOperation::GetFlags, E_FAIL, pxcShareContent). The operation that fails
// does nothing else: its out argument is left as it was.
class FailingContext final : public XmlContext {
public:
    // Leaves m_calls null, which makes Fails compare operations: every call of the chosen one
    // fails, not just the first.
    FailingContext(ContextOperation operation, HRESULT status, int32_t flags = 0,
                   IPersistXmlObjectFactory* factory = nullptr)
        : XmlContext(flags, factory), m_operation(operation), m_status(status) {}
    // The call that `calls` picks fails, whatever its operation.
    FailingContext(std::shared_ptr<CallFailure> calls, int32_t flags)
        : XmlContext(flags), m_status(calls->Status()), m_calls(std::move(calls)) {}

    // How often the operation has been called.
    int Failures() const { return m_failures; }

    // This and the overrides below ask Fails exactly once, before anything else. Asking has side
    // effects, since it advances the shared count and the tally of failures, so a second query in
    // one method would shift which call fails.
    HRESULT GetObjectId(ISPersistXml* object, int32_t* id) override {
        return Fails(ContextOperation::GetObjectId) ? m_status : XmlContext::GetObjectId(object, id);
    }
    HRESULT GetObjectById(int32_t id, IUnknown** object) override {
        return Fails(ContextOperation::GetObjectById) ? m_status : XmlContext::GetObjectById(id, object);
    }
    HRESULT RegisterObject(int32_t id, ISPersistXml* object) override {
        return Fails(ContextOperation::RegisterObject) ? m_status : XmlContext::RegisterObject(id, object);
    }
    HRESULT GetFlags(int32_t* flags) override {
        return Fails(ContextOperation::GetFlags) ? m_status : XmlContext::GetFlags(flags);
    }
    HRESULT GetObjectFactory(IPersistXmlObjectFactory** factory) override {
        return Fails(ContextOperation::GetObjectFactory) ? m_status : XmlContext::GetObjectFactory(factory);
    }
    HRESULT GetContentId(ISPersistXml* object, int32_t* id) override {
        return Fails(ContextOperation::GetContentId) ? m_status : XmlContext::GetContentId(object, id);
    }
    HRESULT GetObjectByContentId(int32_t id, IUnknown** object) override {
        return Fails(ContextOperation::GetObjectByContentId) ? m_status
                                                             : XmlContext::GetObjectByContentId(id, object);
    }
    HRESULT RegisterContent(int32_t id, ISPersistXml* object) override {
        return Fails(ContextOperation::RegisterContent) ? m_status : XmlContext::RegisterContent(id, object);
    }
    HRESULT GetCurrentVersion(BSTR* version) override {
        return Fails(ContextOperation::GetCurrentVersion) ? m_status : XmlContext::GetCurrentVersion(version);
    }
    HRESULT SetCurrentVersion(BSTR version) override {
        return Fails(ContextOperation::SetCurrentVersion) ? m_status : XmlContext::SetCurrentVersion(version);
    }

private:
    // Decides whether the current call fails, and tallies it if so. With m_calls the operation is
    // ignored: for number 2, the calls GetFlags, GetFlags, GetObjectId fail at GetObjectId.
    bool Fails(ContextOperation operation) {
        if (m_calls ? !m_calls->Strikes() : operation != m_operation) return false;
        ++m_failures;
        return true;
    }

    // Not consulted when m_calls is set.
    ContextOperation m_operation{};
    // Declared before m_calls because members are initialised in this order: the second
    // constructor reads the status from `calls` before moving it away.
    HRESULT m_status;
    // Shared, so that other fakes holding the same object can count in one sequence with this
    // context.
    std::shared_ptr<CallFailure> m_calls;
    // Reaches at most 1 with m_calls, since a countdown strikes once.
    int m_failures = 0;
};
