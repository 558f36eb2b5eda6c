#include "viewer/loading/picture_loader.h"

#include <utility>

#include "viewer/loading/file_source.h"
#include "viewer/loading/load_problem.h"

namespace ivel {

namespace {

// One decode for the box and one for the full view may run side by side.
constexpr int kDecodeThreads = 2;

// The same picture of the same chosen file, made for the same box.
bool SameDecode(const TPictureJob& a, const TPictureJob& b) {
    return a.File == b.File && a.Role == b.Role && a.Box == b.Box;
}

}  // namespace

TPictureLoader::TPictureLoader(QObject* parent) : QObject(parent) { pool_.setMaxThreadCount(kDecodeThreads); }

TPictureLoader::~TPictureLoader() {
    Cancel(TPicturePurpose::Box);
    Cancel(TPicturePurpose::FullView);
    // Running decodes post their results to this object: none may outlive it.
    pool_.waitForDone();
}

void TPictureLoader::Request(TPicturePurpose purpose, TPictureJob job) {
    Cancel(purpose);
    TRequest& request = RequestFor(purpose);
    const TRequest& other = OtherThan(purpose);
    if (other.Ticket != 0 && SameDecode(other.Job, job)) {
        request = other;
        return;
    }
    request.Ticket = ++lastTicket_;
    request.Cancelled = std::make_shared<TCancelFlag>(false);
    request.Job = job;
    pool_.start([this, ticket = request.Ticket, cancelled = request.Cancelled, job = std::move(job)] {
        if (Cancelled(*cancelled)) return;
        QImage picture;
        QString message;
        QString reason;
        try {
            picture = job.Run(*cancelled);
        } catch (...) {
            const TCannotShow failure = CurrentExceptionAsCannotShow(job.File->Path());
            message = QString::fromStdString(failure.what());
            reason = failure.Reason();
        }
        if (Cancelled(*cancelled)) return;
        QMetaObject::invokeMethod(
            this, [this, ticket, job, picture, message, reason] { Deliver(ticket, job, picture, message, reason); },
            Qt::QueuedConnection);
    });
}

void TPictureLoader::Cancel(TPicturePurpose purpose) {
    TRequest& request = RequestFor(purpose);
    // A decode the other purpose still waits for goes on.
    if (request.Cancelled && OtherThan(purpose).Ticket != request.Ticket) request.Cancelled->store(true);
    request = TRequest();
}

bool TPictureLoader::Pending(TPicturePurpose purpose) const {
    return requests_[static_cast<size_t>(purpose)].Ticket != 0;
}

// A result that arrives after its request was cancelled or replaced is not wanted any more; it
// answers every purpose still waiting for it, the box first.
void TPictureLoader::Deliver(quint64 ticket, const TPictureJob& job, const QImage& picture, const QString& message,
                             const QString& reason) {
    for (const TPicturePurpose purpose : {TPicturePurpose::Box, TPicturePurpose::FullView}) {
        if (RequestFor(purpose).Ticket != ticket) continue;
        RequestFor(purpose) = TRequest();
        if (message.isEmpty())
            emit PictureReady(purpose, job, picture);
        else
            emit PictureFailed(purpose, job, message, reason);
    }
}

}  // namespace ivel
