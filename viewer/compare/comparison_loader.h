#pragma once
// Reads two files and compares their lists off the window's thread, one request at a time: a
// new request makes the one before it unwanted, and its answer is thrown away. The answer
// comes back on the thread that asked, by signal.
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <memory>

#include "viewer/compare/comparison_model.h"

namespace ivel {

class TComparisonLoader : public QObject {
    Q_OBJECT
public:
    explicit TComparisonLoader(QObject* parent = nullptr);
    // Waits for a read already running.
    ~TComparisonLoader() override;

    // Paths keep their bytes (viewer/text/path_bytes.h).
    void Request(const QString& firstPath, const QString& secondPath);
    bool Pending() const { return pendingTicket_ != 0; }

signals:
    void Compared(const QString& firstPath, const QString& secondPath,
                  std::shared_ptr<const ivel::TComparison> comparison);

private:
    void Deliver(quint64 ticket, const QString& firstPath, const QString& secondPath,
                 std::shared_ptr<const TComparison> comparison);

    QThreadPool pool_;
    quint64 lastTicket_ = 0;
    quint64 pendingTicket_ = 0;
};

}  // namespace ivel
