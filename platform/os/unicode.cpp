#include "platform/os/unicode.h"

#include "platform/os/code_points.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Result, class Text>
Result Transcode(Text text) {
    Result result;
    result.reserve(text.size());
    while (!text.empty()) {
        const char32_t c = TakeCharacter(text);
        AppendCharacter(c == kNoCharacter || IsSurrogate(c) ? kReplacement : c, result);
    }
    return result;
}

}  // namespace

std::string ToUtf8(std::u16string_view text) { return Transcode<std::string>(text); }

std::u16string ToUtf16(std::string_view text) { return Transcode<std::u16string>(text); }
