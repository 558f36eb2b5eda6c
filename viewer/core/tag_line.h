#pragma once
// A tag line ("Label = Text") split again into the grid's key and value: at the first "=",
// both parts trimmed; a line without "=" has an empty key and the whole line as its value.
// A value may itself hold "=": only the first one separates.
#include <QString>
#include <string>
#include <utility>

namespace ivel {

struct TagLineParts {
    std::string key;
    std::string value;
};

TagLineParts SplitTagLine(const std::string& line);

struct TagLineDisplayParts {
    QString key;
    QString value;
};

// The line is turned into display text as a whole (so its key and value are read in the same
// encoding) and then split like SplitTagLine.
TagLineDisplayParts SplitTagLineForDisplay(const std::string& line);

}  // namespace ivel
