#include "viewer/core/tag_line.h"

#include "reader/exif/render.h"
#include "viewer/core/display_text.h"

namespace ivel {

ShownColumns ShownColumnsOf(const TagLine& line) {
    // A line is valid UTF-8 exactly when both its parts are: the separator is ASCII, and a
    // sequence cut at a part's end is followed by it and so is invalid either way.
    const bool utf8 = IsValidUtf8(line.Line());
    if (!line.IsPair()) return {line.Line(), {}, utf8};
    return {TrimmedView(line.Label()), TrimmedView(line.Value()), utf8};
}

}  // namespace ivel
