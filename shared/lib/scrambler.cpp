#include "shared/lib/scrambler.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "platform/registry/registry.h"
#include "shared/lib/secrettext.h"

namespace {

// Everything in this group is part of the file format.
constexpr char kMarker = '#';
constexpr char kFirstDigit = '?';
constexpr int kDigitBits = 6;
constexpr uint32_t kDigitMask = (1 << kDigitBits) - 1;
constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupDigits = 4;
constexpr uint8_t kBuiltInKey[] = {
    0xB1, 0xDD, 0xB3, 0x22, 0x3C, 0xE9, 0x7D, 0xC5, 0xAA, 0x56, 0x16, 0x1A, 0x17, 0x06, 0xC3, 0x97,
    0x24, 0xE0, 0xAA, 0x66, 0x9A, 0xFB, 0xC6, 0x20, 0x07, 0x78, 0xE8, 0x4C, 0xFA, 0xB4, 0x2E, 0x6B,
};

constexpr size_t kMaxLength = 0xFFFFFF;

// What a caller must allow beyond the size of the result.
constexpr size_t kSlack = 3;

// The older forms run through the key table forwards (A), the marked form backwards (B).
enum class KeyVariant { A, B };

// Empty when the setting cannot be read or is no key table. Falling back on the built-in table then would
// quietly write and read other passwords than the setting asks for. Throws std::bad_alloc when memory has
// run out.
std::vector<uint8_t> LoadKey() {
    std::shared_ptr<const RegistryKey> machine;
    if (const HRESULT status = ReadRegistry(HKEY_LOCAL_MACHINE, machine); FAILED(status)) {
        if (status == E_OUTOFMEMORY) throw std::bad_alloc();
        return {};
    }
    if (const RegistryKey* product = machine->OpenKey(kScramblerKeyPath)) {
        const auto setting = product->Values().find(kScramblerKeyValue);
        if (setting != product->Values().end()) {
            return setting->second.type == REG_BINARY ? setting->second.bytes : std::vector<uint8_t>();
        }
    }
    return {std::begin(kBuiltInKey), std::end(kBuiltInKey)};
}

// Scrambles, and undoes it. False without a key table.
bool CombineWithKey(std::string& bytes, KeyVariant variant) {
    std::vector<uint8_t> key = LoadKey();
    if (key.empty()) return false;
    if (variant == KeyVariant::B) std::ranges::reverse(key);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(bytes[i] ^ key[i % key.size()]);
    return true;
}

constexpr size_t ArmourSize(size_t length) {
    return kGroupDigits * (1 + (length + kGroupBytes - 1) / kGroupBytes);
}

constexpr bool IsDigit(char c) { return uint32_t(c - kFirstDigit) <= kDigitMask; }

void AppendGroup(std::string& text, uint32_t group) {
    for (int shift = 3 * kDigitBits; shift >= 0; shift -= kDigitBits) {
        text += char(kFirstDigit + (group >> shift & kDigitMask));
    }
}

uint32_t ReadGroup(std::string_view text) {
    uint32_t group = 0;
    for (const char digit : text.substr(0, kGroupDigits)) group = group << kDigitBits | (digit - kFirstDigit);
    return group;
}

std::string Armour(std::string_view bytes) {
    std::string text;
    AppendGroup(text, uint32_t(bytes.size()));
    for (size_t start = 0; start < bytes.size(); start += kGroupBytes) {
        uint32_t group = 0;
        for (size_t i = start; i < start + kGroupBytes; ++i)
            group = group << 8 | (i < bytes.size() ? uint8_t(bytes[i]) : 0);
        AppendGroup(text, group);
    }
    return text;
}

// None when the text is not valid armour.
std::optional<std::string> Dearmour(std::string_view text) {
    if (text.size() < kGroupDigits || !std::ranges::all_of(text, IsDigit)) return std::nullopt;
    const size_t length = ReadGroup(text);
    if (text.size() != ArmourSize(length)) return std::nullopt;

    std::string bytes;
    for (size_t start = kGroupDigits; start < text.size(); start += kGroupDigits) {
        const uint32_t group = ReadGroup(text.substr(start));
        bytes += {char(group >> 16), char(group >> 8), char(group)};
    }
    bytes.resize(length);
    return bytes;
}

struct Outcome {
    bool succeeded = false;
    size_t size = 0;  // of the result, or the capacity that is needed
};

Outcome Scramble(std::string_view plain, std::span<char> buffer) {
    if (plain.empty()) {
        if (!buffer.empty()) buffer[0] = 0;
        return {true, 0};
    }
    if (plain.size() > kMaxLength) return {};
    const size_t needed = sizeof kMarker + ArmourSize(plain.size()) + kSlack;
    if (buffer.size() < needed) return {false, needed};

    std::string bytes(plain);
    const WipedAtExit wipeBytes(bytes);
    if (!CombineWithKey(bytes, KeyVariant::B)) return {};
    return {true, (kMarker + Armour(bytes)).copy(buffer.data(), buffer.size())};
}

Outcome Unscramble(std::string_view text, std::span<char> buffer) {
    if (text.empty()) return {true, 0};
    const bool isMarked = text.starts_with(kMarker);
    const std::optional<std::string> armoured = Dearmour(isMarked ? text.substr(1) : text);
    const size_t needed = armoured ? armoured->size() + kSlack : text.size();
    if (buffer.size() < needed) return {false, needed};

    std::string bytes = armoured.value_or(std::string(text));
    const WipedAtExit wipeBytes(bytes);
    if (!CombineWithKey(bytes, armoured && isMarked ? KeyVariant::B : KeyVariant::A)) return {};
    return {true, bytes.copy(buffer.data(), buffer.size())};
}

bool Run(Outcome (*operation)(std::string_view, std::span<char>), const char* input, size_t length,
         char* buffer, size_t& capacity, HRESULT* failure) {
    Outcome outcome;
    const HRESULT status = CatchOutOfMemory([&] {
        if (input || length == 0) outcome = operation({input, length}, {buffer, buffer ? capacity : 0});
        return S_OK;
    });
    capacity = outcome.size;
    if (failure && !outcome.succeeded) *failure = FAILED(status) ? status : E_FAIL;
    return outcome.succeeded;
}

}  // namespace

bool ScrambleText(const char* bytes, size_t length, char* buffer, size_t& capacity, HRESULT* failure) {
    return Run(Scramble, bytes, length, buffer, capacity, failure);
}

bool UnscrambleText(const char* text, size_t length, char* buffer, size_t& capacity, HRESULT* failure) {
    return Run(Unscramble, text, length, buffer, capacity, failure);
}
