#include "common/kv.h"

#include <stdexcept>

namespace ivel {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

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
    return HexGroup(text, 0) + HexGroup(text, 2) * 256 + HexGroup(text, 4) * 65536;
}

// Linux desktops have no window of the Windows taskbar class; the full-screen picture
// viewer covers the panel on its own.
void EnableTaskbar(bool) {}
void ShowTaskbar(bool) {}

}  // namespace ivel
