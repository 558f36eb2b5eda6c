#pragma once
// A tag line ("Label = Text") split again into the grid's key and value: at the first "=",
// both parts trimmed; a line without "=" has an empty key and the whole line as its value.
// A value may itself hold "=": only the first one separates.
#include <string_view>

namespace ivel {

// Views of the line given: they are valid as long as it is.
struct TagLineParts {
    std::string_view key;
    std::string_view value;
};

TagLineParts SplitTagLine(std::string_view line);

}  // namespace ivel
