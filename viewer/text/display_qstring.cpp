#include "viewer/text/display_qstring.h"

#include "viewer/core/display_text.h"
#include "viewer/core/tag_line.h"

namespace ivel {

namespace {

// QString::fromUtf16 would take a leading byte-order mark for a mark and drop it; a comment that
// begins with one must keep it like every other character.
QString FromUtf16(const std::u16string& text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString FromWindows1252(std::string_view bytes) { return FromUtf16(Windows1252ToUtf16(bytes)); }

QString DisplayText(std::string_view bytes) { return FromUtf16(DisplayUtf16(bytes)); }

TagLineDisplayParts SplitTagLineForDisplay(std::string_view line) {
    // In UTF-8 the separator and the trimmed blanks and control bytes are single bytes that
    // never occur inside a longer sequence, so splitting the UTF-8 form is safe.
    std::string utf8;
    AppendDisplayUtf8(utf8, line);
    const TagLineParts parts = SplitTagLine(utf8);
    // Both parts are valid UTF-8; DisplayText reads them as such and keeps a byte-order mark.
    return {DisplayText(parts.key), DisplayText(parts.value)};
}

}  // namespace ivel
