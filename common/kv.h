#pragma once
// Small routines without state, shared by the shell and the viewer's widgets. No Qt.
#include <cstdint>
#include <string>

namespace ivel {

// Six hexadecimal digits red, green, blue -> 0x00BBGGRR. Throws std::invalid_argument with
// the message "'$xx' is not a valid integer value" when a group is empty or not hexadecimal.
uint32_t HexToColor(const std::string& text);

// The desktop taskbar: where the desktop has no such window these do nothing.
void EnableTaskbar(bool enable);
void ShowTaskbar(bool show);

}  // namespace ivel
