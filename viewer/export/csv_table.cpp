/*
 * Builds CSV tables from loaded documents, in two shapes. For a row a file, CsvRowOf copies what
 * the table needs out of a document into a CsvFileRow; its fixed part can be written at once,
 * while EveryLabelCsv goes over all rows twice, first to settle the columns and then to fill them.
 * ListsCsv instead writes one document's lists straight out, a line a record. Both shapes split
 * lines through PartsOf and leave the quoting to AppendCsvRecord.
 */
#include "viewer/export/csv_table.h"

#include <map>
#include <optional>
#include <string_view>

#include "reader/file_kind.h"
#include "reader/img_data.h"
#include "viewer/core/display_text.h"
#include "viewer/core/gps_point.h"
#include "viewer/core/summary.h"
#include "viewer/core/viewer_document.h"
#include "viewer/export/csv_record.h"

namespace ivel::dump {

namespace {

constexpr char kLabelSeparator[] = ":";
constexpr char kRepeatedLabelSeparator[] = "; ";

std::string Escaped(std::string_view bytes) {
    std::string shown;
    AppendEscapedDisplayUtf8(shown, bytes);
    return shown;
}

struct EscapedParts {
    std::string label;
    std::string value;
};

// A pair's label and value as the dump prints its line: the encoding is the whole line's, so
// that a label is never read one way and its value another. A free text is all value.
EscapedParts PartsOf(const TagLine& line) {
    const std::string escapedLine = EscapeControlBytes(line.Line());
    if (!line.IsPair()) return {{}, Escaped(line.Line())};
    const bool utf8 = IsValidUtf8(escapedLine);
    EscapedParts parts;
    AppendDisplayUtf8(parts.label, EscapeControlBytes(line.Label()), utf8);
    AppendDisplayUtf8(parts.value, EscapeControlBytes(line.Value()), utf8);
    return parts;
}

void AppendLabelled(CsvFileRow& row, std::map<std::string, size_t>& columnAt, std::string column, std::string value) {
    // The map holds each column's index in row.labelled, which for a new entry is the size before
    // it is appended. Values "a" and "b" of one label end as the single entry "a; b";
    // EveryLabelCsv relies on there being one entry a column, as it assigns values and would keep
    // only the last.
    const auto [at, added] = columnAt.emplace(column, row.labelled.size());
    if (added) {
        row.labelled.emplace_back(std::move(column), std::move(value));
        return;
    }
    std::string& kept = row.labelled[at->second].second;
    kept += kRepeatedLabelSeparator;
    kept += value;
}

void AddEveryLabel(CsvFileRow& row, const ViewerDocument& document) {
    std::map<std::string, size_t> columnAt;
    for (const ViewerTab& tab : kViewerTabs) {
        const SortedTextList& list = document.*tab.lines;
        for (int i = 0; i < list.Count(); ++i) {
            EscapedParts parts = PartsOf(list[i]);
            // A free text has no label, so all free texts of a list share the column named by the
            // bare caption.
            std::string column = tab.caption;
            if (list[i].IsPair()) column += kLabelSeparator + parts.label;
            AppendLabelled(row, columnAt, std::move(column), std::move(parts.value));
        }
    }
}

}  // namespace

std::vector<std::string> CsvFixedHeader() {
    std::vector<std::string> header = {"File", "Kind"};
    for (const SummaryRow& row : SummaryRows()) header.emplace_back(row.caption);
    header.emplace_back("GPS Latitude");
    header.emplace_back("GPS Longitude");
    return header;
}

CsvFileRow CsvRowOf(const std::string& path, const ViewerDocument& document, bool everyLabel) {
    CsvFileRow row;
    // These values must be added in the order of CsvFixedHeader, since only position ties a value
    // to its column.
    row.fixed.push_back(Escaped(path));
    row.fixed.emplace_back(FileKindName(document.ViewerImgData.FileKind));
    for (const std::string& value : document.Summary()) row.fixed.push_back(Escaped(value));
    const TImageInfo* exif = document.ViewerImgData.ExifInfo.get();
    const std::optional<TGpsPoint> place = exif ? GpsPointOf(*exif) : std::nullopt;
    // Without Exif data or a place in it, both fields are empty but present, so the record keeps
    // as many fields as the header.
    row.fixed.push_back(place ? SixDecimals(place->Latitude) : std::string());
    row.fixed.push_back(place ? SixDecimals(place->Longitude) : std::string());
    if (everyLabel) AddEveryLabel(row, document);
    return row;
}

void AppendCsvHeader(std::string& out) { AppendCsvRecord(out, CsvFixedHeader()); }

void AppendCsvFixedRow(std::string& out, const CsvFileRow& row) { AppendCsvRecord(out, row.fixed); }

std::string EveryLabelCsv(const std::vector<CsvFileRow>& rows) {
    std::vector<std::string> header = CsvFixedHeader();
    std::map<std::string, size_t> columnAt;
    // header.size() is the index a new name is about to take: after 10 fixed columns the first
    // label gets 10 and the next new one 11. A name already in the map adds no second column.
    for (const CsvFileRow& row : rows)
        for (const auto& [column, value] : row.labelled)
            if (columnAt.emplace(column, header.size()).second) header.push_back(column);
    std::string out;
    AppendCsvRecord(out, header);
    std::vector<std::string> fields;
    for (const CsvFileRow& row : rows) {
        fields = row.fixed;
        // The padding gives every label column an empty field before the row's own values are set;
        // at() finds each name, as the loop above entered them all.
        fields.resize(header.size());
        for (const auto& [column, value] : row.labelled) fields[columnAt.at(column)] = value;
        AppendCsvRecord(out, fields);
    }
    return out;
}

std::string ListsCsv(const ViewerDocument& document) {
    std::string out;
    AppendCsvRecord(out, {"List", "Label", "Value"});
    const auto& rows = SummaryRows();
    for (size_t row = 0; row < rows.size(); ++row)
        AppendCsvRecord(out, {"Summary", rows[row].caption, Escaped(document.Summary()[row])});
    for (const ViewerTab& tab : kViewerTabs) {
        const SortedTextList& list = document.*tab.lines;
        for (int i = 0; i < list.Count(); ++i) {
            EscapedParts parts = PartsOf(list[i]);
            AppendCsvRecord(out, {tab.caption, std::move(parts.label), std::move(parts.value)});
        }
    }
    return out;
}

}  // namespace ivel::dump
