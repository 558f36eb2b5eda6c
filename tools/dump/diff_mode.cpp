/*
 * Compares two files and prints their differences as text or JSON. Both are loaded in turn through
 * one OpenedFile, each into its own document, before anything is compared. Messages come first,
 * and standard output stays empty when either file cannot be opened.
 */
#include "tools/dump/diff_mode.h"

#include <array>
#include <cstdio>

#include "tools/dump/named_file.h"
#include "viewer/core/viewer_document.h"
#include "viewer/export/diff_writer.h"
#include "viewer/export/list_comparison.h"

namespace ivel::dump {

int RunDiff(const std::string& firstPath, const std::string& secondPath, bool json) {
    std::array<ViewerDocument, 2> documents;
    OpenedFile file;
    std::string messages;
    bool anyNotOpened = false;
    const std::array<const std::string*, 2> paths = {&firstPath, &secondPath};
    for (size_t i = 0; i < documents.size(); ++i) {
        const std::string problem = LoadNamedFile(documents[i], file, *paths[i]);
        if (!problem.empty()) {
            messages += ToolMessage(*paths[i], "cannot be opened: " + problem);
            // The loop goes on, so that two bad paths are both reported in one run.
            anyNotOpened = true;
        } else if (!documents[i].LoadError().empty()) {
            // A load error alone is only reported: the comparison still runs and decides the exit
            // status.
            messages += ToolMessage(*paths[i], documents[i].LoadError());
        }
    }
    WriteToolMessages(messages);
    if (anyNotOpened) return kExitTrouble;
    const std::vector<ListComparison> lists = CompareDocuments(documents[0], documents[1]);
    std::string out;
    if (json)
        AppendDiffJson(out, firstPath, secondPath, lists);
    else
        AppendDiffText(out, firstPath, secondPath, lists);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return AnyDifference(lists) ? kExitDiffer : kExitSame;
}

}  // namespace ivel::dump
