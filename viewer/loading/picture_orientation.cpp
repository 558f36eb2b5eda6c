/*
 * Turns a file's EXIF Orientation value into an upright picture. ExifOrientation brings whatever
 * the file holds down to 1 to 8, and UprightPicture looks that value up in one table of quarter
 * turns and mirrorings.
 */
#include "viewer/loading/picture_orientation.h"

#include <QTransform>

#include "reader/exif/image_info.h"
#include "reader/img_data.h"

namespace ivel {

namespace {

constexpr uint16_t kOrientationTag = 0x0112;
constexpr uint32_t kMainDirectoriesGroup = 0;

struct TOrientationTurn {
    int quarterTurnsClockwise;
    bool mirrorLeftRight;  // applied after the turn
};

// Index: the Orientation value.
constexpr TOrientationTurn kTurns[] = {
    {0, false},  // 0: not a value; as stored
    {0, false},  // 1
    {0, true},   // 2
    {2, false},  // 3
    {2, true},   // 4
    {1, true},   // 5
    {1, false},  // 6
    {3, true},   // 7
    {3, false},  // 8
};

}  // namespace

int ExifOrientation(const TimgData& imgData) {
    if (!imgData.ExifInfo) return 1;
    const TImageInfo& info = *imgData.ExifInfo;
    // The image directory's tag, not a maker note's entry of the same name.
    for (const TTagEntry& entry : info.Tags) {
        if (entry.Group != kMainDirectoriesGroup || entry.Tag != kOrientationTag) continue;
        const double value = info.NumericValue(entry.RawBytes, entry.ValueType);
        // The first matching entry decides, even when its value is unusable: 6 gives 6, while 0, 9
        // or NaN gives 1. The range is checked before the cast, which is undefined for a double
        // that int cannot hold.
        return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
    }
    return 1;
}

QImage UprightPicture(const QImage& stored, int orientation) {
    if (stored.isNull() || orientation < 2 || orientation > 8) return stored;
    const TOrientationTurn turn = kTurns[orientation];
    // An odd number of quarter turns swaps the sides: 4000x3000 with orientation 6 becomes
    // 3000x4000.
    QImage upright = turn.quarterTurnsClockwise == 0
                         ? stored
                         : stored.transformed(QTransform().rotate(90.0 * turn.quarterTurnsClockwise));
    return turn.mirrorLeftRight ? upright.mirrored(true, false) : upright;
}

}  // namespace ivel
