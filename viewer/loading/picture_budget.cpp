/*
 * Turns pixel counts into the bytes a decoder needs and refuses a decode that passes the limit;
 * callers estimate first, then check.
 */
#include "viewer/loading/picture_budget.h"

#include <QLocale>

#include "viewer/loading/load_problem.h"

namespace ivel {

namespace {

constexpr qint64 kMegabyte = qint64{1} << 20;

QString Megabytes(qint64 bytes) {
    // Rounds up, so a decode one byte over the 1024 MB budget is reported as 1025 MB.
    return QLocale().toString((bytes + kMegabyte - 1) / kMegabyte) + QStringLiteral(" MB");
}

}  // namespace

qint64 HeifDecodeBytes(qint64 pixels, bool deepSamples) { return pixels * ((deepSamples ? 6 : 3) + 4); }

// At 16 bytes a pixel, 8192 x 8192 pixels take exactly the budget and still pass.
qint64 JxlDecodeBytes(qint64 pixels) { return pixels * (3 * 4 + 4); }

qint64 QtDecodeBytes(qint64 pixels) { return pixels * 4; }

void CheckDecodeBudget(const QString& fileName, qint64 bytes) {
    if (bytes <= kDecodeMemoryBudget) return;
    FailToShow(fileName, TLoadProblem::TooLarge,
               QStringLiteral("decoding it takes %1 of memory, more than the %2 a picture may take")
                   .arg(Megabytes(bytes), Megabytes(kDecodeMemoryBudget)));
}

}  // namespace ivel
