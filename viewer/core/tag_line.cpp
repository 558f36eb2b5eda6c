#include "viewer/core/tag_line.h"

#include "shell/kv.h"
#include "viewer/core/display_text.h"

namespace ivel {

namespace {
const std::string kKeyValueSeparator = "=";
}

TagLineParts SplitTagLine(const std::string& line) {
    return {SplitText(line, kKeyValueSeparator, true), SplitText(line, kKeyValueSeparator, false)};
}

TagLineDisplayParts SplitTagLineForDisplay(const std::string& line) {
    // In UTF-8 the separator and the trimmed blanks and control bytes are single bytes that
    // never occur inside a longer sequence, so splitting the UTF-8 form is safe.
    const QByteArray utf8 = DisplayText(line).toUtf8();
    const TagLineParts parts = SplitTagLine(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
    // Both parts are valid UTF-8; DisplayText reads them as such and keeps a byte-order mark.
    return {DisplayText(parts.key), DisplayText(parts.value)};
}

}  // namespace ivel
