// The 35 mm equivalent focal length, from the numbers a file gives.
#include "reader/exif/focal_length_35mm.h"

#include <cmath>

namespace ivel {

namespace {

constexpr double kFilmDiagonal35mm = 43.26661531;  // of a 36 x 24 mm frame
// The sensors cameras have: from a 1/6-inch one (3 mm across its diagonal, the smallest in
// phones and compact cameras) to 4 x 5-inch sheet film (160 mm).
constexpr double kSmallestSensorDiagonal = 2.7;
constexpr double kLargestSensorDiagonal = 165.0;

}  // namespace

double FocalLengthFromCropFactor(double focalLength, double cropFactor) {
    if (!(focalLength > 0) || !(cropFactor > 0)) return 0.0;
    return focalLength * cropFactor;
}

double FocalLengthFromFocalPlane(const TFocalPlane& plane) {
    if (!(plane.focalLength > 0) || !(plane.millimetresPerUnit > 0)) return 0.0;
    if (!(plane.xResolution > 0) || !(plane.yResolution > 0) || plane.width <= 0 || plane.height <= 0) return 0.0;
    const double sensorWidth = static_cast<double>(plane.width) * plane.millimetresPerUnit / plane.xResolution;
    const double sensorHeight = static_cast<double>(plane.height) * plane.millimetresPerUnit / plane.yResolution;
    const double diagonal = std::hypot(sensorWidth, sensorHeight);
    if (diagonal < kSmallestSensorDiagonal || diagonal > kLargestSensorDiagonal) return 0.0;
    return plane.focalLength * kFilmDiagonal35mm / diagonal;
}

}  // namespace ivel
