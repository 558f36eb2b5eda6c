#pragma once
// Writes JSON text laid out as the indented form of the tool's JSON documents has always been:
// four spaces per level, every array item and object member on a line of its own, an empty
// container as its brackets on two lines, strings in UTF-8 with only the characters JSON
// demands escaped. Writing the text directly saves building a document tree per file.
#include <string>
#include <string_view>
#include <vector>

namespace ivel::dump {

class JsonText {
public:
    // Appends to out, starting at the given nesting level (its indentation is written first).
    JsonText(std::string& out, int level);

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();

    // An array item that is a string; utf8 must be valid UTF-8.
    void ItemString(std::string_view utf8);
    // An object member's name; the next Begin... or the string of MemberString is its value.
    void MemberName(std::string_view name);
    void MemberString(std::string_view name, std::string_view utf8);

private:
    void BeginValue();
    void Begin(char bracket);
    void End(char bracket);
    void AppendString(std::string_view utf8);
    void Indent(size_t level);

    std::string& text_;
    std::vector<int> itemCounts_;  // per open container
    size_t baseLevel_;
    bool valueFollowsName_ = false;
};

}  // namespace ivel::dump
