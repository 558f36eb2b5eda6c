/*
 * Loads a document from a file opened once, or by its name when opening failed, and builds and
 * prints the messages about it.
 */
#include "tools/dump/named_file.h"

#include <cstdio>

#include "viewer/core/viewer_document.h"

namespace ivel::dump {

std::string LoadNamedFile(ViewerDocument& document, OpenedFile& file, const std::string& path) {
    file.Open(path);
    std::string problem = file.Problem();
    if (problem.empty())
        document.LoadOpenedFile(path, file.Stream());
    else
        document.LoadFile(path);
    file.Close();
    return problem;
}

std::string ToolMessage(const std::string& path, const std::string& problem) {
    return "ivel-dump: " + path + ": " + problem + "\n";
}

void WriteToolMessages(const std::string& messages) {
    if (messages.empty()) return;
    // Standard output may still hold buffered text, which would otherwise appear after the
    // message.
    std::fflush(stdout);
    std::fwrite(messages.data(), 1, messages.size(), stderr);
}

}  // namespace ivel::dump
