#pragma once
// The reader's 8-bit texts as QStrings for the window: the display texts of
// viewer/core/display_text.h (UTF-8 when valid, else Windows-1252) and the grid's columns of
// a list line. Kept apart from the core so that ivel-dump links no Qt.
#include <QString>
#include <string_view>

#include "viewer/core/tag_line.h"

namespace ivel {

// Windows-1252 decoding; the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the C1 control characters of the same number.
QString FromWindows1252(std::string_view bytes);

// Valid UTF-8 as such (a leading byte-order mark kept), anything else as Windows-1252.
QString DisplayText(std::string_view bytes);

struct TagLineDisplayParts {
    QString key;
    QString value;
};

// The grid's two columns of a line (ShownColumnsOf) as display texts; a value of binary data in
// base64 as BinaryValueText names it.
TagLineDisplayParts ShownParts(const TagLine& line);

}  // namespace ivel
