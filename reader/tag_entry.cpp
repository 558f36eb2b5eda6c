#include "reader/tag_entry.h"

#include <array>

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
    out.reserve(out.size() + entry.Label.size() + 3 + entry.Text.size());
    out.append(entry.Label).append(" = ").append(entry.Text);
}

int BytesPerFormat(int type) {
    if (type < 0 || type >= static_cast<int>(kBytesPerFormat.size())) return 0;
    return kBytesPerFormat[static_cast<size_t>(type)];
}

}  // namespace ivel
