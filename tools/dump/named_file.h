#pragma once
// Loading a file named on the command line into a document, as the window loads a chosen
// file: opened once and read from that stream; one that cannot be opened is loaded by name all
// the same, so that what is printed for it is what the viewer shows for it.
#include <string>

#include "tools/dump/file_access.h"

namespace ivel {
class ViewerDocument;
}

namespace ivel::dump {

// Empty when the file could be opened; otherwise why not.
std::string LoadNamedFile(ViewerDocument& document, OpenedFile& file, const std::string& path);

// "ivel-dump: PATH: PROBLEM" and a line break.
std::string ToolMessage(const std::string& path, const std::string& problem);

// Writes messages to standard error after whatever standard output holds so far.
void WriteToolMessages(const std::string& messages);

}  // namespace ivel::dump
