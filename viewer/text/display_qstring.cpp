#include "viewer/text/display_qstring.h"

#include "viewer/core/binary_value.h"
#include "viewer/core/display_text.h"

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

TagLineDisplayParts ShownParts(const TagLine& line) {
    const ShownColumns columns = ShownColumnsOf(line);
    // A part of a valid line is valid itself, and DisplayText reads it as UTF-8.
    const auto shown = [&columns](std::string_view part) {
        return columns.utf8 ? DisplayText(part) : FromWindows1252(part);
    };
    // Binary data in base64 is named by what it holds, a text of ASCII.
    const std::string binary = line.IsPair() ? BinaryValueText(columns.second) : std::string();
    return {shown(columns.first), binary.empty() ? shown(columns.second) : QString::fromLatin1(binary)};
}

}  // namespace ivel
