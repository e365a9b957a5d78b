#include "platform/os/language.h"

#include <cstdlib>

#include "platform/os/unicode.h"

namespace {

constexpr LANGID kEnglishUnitedStates = 0x409;

constexpr struct {
    LANGID id;
    std::u16string_view abbreviation;
} kLanguages[] = {
    {0x404, u"CHT"}, {0x407, u"DEU"}, {0x409, u"ENU"}, {0x40C, u"FRA"}, {0x410, u"ITA"},
    {0x411, u"JPN"}, {0x412, u"KOR"}, {0x413, u"NLD"}, {0x416, u"PTB"}, {0x41D, u"SVE"},
    {0x804, u"CHS"}, {0x807, u"DES"}, {0x809, u"ENG"}, {0xC0A, u"ESN"}, {0xC0C, u"FRC"},
};

}  // namespace

LANGID GetUserDefaultLangID() {
    const char* setting = std::getenv("LAMIDOR_LANGUAGE");
    if (!setting) return kEnglishUnitedStates;

    const auto fold = [](char c) { return FoldCase(char16_t(c)); };
    for (const auto& language : kLanguages) {
        if (std::ranges::equal(std::string_view(setting), language.abbreviation, {}, fold, FoldCase)) {
            return language.id;
        }
    }
    char* end = nullptr;
    const auto number = std::strtoull(setting, &end, 0);
    return *end == 0 && number > 0 && number <= UINT16_MAX ? LANGID(number) : kEnglishUnitedStates;
}

std::u16string_view GetAbbreviatedLanguageName(LANGID language) {
    if (language == LANG_USER_DEFAULT) language = GetUserDefaultLangID();
    for (const auto& known : kLanguages) {
        if (known.id == language) return known.abbreviation;
    }
    return {};
}
