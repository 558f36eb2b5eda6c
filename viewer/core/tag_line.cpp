#include "viewer/core/tag_line.h"

namespace ivel {

namespace {

constexpr char kKeyValueSeparator = '=';

// Without the blanks and control bytes (every byte up to 32) at either end.
std::string_view TrimmedOfControls(std::string_view text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
    return text.substr(first, last - first);
}

}  // namespace

TagLineParts SplitTagLine(std::string_view line) {
    const size_t at = line.find(kKeyValueSeparator);
    if (at == std::string_view::npos) return {{}, TrimmedOfControls(line)};
    return {TrimmedOfControls(line.substr(0, at)), TrimmedOfControls(line.substr(at + 1))};
}

}  // namespace ivel
