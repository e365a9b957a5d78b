// The value of a string property, and the equality of all strings in the model.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "platform/automation/bstr.h"

// Null or a text, which ends at its first zero character. The text never changes, and copies share it.
class CVZBstr {
public:
    CVZBstr() = default;
    // Throws std::bad_alloc when memory has run out.
    explicit CVZBstr(const OLECHAR* text);

    // A real automation string, or null; still owned by this value.
    BSTR Get() const { return m_string.get(); }
    operator BSTR() const { return Get(); }
    std::u16string_view View() const { return BstrView(Get()); }
    uint32_t Length() const { return SysStringLen(Get()); }

    // The body of a getter. An empty value is handed out as null.
    HRESULT CopyToBSTR(BSTR* out) const;
    // The body of a setter. A failure leaves the value as it was.
    HRESULT AssignBSTR(const OLECHAR* text);

    // The texts that are not null, joined; never null. Raises E_OUTOFMEMORY.
    template <class... Texts>
    static CComBSTR Concat(const OLECHAR* first, const Texts&... further) {
        return Join({first, further...});
    }

    // Null equals the empty text.
    static bool IsEqual(const OLECHAR* a, const OLECHAR* b, bool ignoreCase = false);

private:
    static CComBSTR Join(std::initializer_list<const OLECHAR*> texts);

    std::shared_ptr<OLECHAR> m_string;
};
