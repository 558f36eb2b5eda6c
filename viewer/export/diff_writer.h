#pragma once
// The differences of two files' lists as ivel-dump --diff prints them. Only the lines that
// differ are written, grouped by list, in the order the viewer shows them.
//
// Text: nothing at all when no line differs; otherwise "--- FIRST" and "+++ SECOND", then, for
// each list with a difference, its caption in brackets and its lines as the dump prints them,
// a line of the first file after "-", one of the second after "+" (a changed line gives both).
//
// JSON: one object with "files" ([FIRST, SECOND]) and a member a list ("summary", "exif", ...,
// the captions in lower case), each an array of objects {"label", "first", "second"} holding
// the grid's two columns; "first" or "second" is left out where that file has no such line. A
// comment, which is no pair, has an empty label and its text as the value.
#include <string>
#include <vector>

#include "viewer/export/list_comparison.h"

namespace ivel::dump {

void AppendDiffText(std::string& out, const std::string& firstPath, const std::string& secondPath,
                    const std::vector<ListComparison>& lists);

void AppendDiffJson(std::string& out, const std::string& firstPath, const std::string& secondPath,
                    const std::vector<ListComparison>& lists);

}  // namespace ivel::dump
