#include "viewer/core/tag_line.h"

#include "shell/kv.h"

namespace ivel {

namespace {
constexpr std::string_view kKeyValueSeparator = "=";
}

TagLineParts SplitTagLine(std::string_view line) {
    return {SplitTextView(line, kKeyValueSeparator, true), SplitTextView(line, kKeyValueSeparator, false)};
}

}  // namespace ivel
