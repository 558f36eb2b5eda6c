#pragma once
// The reader's 8-bit texts as QStrings for the window: the display texts of
// viewer/core/display_text.h (UTF-8 when valid, else Windows-1252) and tag lines split for
// the grid. Kept apart from the core so that ivel-dump links no Qt.
#include <QString>
#include <string>
#include <string_view>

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

// The line is turned into display text as a whole (so its key and value are read in the same
// encoding) and then split like SplitTagLine.
TagLineDisplayParts SplitTagLineForDisplay(std::string_view line);

}  // namespace ivel
