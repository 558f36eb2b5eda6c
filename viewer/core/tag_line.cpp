#include "viewer/core/tag_line.h"

#include "shell/kv.h"

namespace ivel {

namespace {
const std::string kKeyValueSeparator = "=";
}

TagLineParts SplitTagLine(const std::string& line) {
    return {SplitText(line, kKeyValueSeparator, true), SplitText(line, kKeyValueSeparator, false)};
}

}  // namespace ivel
