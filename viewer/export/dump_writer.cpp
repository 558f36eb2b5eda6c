#include "viewer/export/dump_writer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/export/json_text.h"
#include "viewer/core/binary_value.h"
#include "viewer/export/json_text.h"
#include "viewer/core/display_text.h"
#include "viewer/core/tag_line.h"
#include "viewer/core/viewer_document.h"

namespace ivel::dump {

namespace {

// The text section of a tab's list is its caption in brackets ("[EXIF]"); its JSON member is
// the caption in lower case ("exif").
std::array<std::string, kTabCount> SectionHeaders() {
    std::array<std::string, kTabCount> headers;
    for (int tab = 0; tab < kTabCount; ++tab)
        headers[static_cast<size_t>(tab)] = std::string("[") + kViewerTabs[static_cast<size_t>(tab)].caption + "]";
    return headers;
}

std::string JsonMemberOfTab(int tab) {
    std::string name = kViewerTabs[static_cast<size_t>(tab)].caption;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The members of a file's JSON object, in the order JSON documents have always listed them:
// sorted by name. A member is one of the three texts below or the list of a tab.
enum class MemberKind { File, Status, Summary, TabList };

struct JsonMember {
    std::string name;
    MemberKind kind;
    int tab;
};

std::vector<JsonMember> JsonMembersInOrder() {
    std::vector<JsonMember> members = {
        {"file", MemberKind::File, 0}, {"status", MemberKind::Status, 0}, {"summary", MemberKind::Summary, 0}};
    for (int tab = 0; tab < kTabCount; ++tab) members.push_back({JsonMemberOfTab(tab), MemberKind::TabList, tab});
    std::sort(members.begin(), members.end(), [](const JsonMember& a, const JsonMember& b) { return a.name < b.name; });
    return members;
}

void AppendLine(std::string& out, std::string_view line) {
    AppendEscapedDisplayUtf8(out, line);
    out += '\n';
}

// "caption = value", escaped and converted like every other line.
void AppendSummaryLine(std::string& out, int row, const ViewerDocument& document, std::string& scratch) {
    scratch.assign(SummaryRows()[static_cast<size_t>(row)].caption);
    scratch += kTagLineSeparator;
    scratch += document.Summary()[static_cast<size_t>(row)];
    AppendLine(out, scratch);
}

constexpr int kBlockLevel = 1;

void AppendPair(JsonText& json, std::string_view key, std::string_view value) {
    json.BeginArray();
    json.ItemString(key);
    json.ItemString(value);
    json.EndArray();
}

void AppendSummary(JsonText& json, const ViewerDocument& document, std::string& scratch) {
    json.BeginArray();
    for (int row = 0; row < kSummaryRowCount; ++row) {
        scratch.clear();
        AppendDisplayUtf8(scratch, document.Summary()[static_cast<size_t>(row)]);
        AppendPair(json, SummaryRows()[static_cast<size_t>(row)].caption, scratch);
    }
    json.EndArray();
}

// Each line as the grid's two columns: a tag's label and value, or a comment whole.
void AppendLines(JsonText& json, const SortedTextList& list, std::string& first, std::string& second) {
    json.BeginArray();
    for (int i = 0; i < list.Count(); ++i) {
        const ShownColumns columns = ShownColumnsOf(list[i]);
        first.clear();
        AppendDisplayUtf8(first, columns.first, columns.utf8);
        second.clear();
        AppendDisplayUtf8(second, columns.second, columns.utf8);
        AppendPair(json, first, second);
    }
    json.EndArray();
}

void AppendTextMember(JsonText& json, std::string_view name, std::string_view bytes, std::string& scratch) {
    scratch.clear();
    AppendDisplayUtf8(scratch, bytes);
    json.MemberString(name, scratch);
}

}  // namespace

void AppendTextBlock(std::string& out, const std::string& path, const ViewerDocument& document) {
    static const std::array<std::string, kTabCount> kHeaders = SectionHeaders();
    std::string scratch = "File = " + path;
    AppendLine(out, scratch);
    scratch = "Status = " + document.StatusText();
    AppendLine(out, scratch);
    AppendLine(out, "[Summary]");
    for (int row = 0; row < kSummaryRowCount; ++row) AppendSummaryLine(out, row, document, scratch);
    for (int tab = 0; tab < kTabCount; ++tab) {
        AppendLine(out, kHeaders[static_cast<size_t>(tab)]);
        const SortedTextList& list = document.TabLines(tab);
        // A pair's line is its label, " = " and its value, kept together as the list sorts it;
        // binary data in base64 is named by what it holds.
        for (int i = 0; i < list.Count(); ++i) {
            const TagLine line = list[i];
            const std::string binary = line.IsPair() ? BinaryValueText(line.Value()) : std::string();
            if (binary.empty()) {
                AppendLine(out, line.Line());
                continue;
            }
            scratch.assign(line.Label());
            scratch += kTagLineSeparator;
            scratch += binary;
            AppendLine(out, scratch);
        }
    }
    out += '\n';
}

void AppendJsonBlock(std::string& out, const std::string& path, const ViewerDocument& document) {
    static const std::vector<JsonMember> kMembers = JsonMembersInOrder();
    JsonText json(out, kBlockLevel);
    std::string scratch;
    std::string second;
    json.BeginObject();
    for (const JsonMember& member : kMembers) {
        switch (member.kind) {
            case MemberKind::File: AppendTextMember(json, member.name, path, scratch); break;
            case MemberKind::Status: AppendTextMember(json, member.name, document.StatusText(), scratch); break;
            case MemberKind::Summary:
                json.MemberName(member.name);
                AppendSummary(json, document, scratch);
                break;
            case MemberKind::TabList:
                json.MemberName(member.name);
                AppendLines(json, document.TabLines(member.tab), scratch, second);
                break;
        }
    }
    json.EndObject();
}

std::string JsonDocumentStart() { return "[\n"; }
std::string JsonBlockSeparator() { return ",\n"; }
std::string JsonDocumentEnd(bool anyBlocks) { return anyBlocks ? "\n]\n" : "]\n"; }

}  // namespace ivel::dump
