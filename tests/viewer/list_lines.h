#pragma once
// The texts of a list's lines, in order: "Label = Value" for a pair, a free text as it is.
#include <string>
#include <vector>

#include "viewer/core/sorted_text_list.h"

namespace ivel {

inline std::vector<std::string> LinesOf(const SortedTextList& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.emplace_back(list[i].Line());
    return lines;
}

}  // namespace ivel
