#pragma once
// Reads chosen files off the window's thread, one wanted at a time: a new request makes the one
// before it unwanted, so that a slow file read meanwhile is never shown over the newer choice.
// A request not yet started when it is overtaken is never started; one already reading runs to
// its end (the reader's walk is bounded) and its answer is thrown away. Several reads may run
// side by side, so that a file on a slow disk does not hold up the next choice. Answers come
// back on the thread that asked, by signal, each with its document; a read that throws is
// answered with its reason in words.
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <memory>

#include "viewer/loading/chosen_file.h"

namespace ivel {

class TChosenFileReader : public QObject {
    Q_OBJECT
public:
    explicit TChosenFileReader(TChosenFileRead read = ReadChosenFile, QObject* parent = nullptr);
    // Waits for the reads already running: their answers would be posted to this object.
    ~TChosenFileReader() override;

    void Request(const QString& path, const QSize& largestBox);
    // The answer to the last request is no longer wanted.
    void Cancel();
    // Whether the last request is still to be answered.
    bool Pending() const { return wanted_ != 0; }
    // Whether any read is still running, wanted or not (its answer may still be on its way).
    bool Running() const { return running_->load() > 0; }

signals:
    void FileRead(const ivel::TChosenFile& file);

private:
    void Deliver(quint64 ticket, const TChosenFile& file);

    TChosenFileRead read_;
    QThreadPool pool_;
    // The ticket of the request still wanted, 0 when none; the reading threads look at it
    // before they start.
    std::shared_ptr<std::atomic<quint64>> latest_ = std::make_shared<std::atomic<quint64>>(0);
    std::shared_ptr<std::atomic<int>> running_ = std::make_shared<std::atomic<int>>(0);
    quint64 wanted_ = 0;
    quint64 lastTicket_ = 0;
};

}  // namespace ivel
