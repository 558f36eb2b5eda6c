#pragma once
// The 35 mm equivalent focal length, from the numbers a file gives: numbers in, a length out.
#include <cstdint>
#include <string_view>

#include "reader/exif/tag_entry.h"

namespace ivel {

// The label of the 35 mm focal length the reader derives, telling it apart from one the file holds.
inline constexpr std::string_view kDerivedFocalLength35Label = "Focal Length in 35mm Film (derived)";

// Whether the entry is a 35 mm focal length the reader derived rather than read.
inline bool IsDerivedFocalLength35(const TTagEntry& entry) { return entry.Label == kDerivedFocalLength35Label; }

// The focal length times the body's crop factor; 0 when either is unknown (0 or less).
double FocalLengthFromCropFactor(double focalLength, double cropFactor);

// What the focal plane's resolution says of the sensor: its size is the picture's width and
// height (as the camera took it) over the pixels per unit of the focal plane.
struct TFocalPlane {
    double focalLength = 0;
    double millimetresPerUnit = 0;  // of the resolution's unit; 0 for a unit of no length
    double xResolution = 0;
    double yResolution = 0;
    int64_t width = 0;
    int64_t height = 0;
};

// The focal length over the sensor's diagonal times the 35 mm frame's; 0 when a number is
// missing, or when the sensor comes out smaller or larger than any camera's: the picture was
// then resized, and its width is not the one the resolution counts.
double FocalLengthFromFocalPlane(const TFocalPlane& plane);

}  // namespace ivel
