#pragma once
// Cameras store a portrait photo as the sensor saw it and record in the EXIF Orientation tag
// how it has to be turned or mirrored to stand upright. The pixel size shown as a fact stays
// the stored one; only what is drawn is turned.
#include <QImage>

namespace ivel {

class TimgData;

// The Orientation value (1 to 8) of the image directory of imgData; 1 when it has none or an
// unknown value.
int ExifOrientation(const TimgData& imgData);

// The picture as it is meant to be seen for the given Orientation value: 1 top row first
// (as stored), 2 mirrored left to right, 3 turned half round, 4 mirrored top to bottom,
// 5 mirrored along the main diagonal, 6 turned a quarter clockwise, 7 mirrored along the
// other diagonal, 8 turned a quarter anticlockwise. Any other value leaves it as stored.
QImage UprightPicture(const QImage& stored, int orientation);

}  // namespace ivel
