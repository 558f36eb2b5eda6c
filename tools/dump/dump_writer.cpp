/*
 * Appends one loaded document to the caller's string, as a block of text lines or as a JSON
 * object. Both forms read the summary rows and the tab lists from the document and take their
 * section names from one table indexed by tab. A scratch string is passed down through the
 * helpers, so its content lasts only until the next helper refills it. The caller joins JSON
 * objects into one array with the three small functions at the end.
 */
#include "tools/dump/dump_writer.h"

#include <array>
#include <string_view>

#include "tools/dump/json_text.h"
#include "viewer/core/display_text.h"
#include "viewer/core/tag_line.h"
#include "viewer/core/viewer_document.h"

namespace ivel::dump {

namespace {

// Section header and JSON member of each tab's list, in tab order.
struct ListSection {
    const char* header;
    const char* jsonMember;
};

// The position is the tab number, so the order must agree with TabLines and with kExifTab to
// kCommentTab below. If kTabCount grew without a new entry here, this would still compile, with
// null names for the added tab.
constexpr std::array<ListSection, kTabCount> kListSections = {{
    {"[EXIF]", "exif"},
    {"[Maker]", "maker"},
    {"[IPTC]", "iptc"},
    {"[Thumbnail]", "thumbnail"},
    {"[Comment]", "comment"},
}};

void AppendLine(std::string& out, std::string_view line) {
    AppendEscapedDisplayUtf8(out, line);
    out += '\n';
}

// "caption = value", escaped and converted like every other line.
void AppendSummaryLine(std::string& out, int row, const ViewerDocument& document, std::string& scratch) {
    scratch.assign(SummaryRows()[static_cast<size_t>(row)].caption);
    scratch += " = ";
    scratch += document.Summary()[static_cast<size_t>(row)];
    AppendLine(out, scratch);
}

// A block stands one level deep, inside the array that JsonDocumentStart opens.
constexpr int kBlockLevel = 1;
constexpr int kExifTab = 0;
constexpr int kMakerTab = 1;
constexpr int kIptcTab = 2;
constexpr int kThumbnailTab = 3;
constexpr int kCommentTab = 4;

// Writes a two-item array, not an object member, so repeated keys and the order of lines are kept.
// Both strings must already be in display UTF-8.
void AppendPair(JsonText& json, std::string_view key, std::string_view value) {
    json.BeginArray();
    json.ItemString(key);
    json.ItemString(value);
    json.EndArray();
}

void AppendSummary(JsonText& json, const ViewerDocument& document, std::string& scratch) {
    json.BeginArray();
    for (int row = 0; row < kSummaryRowCount; ++row) {
        // The conversion appends, so the previous row's value has to go first.
        scratch.clear();
        AppendDisplayUtf8(scratch, document.Summary()[static_cast<size_t>(row)]);
        AppendPair(json, SummaryRows()[static_cast<size_t>(row)].caption, scratch);
    }
    json.EndArray();
}

void AppendLines(JsonText& json, const SortedTextList& list, std::string& scratch) {
    json.BeginArray();
    for (int i = 0; i < list.Count(); ++i) {
        // Split in display form, so the key and the value are read in the same encoding; in
        // UTF-8 the separator and the trimmed bytes never occur inside a longer sequence.
        scratch.clear();
        AppendDisplayUtf8(scratch, list[i]);
        const TagLineParts parts = SplitTagLine(scratch);
        AppendPair(json, parts.key, parts.value);
    }
    json.EndArray();
}

// One tab number picks both the name and the lines, so the two cannot get out of step.
void AppendListMember(JsonText& json, int tab, const ViewerDocument& document, std::string& scratch) {
    json.MemberName(kListSections[static_cast<size_t>(tab)].jsonMember);
    AppendLines(json, document.TabLines(tab), scratch);
}

// bytes must not point into scratch, which is emptied before bytes is read.
void AppendTextMember(JsonText& json, std::string_view name, std::string_view bytes, std::string& scratch) {
    scratch.clear();
    AppendDisplayUtf8(scratch, bytes);
    json.MemberString(name, scratch);
}

}  // namespace

void AppendTextBlock(std::string& out, const std::string& path, const ViewerDocument& document) {
    std::string scratch = "File = " + path;
    AppendLine(out, scratch);
    scratch = "Status = " + document.StatusText();
    AppendLine(out, scratch);
    AppendLine(out, "[Summary]");
    for (int row = 0; row < kSummaryRowCount; ++row) AppendSummaryLine(out, row, document, scratch);
    for (int tab = 0; tab < kTabCount; ++tab) {
        // The header is written even when the tab has no lines, so every block has the same
        // sections.
        AppendLine(out, kListSections[static_cast<size_t>(tab)].header);
        const SortedTextList& list = document.TabLines(tab);
        for (int i = 0; i < list.Count(); ++i) AppendLine(out, list[i]);
    }
    out += '\n';
}

void AppendJsonBlock(std::string& out, const std::string& path, const ViewerDocument& document) {
    JsonText json(out, kBlockLevel);
    std::string scratch;
    // The members in the order JSON documents have always listed them: sorted by name.
    json.BeginObject();
    // This is not tab order: the tabs go out as 4, 0, 2, 1, 3, with the other members between
    // them. A new member belongs at its alphabetical place.
    AppendListMember(json, kCommentTab, document, scratch);
    AppendListMember(json, kExifTab, document, scratch);
    AppendTextMember(json, "file", path, scratch);
    AppendListMember(json, kIptcTab, document, scratch);
    AppendListMember(json, kMakerTab, document, scratch);
    AppendTextMember(json, "status", document.StatusText(), scratch);
    json.MemberName("summary");
    AppendSummary(json, document, scratch);
    AppendListMember(json, kThumbnailTab, document, scratch);
    json.EndObject();
}

std::string JsonDocumentStart() { return "[\n"; }
std::string JsonBlockSeparator() { return ",\n"; }
// The last block has no line break of its own, so one is added before the bracket. Two blocks A
// and B give "[\nA,\nB\n]\n"; with none, the start already ended its line and the result is
// "[\n]\n".
std::string JsonDocumentEnd(bool anyBlocks) { return anyBlocks ? "\n]\n" : "]\n"; }

}  // namespace ivel::dump
