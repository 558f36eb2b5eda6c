#pragma once
// Colour values are kept as 24-bit numbers with red in the low byte (0x00BBGGRR).
#include <QColor>
#include <cstdint>

namespace ivel {

inline QColor ColorFromBGR(uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

// The accent colour of the metadata area, the title strip and the About box texts.
inline constexpr uint32_t kAccentColor = 1031615;  // 0x0FBDBF: red 191, green 189, blue 15

}  // namespace ivel
