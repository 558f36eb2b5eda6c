#include "viewer/loading/chosen_file_reader.h"

#include <utility>

#include "viewer/loading/load_problem.h"

namespace ivel {

namespace {

// Enough for a choice to go ahead while two earlier ones wait on a slow disk.
constexpr int kReadingThreads = 3;

// Inside a catch block: the answer for a read that gave none, with nothing read.
TChosenFile FailedRead(const QString& path) {
    TChosenFile file;
    file.Path = path;
    file.Document = std::make_shared<const ViewerDocument>();
    file.Message = MessageForCurrentException(path);
    file.Reason = CurrentExceptionAsCannotShow(path).Reason();
    return file;
}

}  // namespace

TChosenFileReader::TChosenFileReader(TChosenFileRead read, QObject* parent) : QObject(parent), read_(std::move(read)) {
    pool_.setMaxThreadCount(kReadingThreads);
}

TChosenFileReader::~TChosenFileReader() {
    Cancel();
    pool_.waitForDone();
}

void TChosenFileReader::Request(const QString& path, const QSize& largestBox) {
    wanted_ = ++lastTicket_;
    latest_->store(wanted_);
    running_->fetch_add(1);
    pool_.start([this, ticket = wanted_, latest = latest_, running = running_, read = read_, path, largestBox] {
        // Overtaken while it waited for a thread: nobody wants it read.
        if (latest->load() == ticket) {
            TChosenFile file;
            try {
                file = read(path, largestBox);
            } catch (...) {
                file = FailedRead(path);
            }
            if (latest->load() == ticket)
                QMetaObject::invokeMethod(
                    this, [this, ticket, file = std::move(file)] { Deliver(ticket, file); }, Qt::QueuedConnection);
        }
        running->fetch_sub(1);
    });
}

void TChosenFileReader::Cancel() {
    wanted_ = 0;
    latest_->store(0);
}

// The answer to a request made since, or cancelled, is dropped here too: the check on the
// reading thread only spares the posting.
void TChosenFileReader::Deliver(quint64 ticket, const TChosenFile& file) {
    if (ticket != wanted_) return;
    wanted_ = 0;
    emit FileRead(file);
}

}  // namespace ivel
