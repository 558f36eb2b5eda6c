#include "tools/dump/dump_writer.h"

#include <QJsonArray>
#include <array>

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

constexpr std::array<ListSection, kTabCount> kListSections = {{
    {"[EXIF]", "exif"},
    {"[Maker]", "maker"},
    {"[IPTC]", "iptc"},
    {"[Thumbnail]", "thumbnail"},
    {"[Comment]", "comment"},
}};

void AppendLine(std::string& out, const std::string& line) {
    const QByteArray utf8 = DisplayText(EscapeControlBytes(line)).toUtf8();
    out.append(utf8.constData(), static_cast<size_t>(utf8.size()));
    out += '\n';
}

std::string SummaryLine(int row, const ViewerDocument& document) {
    return std::string(SummaryRows()[static_cast<size_t>(row)].caption) + " = " +
           document.Summary()[static_cast<size_t>(row)];
}

QJsonArray Pair(const QString& first, const QString& second) { return QJsonArray{first, second}; }

QJsonArray JsonSummary(const ViewerDocument& document) {
    QJsonArray rows;
    for (int row = 0; row < kSummaryRowCount; ++row) {
        rows.append(Pair(QString::fromLatin1(SummaryRows()[static_cast<size_t>(row)].caption),
                         DisplayText(document.Summary()[static_cast<size_t>(row)])));
    }
    return rows;
}

QJsonArray JsonLines(const SortedTextList& list) {
    QJsonArray lines;
    for (int i = 0; i < list.Count(); ++i) {
        const TagLineDisplayParts parts = SplitTagLineForDisplay(list[i]);
        lines.append(Pair(parts.key, parts.value));
    }
    return lines;
}

}  // namespace

std::string TextBlock(const std::string& path, const ViewerDocument& document) {
    std::string out;
    AppendLine(out, "File = " + path);
    AppendLine(out, "Status = " + document.StatusText());
    AppendLine(out, "[Summary]");
    for (int row = 0; row < kSummaryRowCount; ++row) AppendLine(out, SummaryLine(row, document));
    for (int tab = 0; tab < kTabCount; ++tab) {
        AppendLine(out, kListSections[static_cast<size_t>(tab)].header);
        const SortedTextList& list = document.TabLines(tab);
        for (int i = 0; i < list.Count(); ++i) AppendLine(out, list[i]);
    }
    out += '\n';
    return out;
}

QJsonObject JsonBlock(const std::string& path, const ViewerDocument& document) {
    QJsonObject block;
    block.insert("file", DisplayText(path));
    block.insert("status", DisplayText(document.StatusText()));
    block.insert("summary", JsonSummary(document));
    for (int tab = 0; tab < kTabCount; ++tab) {
        block.insert(QString::fromLatin1(kListSections[static_cast<size_t>(tab)].jsonMember),
                     JsonLines(document.TabLines(tab)));
    }
    return block;
}

}  // namespace ivel::dump
