// No memory that is given back holds a password in clear: the library wipes every copy that it makes. This
// program replaces the release of memory to look at each block before it goes, so it stands alone.

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/os/code_page.h"
#include "shared/lib/secrettext.h"
#include "tests/support/model.h"

namespace {

// Takes a logon object through setting, reading, cloning, comparing, saving, loading and
// overwriting its password, while the replaced operator delete searches blocks for that password
// just before freeing them. The fixture switches the search on and off, and hits add up in a
// shared atomic counter that must still be zero once the scenario's objects are gone.
constexpr OLECHAR kPassword[] = u"Correct horse, battery staple";

std::atomic<bool> watching = false;
std::atomic<int> clearCopies = 0;

bool Holds(const void* block, size_t size, std::string_view bytes) {
    return memmem(block, size, bytes.data(), bytes.size()) != nullptr;
}

// Counts a block once even if it holds both the ANSI and the wide form. The wide view leaves out
// the terminator, so 29 characters give 58 bytes and an unterminated copy is found too.
void Inspect(const void* block) {
    if (!block || !watching) return;
    static const std::string ansi = ToAnsi(kPassword);
    const std::string_view wide(reinterpret_cast<const char*>(kPassword), sizeof kPassword - sizeof(OLECHAR));
    const size_t size = malloc_usable_size(const_cast<void*>(block));
    if (Holds(block, size, ansi) || Holds(block, size, wide)) ++clearCopies;
}

}  // namespace

// Inspect needs blocks from malloc to ask for their usable size. Zero bytes become one because
// malloc(0) may return null, which would be thrown as bad_alloc.
void* operator new(size_t size) {
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void operator delete(void* memory) noexcept {
    Inspect(memory);
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept { operator delete(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { operator delete(memory); }

namespace {

// A password as a caller holds it.
struct Secret : CSecretBstr {
    explicit Secret(const OLECHAR* text) { Attach(SysAllocString(text)); }
};

class SecretsTest : public ModelTest {
protected:
    SecretsTest() { watching = true; }
    ~SecretsTest() override { watching = false; }
};

TEST_F(SecretsTest, APasswordLeavesNoClearCopyBehindWhenItIsUsedReplacedOrReleased) {
    {
        const auto logon = Create<coclass::RepositoryLogonInfo>();
        Require(logon->put_Password(Secret(kPassword).Get()));

        Secret read(nullptr);
        Require(logon->get_Password(read.Out()));
        EXPECT_EQ(read.View(), kPassword);

        CComPtr<IQORRepositoryLogonInfo> clone;
        Require(logon->Clone(VARIANT_TRUE, clone.Out()));
        VARIANT_BOOL equal = VARIANT_FALSE;
        Require(logon->Equals(clone, &equal));
        EXPECT_TRUE(equal);

        const auto root = ElementWith();
        Require(QueryAs<ISPersistXml>(logon)->Save(root, 1, MakeObject<XmlContext>(0)));
        const auto loaded = Create<coclass::RepositoryLogonInfo>();
        Require(QueryAs<ISPersistXml>(loaded)->Load(root, MakeObject<XmlContext>(0)));
        Require(loaded->Equals(logon, &equal));
        EXPECT_TRUE(equal);

        // The clone holds the watched password here, so this put forces the release of a replaced
        // copy.
        Require(clone->put_Password(Secret(u"another").Get()));
        Require(logon->CopyTo(clone, VARIANT_TRUE));
    }
    // Read after the inner block, so the releases made by its destructors count too.
    EXPECT_EQ(clearCopies, 0);
}

}  // namespace
