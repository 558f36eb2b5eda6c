/*
 * Helpers for colours, splitting and padding that work on bytes, so a character of several bytes
 * counts more than once towards a padding width. SplitText is a copying front for SplitTextParts,
 * whose views stay valid only as long as the text they were cut from.
 */
#include "shell/kv.h"

#include <stdexcept>

#include "reader/render.h"

namespace ivel {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A single trailing digit is accepted as a group; a start past the end gives an empty group and
// throws.
uint32_t HexGroup(const std::string& text, size_t from) {
    const std::string group = from < text.size() ? text.substr(from, 2) : std::string();
    if (group.empty()) throw std::invalid_argument("'$' is not a valid integer value");
    uint32_t value = 0;
    for (char c : group) {
        const int digit = HexDigit(c);
        if (digit < 0) throw std::invalid_argument("'$" + group + "' is not a valid integer value");
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return value & 0xFF;
}

}  // namespace

uint32_t HexToColor(const std::string& text) {
    // "FF8000" gives 255 + 128 * 256 + 0 = 0x000080FF. Digits after the sixth are ignored.
    return HexGroup(text, 0) + HexGroup(text, 2) * 256 + HexGroup(text, 4) * 65536;
}

std::string SplitText(const std::string& text, const std::string& separator, bool left) {
    const SplitParts parts = SplitTextParts(text, separator);
    return std::string(left ? parts.left : parts.right);
}

SplitParts SplitTextParts(std::string_view text, std::string_view separator) {
    const size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
    // Without a separator the whole text counts as the right part.
    if (at == std::string_view::npos) return {{}, TrimmedView(text)};
    return {TrimmedView(text.substr(0, at)), TrimmedView(text.substr(at + separator.size()))};
}

// The pad is added whole, so the result can exceed the width: "ab" padded with "xyz" to 4 is 5
// long.
std::string PadText(const std::string& text, const std::string& padString, int width, bool padLeft) {
    if (padString.empty()) return text;
    std::string fill;
    while (static_cast<int64_t>(fill.size() + text.size()) < width) fill += padString;
    return padLeft ? fill + text : text + fill;
}

// Linux desktops have no window of the Windows taskbar class; the full-screen picture
// viewer covers the panel on its own.
void EnableTaskbar(bool) {}
void ShowTaskbar(bool) {}

}  // namespace ivel
