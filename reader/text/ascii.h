#pragma once
// ASCII letters in either case, whatever the locale: the names, keywords and extensions the
// reader compares are ASCII by their definitions, and a byte above 127 of a file's text stays
// as it is.
#include <cstddef>
#include <string_view>

namespace ivel {

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The two texts are the same but for the case of their ASCII letters.
constexpr bool SameAsciiIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

}  // namespace ivel
