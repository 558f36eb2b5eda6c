#pragma once
// The export of the whole file list as one CSV table (viewer/export/csv_table.h, the table
// ivel-dump --csv writes): each file read afresh on a thread of the export's own, one after
// the other, then the table written to its file at once. It says how far it has come, and a
// cancelled export writes nothing.
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <thread>

namespace ivel {

class TListExport : public QObject {
    Q_OBJECT
public:
    // paths keep their bytes (viewer/text/path_bytes.h); target is where the table goes.
    TListExport(const QStringList& paths, bool everyLabel, const QString& target, QObject* parent = nullptr);
    // Cancels an export still running and waits for its thread.
    ~TListExport() override;

    void Start();
    void Cancel();

signals:
    // After each file: how many of the total have been read.
    void Progress(int done, int total);
    // The table was written to the target.
    void Written();
    // Nothing was written: the export was cancelled (empty problem) or the file could not be
    // written (why, in words).
    void NotWritten(const QString& problem);

private:
    void Run();

    const QStringList paths_;
    const bool everyLabel_;
    const QString target_;
    std::atomic<bool> cancelled_{false};
    std::thread thread_;
};

// Writes text to target whole or not at all; empty on success, else why not.
QString WriteExportFile(const QString& target, const std::string& text);

}  // namespace ivel
