#include "viewer/loading/picture_loader.h"

#include <utility>

#include "viewer/loading/file_source.h"
#include "viewer/loading/load_problem.h"

namespace ivel {

namespace {

// One decode for the box and one for the full view may run side by side.
constexpr int kDecodeThreads = 2;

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
    request.Ticket = ++lastTicket_;
    request.Cancelled = std::make_shared<TCancelFlag>(false);
    pool_.start([this, purpose, ticket = request.Ticket, cancelled = request.Cancelled, job = std::move(job)] {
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
            this,
            [this, purpose, ticket, job, picture, message, reason] {
                Deliver(purpose, ticket, job, picture, message, reason);
            },
            Qt::QueuedConnection);
    });
}

void TPictureLoader::Cancel(TPicturePurpose purpose) {
    TRequest& request = RequestFor(purpose);
    if (request.Cancelled) request.Cancelled->store(true);
    request = TRequest();
}

bool TPictureLoader::Pending(TPicturePurpose purpose) const {
    return requests_[static_cast<size_t>(purpose)].Ticket != 0;
}

// A result that arrives after its request was cancelled or replaced is not wanted any more.
void TPictureLoader::Deliver(TPicturePurpose purpose, quint64 ticket, const TPictureJob& job, const QImage& picture,
                             const QString& message, const QString& reason) {
    if (RequestFor(purpose).Ticket != ticket) return;
    RequestFor(purpose) = TRequest();
    if (message.isEmpty())
        emit PictureReady(purpose, job, picture);
    else
        emit PictureFailed(purpose, job, message, reason);
}

}  // namespace ivel
