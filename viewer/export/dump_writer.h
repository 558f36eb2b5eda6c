#pragma once
// ivel-dump's two output forms of a loaded ViewerDocument: the text block and the JSON object.
#include <string>

namespace ivel {
class ViewerDocument;
}

namespace ivel::dump {

// Appends one file's block of lines, each escaped and converted to UTF-8, ending with an
// empty line.
void AppendTextBlock(std::string& out, const std::string& path, const ViewerDocument& document);

// Appends the same content as one JSON object: file, status, summary, and the six lists as
// the grid's two columns ([label, value], a comment as [text, ""]). Written as an element of the
// document's top-level array, indented one level, without a separator or line break after.
void AppendJsonBlock(std::string& out, const std::string& path, const ViewerDocument& document);

// The JSON document made of the given blocks, in order.
std::string JsonDocumentStart();
std::string JsonBlockSeparator();
std::string JsonDocumentEnd(bool anyBlocks);

}  // namespace ivel::dump
