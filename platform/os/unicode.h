// Wide (UTF-16) text: conversion from and to the UTF-8 of files and paths, and comparison without case.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/os/export.h"

// What is not well-formed (a stray byte, half a surrogate pair) becomes U+FFFD.
PLATFORM_API std::string ToUtf8(std::u16string_view text);
PLATFORM_API std::u16string ToUtf16(std::string_view text);

// A zero-terminated text as a view; null is the empty text.
constexpr std::u16string_view TextView(const char16_t* text) { return text ? text : u""; }

// Case is folded as the C locale does it: the letters A to Z only.
constexpr char16_t FoldCase(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

constexpr bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b) {
    return std::ranges::equal(a, b, {}, FoldCase, FoldCase);
}

struct LessIgnoreCase {
    using is_transparent = void;
    constexpr bool operator()(std::u16string_view a, std::u16string_view b) const {
        return std::ranges::lexicographical_compare(a, b, {}, FoldCase, FoldCase);
    }
};

// Copies as much of the text as fits before a terminator; returns the number of characters copied.
constexpr size_t CopyTruncated(std::u16string_view text, char16_t* buffer, size_t capacity) {
    if (!buffer || capacity == 0) return 0;
    const size_t copied = text.copy(buffer, capacity - 1);
    buffer[copied] = 0;
    return copied;
}
