/*
 * Prints a CSV table for a batch of files. Worker threads load each file into their own document
 * and fill a report. A second callback prints the report's messages, then either writes its row at
 * once or keeps it until the batch ends.
 */
#include "tools/dump/csv_mode.h"

#include <cstdio>
#include <string>

#include "tools/dump/named_file.h"
#include "tools/dump/ordered_batch.h"
#include "viewer/core/viewer_document.h"
#include "viewer/export/csv_table.h"

namespace ivel::dump {

namespace {

struct CsvThread {
    ViewerDocument document;
    OpenedFile file;
};

struct CsvReport {
    CsvFileRow row;
    std::string messages;
    bool opened = true;
};

// Sets every field of report, so nothing from an earlier use survives. One path can yield both
// messages, and the row is made even when opening failed.
void Read(CsvThread& thread, const std::string& path, bool everyLabel, CsvReport& report) {
    const std::string problem = LoadNamedFile(thread.document, thread.file, path);
    report.opened = problem.empty();
    report.messages.clear();
    if (!report.opened) report.messages += ToolMessage(path, "cannot be opened: " + problem);
    if (!thread.document.LoadError().empty()) report.messages += ToolMessage(path, thread.document.LoadError());
    report.row = CsvRowOf(path, thread.document, everyLabel);
}

void Write(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

}  // namespace

bool DumpCsv(const std::vector<std::string_view>& files, size_t threads, bool everyLabel) {
    bool allOpened = true;
    std::vector<CsvFileRow> rows;  // a table of every label is written at the end
    std::string text;
    if (!everyLabel) {
        AppendCsvHeader(text);
        Write(text);
    }
    ProduceInOrder<CsvThread, CsvReport>(
        files.size(), threads,
        [&files, everyLabel](CsvThread& thread, size_t i, CsvReport& report) {
            Read(thread, std::string(files[i]), everyLabel, report);
        },
        [&](CsvReport& report) {
            // allOpened, rows and text have no lock, so calls of this callback must not overlap.
            allOpened = allOpened && report.opened;
            WriteToolMessages(report.messages);
            if (everyLabel) {
                rows.push_back(std::move(report.row));
                return;
            }
            // text still holds the header or the previous row, which would be printed again.
            text.clear();
            AppendCsvFixedRow(text, report.row);
            Write(text);
        });
    // The columns depend on the labels of all files, so this waits for the last row.
    if (everyLabel) Write(EveryLabelCsv(rows));
    return allOpened;
}

}  // namespace ivel::dump
