/*
 * One worker thread loads the paths in order, builds the whole table in memory and passes it to
 * WriteExportFile. The paths and options are const, so the atomic cancelled_ is what the owner
 * changes while the thread runs. Results return as queued calls: Progress after each file, then
 * either Written or NotWritten.
 */
#include "viewer/export_dialog/list_export.h"

#include <QSaveFile>
#include <string>
#include <vector>

#include "viewer/core/viewer_document.h"
#include "viewer/export/csv_table.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

// QSaveFile writes to a temporary file that commit() renames over the target; an early return
// drops it and leaves an existing target as it was.
QString WriteExportFile(const QString& target, const std::string& text) {
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        return file.errorString();
    if (!file.commit()) return file.errorString();
    return {};
}

TListExport::TListExport(const QStringList& paths, bool everyLabel, const QString& target, QObject* parent)
    : QObject(parent), paths_(paths), everyLabel_(everyLabel), target_(target) {}

TListExport::~TListExport() {
    Cancel();
    // Destroying a joinable std::thread ends the program, so the join is required.
    if (thread_.joinable()) thread_.join();
}

void TListExport::Start() {
    // The thread stays joinable after Run returns, so an object exports only once.
    if (thread_.joinable()) return;
    thread_ = std::thread([this] { Run(); });
}

void TListExport::Cancel() { cancelled_ = true; }

// The signals go out through this object's own thread: a queued call made to an object that is
// gone by then is dropped.
void TListExport::Run() {
    const int total = static_cast<int>(paths_.size());
    ViewerDocument document;
    std::vector<dump::CsvFileRow> rows;
    rows.reserve(paths_.size());
    for (int i = 0; i < total; ++i) {
        if (cancelled_) {
            QMetaObject::invokeMethod(
                this, [this] { emit NotWritten(QString()); }, Qt::QueuedConnection);
            return;
        }
        const std::string path = PathBytes(paths_[i]).toStdString();
        document.LoadFile(path);
        // LoadFile's outcome is not tested: each path gets its row.
        rows.push_back(dump::CsvRowOf(path, document, everyLabel_));
        // done is copied into the call, which runs later, when i has moved on.
        QMetaObject::invokeMethod(
            this, [this, done = i + 1, total] { emit Progress(done, total); }, Qt::QueuedConnection);
    }
    std::string text;
    if (everyLabel_) {
        text = dump::EveryLabelCsv(rows);
    } else {
        dump::AppendCsvHeader(text);
        for (const dump::CsvFileRow& row : rows) dump::AppendCsvFixedRow(text, row);
    }
    const QString problem = cancelled_ ? QString() : WriteExportFile(target_, text);
    const bool written = !cancelled_ && problem.isEmpty();
    QMetaObject::invokeMethod(
        this, [this, written, problem] { written ? emit Written() : emit NotWritten(problem); }, Qt::QueuedConnection);
}

}  // namespace ivel
