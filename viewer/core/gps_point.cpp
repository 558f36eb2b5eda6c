/*
 * Finds a photo's latitude and longitude among its tag entries and writes them as text or a map
 * link. GpsPointOf runs the same steps for each axis: look up the value and its reference, turn
 * the rationals into degrees, check the range, then apply the sign. A failure at any step gives no
 * point. Both text forms go through SixDecimals, so they show the same digits.
 */
#include "viewer/core/gps_point.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "reader/bytes/byte_fields.h"
#include "reader/exif/image_info.h"
#include "reader/exif/render.h"

namespace ivel {

namespace {

struct TCoordinateTags {
    std::string_view value;
    std::string_view reference;
    char positive;
    char negative;
    // Largest magnitude accepted, itself included.
    double limit;
};

constexpr TCoordinateTags kLatitude = {"GPSLatitude", "GPSLatitudeRef", 'N', 'S', 90};
constexpr TCoordinateTags kLongitude = {"GPSLongitude", "GPSLongitudeRef", 'E', 'W', 180};

constexpr size_t kRationalBytes = 8;
constexpr size_t kPlaces = 3;  // degrees, minutes, seconds

// The GPS directory's entry of that name: group 0, unlike a maker note's of the same name.
const TTagEntry* GpsEntry(const TImageInfo& exif, std::string_view name) {
    for (const TTagEntry& entry : exif.Tags)
        if (entry.Group == 0 && entry.Name == name) return &entry;
    return nullptr;
}

// Degrees, minutes and seconds as far as they are there; a zero denominator counts as zero
// where its numerator is zero too (cameras write 0/0 for unknown seconds).
std::optional<double> DecimalDegrees(const TTagEntry& entry, bool bigEndian) {
    const std::string_view raw = entry.RawBytes;
    if (entry.ValueType != TFieldType::kRational || raw.size() < kRationalBytes) return std::nullopt;
    double degrees = 0;
    double unit = 1;
    // Stops at the last whole rational, so 16 bytes give degrees and minutes only, and anything
    // past the third is ignored.
    for (size_t at = 0; at < kPlaces * kRationalBytes && at + kRationalBytes <= raw.size(); at += kRationalBytes) {
        const uint32_t numerator = Field32(raw, at, bigEndian);
        const uint32_t denominator = Field32(raw, at + 4, bigEndian);
        if (denominator == 0 && numerator != 0) return std::nullopt;
        // 59/1, 19/1, 4556/100 gives 59 + 19/60 + 45.56/3600 = 59.329322. A skipped 0/0 still
        // moves unit on, so the next part keeps its own scale.
        if (denominator != 0) degrees += static_cast<double>(numerator) / denominator / unit;
        unit *= 60;
    }
    return degrees;
}

std::optional<double> Coordinate(const TImageInfo& exif, const TCoordinateTags& tags) {
    const TTagEntry* value = GpsEntry(exif, tags.value);
    const TTagEntry* reference = GpsEntry(exif, tags.reference);
    if (value == nullptr || reference == nullptr) return std::nullopt;
    const std::string_view side = TrimmedView(reference->Text);
    if (side.empty()) return std::nullopt;
    // Clearing bit 0x20 turns 'n' (0x6E) into 'N' (0x4E) and leaves a capital as it is.
    const char letter = static_cast<char>(side.front() & ~0x20);  // either case
    if (letter != tags.positive && letter != tags.negative) return std::nullopt;
    const std::optional<double> degrees = DecimalDegrees(*value, exif.BigEndian);
    // The rationals are read as unsigned, so degrees is never negative here and one upper bound is
    // enough.
    if (!degrees || *degrees > tags.limit) return std::nullopt;
    return letter == tags.negative ? -*degrees : *degrees;
}

}  // namespace

// A value that rounds to zero has no sign.
std::string SixDecimals(double value) {
    // Without this, -0.0000001 would be written as "-0.000000".
    if (std::fabs(value) < 0.0000005) value = 0;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, written.ptr);
}

std::optional<TGpsPoint> GpsPointOf(const TImageInfo& exif) {
    const std::optional<double> latitude = Coordinate(exif, kLatitude);
    const std::optional<double> longitude = Coordinate(exif, kLongitude);
    // Tests presence, not value: a coordinate of 0 on the equator or the prime meridian still
    // counts.
    if (!latitude || !longitude) return std::nullopt;
    return TGpsPoint{*latitude, *longitude};
}

std::string CoordinatesText(const TGpsPoint& point) {
    return SixDecimals(point.Latitude) + ", " + SixDecimals(point.Longitude);
}

std::string MapUrl(const TGpsPoint& point) {
    const std::string latitude = SixDecimals(point.Latitude);
    const std::string longitude = SixDecimals(point.Longitude);
    // The query places the marker; the fragment sets zoom 15 and centres the map on the same spot.
    return "https://www.openstreetmap.org/?mlat=" + latitude + "&mlon=" + longitude + "#map=15/" + latitude + "/" +
           longitude;
}

}  // namespace ivel
