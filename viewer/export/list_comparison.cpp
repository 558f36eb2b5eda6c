/*
 * Pairs the lines of two documents and tells which differ. CompareDocuments turns the summary and
 * every tab's list into OwnedLine vectors; CompareLines gives each line a key through KeysOf,
 * looks up the first file's keys among the second's and merges both sides into one sequence. That
 * sequence keeps the first file's order, with the second file's own lines fitted in between. The
 * results hold copies of the lines, so they do not depend on the documents.
 */
#include "viewer/export/list_comparison.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "viewer/core/summary.h"
#include "viewer/core/viewer_document.h"

namespace ivel {

namespace {

// A line's key for pairing: its label and which of that label's lines it is. A free text's
// label is its whole text, so free texts are paired with each other by place instead.
struct PairingKey {
    bool freeText;
    std::string_view label;
    int occurrence;

    auto operator<=>(const PairingKey&) const = default;
};

std::vector<PairingKey> KeysOf(const std::vector<OwnedLine>& lines) {
    std::map<std::pair<bool, std::string_view>, int> seen;
    std::vector<PairingKey> keys;
    keys.reserve(lines.size());
    for (const OwnedLine& line : lines) {
        const TagLine tag = line.Tag();
        const bool freeText = !tag.IsPair();
        const std::string_view label = freeText ? std::string_view() : tag.Label();
        // The counter starts at 0 for a new label, so labels A, B, A get the occurrences 0, 0, 1
        // and no two keys of a list are equal. The keys hold views of the lines' text, so the
        // lines must outlive them.
        keys.push_back({freeText, label, seen[{freeText, label}]++});
    }
    return keys;
}

ComparedLine Paired(const OwnedLine& first, const OwnedLine& second) {
    const LineDifference difference = first.line == second.line ? LineDifference::Same : LineDifference::Changed;
    return {difference, first, second};
}

}  // namespace

bool ListComparison::AnyDifference() const {
    return std::any_of(lines.begin(), lines.end(),
                       [](const ComparedLine& line) { return line.difference != LineDifference::Same; });
}

bool AnyDifference(const std::vector<ListComparison>& lists) {
    return std::any_of(lists.begin(), lists.end(), [](const ListComparison& list) { return list.AnyDifference(); });
}

std::vector<OwnedLine> SummaryLines(const ViewerDocument& document) {
    std::vector<OwnedLine> lines;
    const auto& rows = SummaryRows();
    for (size_t row = 0; row < rows.size(); ++row) {
        const std::string caption = rows[row].caption;
        // The caption's length is stored as the label's length, so the end of the label is known
        // without searching the line for the separator.
        lines.push_back({caption + std::string(kTagLineSeparator) + document.Summary()[row], caption.size()});
    }
    return lines;
}

std::vector<OwnedLine> OwnedLines(const SortedTextList& list) {
    std::vector<OwnedLine> lines;
    lines.reserve(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        const TagLine tag = list[i];
        lines.push_back({std::string(tag.Line()), tag.IsPair() ? tag.Label().size() : TagLine::kFreeText});
    }
    return lines;
}

std::vector<ComparedLine> CompareLines(const std::vector<OwnedLine>& first, const std::vector<OwnedLine>& second) {
    const std::vector<PairingKey> firstKeys = KeysOf(first);
    const std::vector<PairingKey> secondKeys = KeysOf(second);
    std::map<PairingKey, size_t> secondIndex;
    for (size_t j = 0; j < secondKeys.size(); ++j) secondIndex.emplace(secondKeys[j], j);

    std::vector<ComparedLine> compared;
    compared.reserve(std::max(first.size(), second.size()));
    std::vector<bool> secondTaken(second.size(), false);
    // Pairs are marked before anything is placed; otherwise a line of the second file whose
    // partner comes later in the first could be written as OnlyInSecond as well.
    for (size_t i = 0; i < first.size(); ++i) {
        const auto found = secondIndex.find(firstKeys[i]);
        if (found != secondIndex.end()) secondTaken[found->second] = true;
    }
    // The second file's own lines go where that file has them: before the first paired line
    // that follows them there.
    size_t nextSecond = 0;
    // nextSecond only moves forward, so a paired line that stands earlier in the second file
    // brings in nothing and no line is written twice. With A, X, C against A, B, C, X is written
    // at its own turn, then C, found at index 2, brings in B first: A, X, B, C.
    const auto takeSecondUpTo = [&](size_t end) {
        for (; nextSecond < end; ++nextSecond)
            if (!secondTaken[nextSecond])
                compared.push_back({LineDifference::OnlyInSecond, std::nullopt, second[nextSecond]});
    };
    for (size_t i = 0; i < first.size(); ++i) {
        const auto found = secondIndex.find(firstKeys[i]);
        if (found == secondIndex.end()) {
            compared.push_back({LineDifference::OnlyInFirst, first[i], std::nullopt});
            continue;
        }
        takeSecondUpTo(found->second);
        compared.push_back(Paired(first[i], second[found->second]));
    }
    // Lines of the second file after its furthest paired one are still waiting here; with an empty
    // first list that is all of them.
    takeSecondUpTo(second.size());
    return compared;
}

std::vector<ListComparison> CompareDocuments(const ViewerDocument& first, const ViewerDocument& second) {
    std::vector<ListComparison> lists;
    lists.push_back({kSummaryCaption, CompareLines(SummaryLines(first), SummaryLines(second))});
    for (int tab = 0; tab < kTabCount; ++tab)
        lists.push_back({kViewerTabs[static_cast<size_t>(tab)].caption,
                         CompareLines(OwnedLines(first.TabLines(tab)), OwnedLines(second.TabLines(tab)))});
    return lists;
}

}  // namespace ivel
