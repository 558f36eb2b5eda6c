#pragma once
// ivel-dump's two output forms of a loaded ViewerDocument: the text block and the JSON object.
#include <QJsonObject>
#include <string>

namespace ivel {
class ViewerDocument;
}

namespace ivel::dump {

// One file's block of lines, each escaped and converted to UTF-8, ending with an empty line.
std::string TextBlock(const std::string& path, const ViewerDocument& document);

// The same content as one JSON object: file, status, summary, and the five lists as
// [key, value] pairs split the way the grid splits them.
QJsonObject JsonBlock(const std::string& path, const ViewerDocument& document);

}  // namespace ivel::dump
