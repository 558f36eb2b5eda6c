#pragma once
// Files as rows of a CSV table (ivel-dump --csv, the window's export of its list): a row a
// file, with its path, its kind, the summary's rows, and the place it was taken in decimal
// degrees; a table of every label has, after those, a column for each label any of its files
// has in any list ("EXIF:Make", "XMP:dc:creator[1]", "Comment"), in the order they were first
// met, empty where a file has none. Texts are as the text dump shows them (escaped, UTF-8).
//
// Also one file's lists as a CSV table of their own: list, label, value, a line a row.
#include <string>
#include <utility>
#include <vector>

namespace ivel {
class ViewerDocument;
}

namespace ivel::dump {

// What a file gives the table, taken while its document is loaded.
struct CsvFileRow {
    std::vector<std::string> fixed;  // the columns every table has
    // For a table of every label: column name and value, in the file's list order; a label a
    // list has more than once holds its values one after another, separated by "; ".
    std::vector<std::pair<std::string, std::string>> labelled;
};

// The columns every table has: "File", "Kind", the summary's captions, "GPS Latitude",
// "GPS Longitude".
std::vector<std::string> CsvFixedHeader();

CsvFileRow CsvRowOf(const std::string& path, const ViewerDocument& document, bool everyLabel);

// A table of the fixed columns can be written row by row, as the files are read.
void AppendCsvHeader(std::string& out);
void AppendCsvFixedRow(std::string& out, const CsvFileRow& row);

// A table of every label needs all its rows first, for its columns.
std::string EveryLabelCsv(const std::vector<CsvFileRow>& rows);

// "List", "Label", "Value", then the summary's rows and every tab's lines.
std::string ListsCsv(const ViewerDocument& document);

}  // namespace ivel::dump
