#pragma once
// Decodes pictures off the window's thread, one request at a time per purpose (the thumbnail
// box, the full view). A new request makes the one before it for the same purpose unwanted: it
// is told to stop where its decoder looks, or not started at all, and whatever it gives is
// thrown away. A request for the very picture the other purpose is waiting for (the same
// file's, role and box) waits for that decode instead of starting another. Results come back
// on the thread that asked, by signal.
#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <array>
#include <memory>

#include "viewer/loading/cancel_flag.h"
#include "viewer/loading/picture_decoding.h"

namespace ivel {

enum class TPicturePurpose { Box, FullView };

class TPictureLoader : public QObject {
    Q_OBJECT
public:
    explicit TPictureLoader(QObject* parent = nullptr);
    // Tells every decode to stop and waits for those already running.
    ~TPictureLoader() override;

    void Request(TPicturePurpose purpose, TPictureJob job);
    void Cancel(TPicturePurpose purpose);
    // Whether a request for purpose is still to be answered.
    bool Pending(TPicturePurpose purpose) const;
    bool Pending() const { return Pending(TPicturePurpose::Box) || Pending(TPicturePurpose::FullView); }

signals:
    void PictureReady(ivel::TPicturePurpose purpose, const ivel::TPictureJob& job, const QImage& picture);
    // message names the file and says why, in words; reason says why without the name.
    void PictureFailed(ivel::TPicturePurpose purpose, const ivel::TPictureJob& job, const QString& message,
                       const QString& reason);

private:
    struct TRequest {
        quint64 Ticket = 0;  // 0: none; two purposes waiting for one decode share its ticket
        std::shared_ptr<TCancelFlag> Cancelled;
        TPictureJob Job;
    };
    TRequest& RequestFor(TPicturePurpose purpose) { return requests_[static_cast<size_t>(purpose)]; }
    TRequest& OtherThan(TPicturePurpose purpose) {
        return RequestFor(purpose == TPicturePurpose::Box ? TPicturePurpose::FullView : TPicturePurpose::Box);
    }
    void Deliver(quint64 ticket, const TPictureJob& job, const QImage& picture, const QString& message,
                 const QString& reason);

    QThreadPool pool_;
    std::array<TRequest, 2> requests_;
    quint64 lastTicket_ = 0;
};

}  // namespace ivel
