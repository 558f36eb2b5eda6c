#include "viewer/core/tag_line.h"

#include "shell/kv.h"

namespace ivel {

namespace {
constexpr std::string_view kKeyValueSeparator = "=";
}

TagLineParts SplitTagLine(std::string_view line) {
    const SplitParts parts = SplitTextParts(line, kKeyValueSeparator);
    return {parts.left, parts.right};
}

}  // namespace ivel
