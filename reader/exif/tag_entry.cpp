#include "reader/exif/tag_entry.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ivel {

namespace {
// Indexed by TIFF field type: none, BYTE, ASCII, SHORT, LONG, RATIONAL, SBYTE, UNDEFINED,
// SSHORT, SLONG, SRATIONAL, FLOAT, DOUBLE.
constexpr std::array<int, 13> kBytesPerFormat = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
}  // namespace

std::string TagLineOf(const TTagEntry& entry) {
    std::string line;
    AppendTagLine(line, entry);
    return line;
}

void AppendTagLine(std::string& out, const TTagEntry& entry) {
    // Every entry of every list passes here: the line is sized once and its parts copied in.
    static constexpr std::string_view kSeparator = " = ";
    const size_t at = out.size();
    out.resize(at + entry.Label.size() + kSeparator.size() + entry.Text.size());
    char* to = out.data() + at;
    to = std::copy(entry.Label.begin(), entry.Label.end(), to);
    to = std::copy(kSeparator.begin(), kSeparator.end(), to);
    std::copy(entry.Text.begin(), entry.Text.end(), to);
}

int BytesPerFormat(TFieldType type) {
    if (type == kUtf8) return 1;
    if (static_cast<size_t>(type) >= kBytesPerFormat.size()) return 0;
    return kBytesPerFormat[type];
}

}  // namespace ivel
