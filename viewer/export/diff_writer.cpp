/*
 * Writes the result of a comparison as text or as JSON, skipping lines that are the same in both
 * files. The text form prints whole lines with a mark in front and appends nothing for equal
 * files. The JSON form splits lines into label and value and writes its object in any case, with
 * an empty array for a list without differences.
 */
#include "viewer/export/diff_writer.h"

#include <cctype>
#include <string_view>

#include "viewer/core/display_text.h"
#include "viewer/export/json_text.h"

namespace ivel::dump {

namespace {

void AppendMarkedLine(std::string& out, char mark, std::string_view line) {
    out += mark;
    AppendEscapedDisplayUtf8(out, line);
    out += '\n';
}

std::string LowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The grid's value column of a line; a free text's whole text.
std::string ShownValue(const OwnedLine& line) {
    const TagLine tag = line.Tag();
    const ShownColumns columns = ShownColumnsOf(tag);
    std::string value;
    AppendDisplayUtf8(value, tag.IsPair() ? columns.second : columns.first, columns.utf8);
    return value;
}

std::string ShownLabel(const OwnedLine& line) {
    const TagLine tag = line.Tag();
    if (!tag.IsPair()) return {};
    const ShownColumns columns = ShownColumnsOf(tag);
    std::string label;
    AppendDisplayUtf8(label, columns.first, columns.utf8);
    return label;
}

void AppendJsonDifference(JsonText& json, const ComparedLine& line) {
    json.BeginObject();
    // At least one side is present in a compared line, so the second can be read when the first is
    // missing. CompareLines pairs lines by label, so for a changed line either side would do.
    json.MemberString("label", ShownLabel(line.first ? *line.first : *line.second));
    if (line.first) json.MemberString("first", ShownValue(*line.first));
    if (line.second) json.MemberString("second", ShownValue(*line.second));
    json.EndObject();
}

}  // namespace

void AppendDiffText(std::string& out, const std::string& firstPath, const std::string& secondPath,
                    const std::vector<ListComparison>& lists) {
    if (!AnyDifference(lists)) return;
    // The mark supplies the first character, so "-- " here comes out as "--- " before the path.
    AppendMarkedLine(out, '-', "-- " + firstPath);
    AppendMarkedLine(out, '+', "++ " + secondPath);
    for (const ListComparison& list : lists) {
        if (!list.AnyDifference()) continue;
        AppendEscapedDisplayUtf8(out, "[" + list.caption + "]");
        out += '\n';
        for (const ComparedLine& line : list.lines) {
            if (line.difference == LineDifference::Same) continue;
            if (line.first) AppendMarkedLine(out, '-', line.first->line);
            if (line.second) AppendMarkedLine(out, '+', line.second->line);
        }
    }
}

void AppendDiffJson(std::string& out, const std::string& firstPath, const std::string& secondPath,
                    const std::vector<ListComparison>& lists) {
    JsonText json(out, 0);
    json.BeginObject();
    json.MemberName("files");
    json.BeginArray();
    for (const std::string* path : {&firstPath, &secondPath}) {
        std::string shown;
        // JsonText demands valid UTF-8, which this conversion provides; the escaping is left to
        // JsonText, so that it is not done twice.
        AppendDisplayUtf8(shown, *path);
        json.ItemString(shown);
    }
    json.EndArray();
    for (const ListComparison& list : lists) {
        json.MemberName(LowerCase(list.caption));
        json.BeginArray();
        for (const ComparedLine& line : list.lines)
            if (line.difference != LineDifference::Same) AppendJsonDifference(json, line);
        json.EndArray();
    }
    json.EndObject();
    // JsonText stops at the closing brace, so the line break that ends the document is added here.
    out += '\n';
}

}  // namespace ivel::dump
