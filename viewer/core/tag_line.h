#pragma once
// A tag line ("Label = Text") split again into the grid's key and value: at the first "=",
// both parts trimmed; a line without "=" has an empty key and the whole line as its value.
// A value may itself hold "=": only the first one separates.
#include <string>
#include <utility>

namespace ivel {

struct TagLineParts {
    std::string key;
    std::string value;
};

TagLineParts SplitTagLine(const std::string& line);

}  // namespace ivel
