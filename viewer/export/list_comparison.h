#pragma once
// Two files' lists side by side: the summary and every tab's list of one file against the
// same list of another, line by line. Lines are paired by their label (the nth line of a
// label with the nth of the same label in the other file; a free text with the other file's
// free text); a pair is the same when its lines are the same bytes. The comparison keeps
// every line, the same ones too, in the order the viewer shows them: the first file's order,
// with each line found only in the second file after the one before it there.
#include <optional>
#include <string>
#include <vector>

#include "viewer/core/tag_line.h"

namespace ivel {

class SortedTextList;
class ViewerDocument;

// One line of one file, owned: a comparison outlives the documents it was made from.
struct OwnedLine {
    std::string line;
    size_t labelLength = TagLine::kFreeText;

    TagLine Tag() const { return TagLine(line, labelLength); }
};

enum class LineDifference { Same, Changed, OnlyInFirst, OnlyInSecond };

struct ComparedLine {
    LineDifference difference = LineDifference::Same;
    std::optional<OwnedLine> first;   // none when the line is only in the second file
    std::optional<OwnedLine> second;  // none when the line is only in the first file
};

struct ListComparison {
    std::string caption;  // "Summary", or the tab's caption
    std::vector<ComparedLine> lines;

    bool AnyDifference() const;
};

// The caption of the summary's comparison, which comes before the tabs'.
inline constexpr char kSummaryCaption[] = "Summary";

// The summary's rows as "caption = value" lines, every row, as the dump prints them.
std::vector<OwnedLine> SummaryLines(const ViewerDocument& document);

std::vector<ComparedLine> CompareLines(const std::vector<OwnedLine>& first, const std::vector<OwnedLine>& second);
std::vector<OwnedLine> OwnedLines(const SortedTextList& list);

// The summary, then each tab's list in the tabs' order.
std::vector<ListComparison> CompareDocuments(const ViewerDocument& first, const ViewerDocument& second);

bool AnyDifference(const std::vector<ListComparison>& lists);

}  // namespace ivel
