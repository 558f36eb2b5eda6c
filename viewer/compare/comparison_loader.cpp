#include "viewer/compare/comparison_loader.h"

#include <QMetaObject>

#include "viewer/core/viewer_document.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

TComparisonLoader::TComparisonLoader(QObject* parent) : QObject(parent) { pool_.setMaxThreadCount(1); }

TComparisonLoader::~TComparisonLoader() {
    pool_.clear();
    pool_.waitForDone();
}

// Requests still queued behind the one running are dropped at once: only the last is wanted.
void TComparisonLoader::Request(const QString& firstPath, const QString& secondPath) {
    pool_.clear();
    const quint64 ticket = ++lastTicket_;
    pendingTicket_ = ticket;
    pool_.start([this, ticket, firstPath, secondPath] {
        ViewerDocument first;
        ViewerDocument second;
        first.LoadFile(PathBytes(firstPath).toStdString());
        second.LoadFile(PathBytes(secondPath).toStdString());
        auto comparison = std::make_shared<const TComparison>(CompareDocuments(first, second));
        // The loader waits for this task before it goes; a queued call to it once it is gone
        // is dropped.
        QMetaObject::invokeMethod(
            this,
            [this, ticket, firstPath, secondPath, comparison] { Deliver(ticket, firstPath, secondPath, comparison); },
            Qt::QueuedConnection);
    });
}

void TComparisonLoader::Deliver(quint64 ticket, const QString& firstPath, const QString& secondPath,
                                std::shared_ptr<const TComparison> comparison) {
    if (ticket != lastTicket_) return;
    pendingTicket_ = 0;
    emit Compared(firstPath, secondPath, std::move(comparison));
}

}  // namespace ivel
