#pragma once
// Where a photo was taken, from its GPS directory: the latitude and longitude rationals
// (degrees, minutes, seconds) and their references, as decimal degrees; south and west are
// negative. The window offers the place on a map and its coordinates as text.
#include <optional>
#include <string>

namespace ivel {

class TImageInfo;

struct TGpsPoint {
    double Latitude = 0;
    double Longitude = 0;
};

// The place of the loaded file; none without both coordinates and their references, or when
// they are out of range.
std::optional<TGpsPoint> GpsPointOf(const TImageInfo& exif);

// "59.329323": one coordinate with six decimals and a point, whatever the locale.
std::string SixDecimals(double value);

// "59.329323, 18.068581": both coordinates so.
std::string CoordinatesText(const TGpsPoint& point);

// The place on OpenStreetMap, marked and at street scale.
std::string MapUrl(const TGpsPoint& point);

}  // namespace ivel
