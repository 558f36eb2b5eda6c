#pragma once
// Small text routines shared by the viewer and the shell. No Qt, no state.
#include <cstdint>
#include <string>
#include <string_view>

namespace ivel {

// Six hexadecimal digits red, green, blue -> 0x00BBGGRR. Throws std::invalid_argument with
// the message "'$xx' is not a valid integer value" when a group is empty or not hexadecimal.
uint32_t HexToColor(const std::string& text);

// The trimmed part of text before (left) or after the first separator.
std::string SplitText(const std::string& text, const std::string& separator, bool left);
// Both parts viewed where they lie in text, the one before the separator first; the text is
// searched once.
struct SplitParts {
    std::string_view left;
    std::string_view right;
};
SplitParts SplitTextParts(std::string_view text, std::string_view separator);

// Extends text with copies of padString up to width; never shortens. An empty padString
// returns the text unchanged.
std::string PadText(const std::string& text, const std::string& padString, int width, bool padLeft);

// The desktop taskbar: where the desktop has no such window these do nothing.
void EnableTaskbar(bool enable);
void ShowTaskbar(bool show);

}  // namespace ivel
