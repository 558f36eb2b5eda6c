/*
 * Checks that degrees, minutes and seconds stored as EXIF rationals become a signed decimal place,
 * or no place when a part is missing or out of range. Each table row is packed into raw bytes, put
 * into an in-memory tag list and read back through GpsPointOf, once per byte order. Two further
 * tests cover the map link and real sample pictures, the latter loaded one after another into the
 * same document.
 */
#include "viewer/core/gps_point.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/exif/image_info.h"
#include "samples.h"
#include "viewer/core/viewer_document.h"

namespace ivel {
namespace {

// Packs each pair as two 32-bit words, numerator first, so a rational takes 8 bytes. The byte
// order must match the BigEndian flag of the image info that will read them.
std::string Rationals(const std::vector<std::pair<uint32_t, uint32_t>>& values, bool bigEndian) {
    std::string raw;
    const auto put = [&](uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            // Picks the byte to write next: 4572 is 0x11DC, giving 00 00 11 DC in big-endian order
            // and DC 11 00 00 in little-endian.
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            raw += static_cast<char>(word >> shift & 0xFF);
        }
    };
    for (const auto& [numerator, denominator] : values) {
        put(numerator);
        put(denominator);
    }
    return raw;
}

// A null reference or an empty list leaves that entry out altogether, which is how the rows
// express missing data.
struct GpsCase {
    const char* what;
    std::vector<std::pair<uint32_t, uint32_t>> latitude;
    const char* latitudeRef;
    std::vector<std::pair<uint32_t, uint32_t>> longitude;
    const char* longitudeRef;
    const char* coordinates;  // null: no place
};

std::optional<TGpsPoint> PointOf(const GpsCase& c, bool bigEndian, uint32_t group = 0) {
    TImageInfo exif(nullptr, TBuildMode::RenderAndStore);
    exif.BigEndian = bigEndian;
    uint16_t tag = 1;
    const auto add = [&](const char* name, TFieldType type, std::string raw, std::string text) {
        TTagEntry entry;
        entry.Group = group;
        // Numbers only the entries really added: 1 to 4 when all are present, but GPSLatitude gets
        // 1 when its reference is left out.
        entry.Tag = tag++;
        entry.Name = name;
        entry.Label = name;
        entry.ValueType = type;
        entry.RawBytes = std::move(raw);
        entry.Text = std::move(text);
        exif.AddTag(entry);
    };
    if (c.latitudeRef) add("GPSLatitudeRef", TFieldType::kAscii, c.latitudeRef, c.latitudeRef);
    // The text stays empty, so the numbers can only come from the raw bytes.
    if (!c.latitude.empty()) add("GPSLatitude", TFieldType::kRational, Rationals(c.latitude, bigEndian), "");
    if (c.longitudeRef) add("GPSLongitudeRef", TFieldType::kAscii, c.longitudeRef, c.longitudeRef);
    if (!c.longitude.empty()) add("GPSLongitude", TFieldType::kRational, Rationals(c.longitude, bigEndian), "");
    return GpsPointOf(exif);
}

TEST(GpsPoint, DegreesMinutesSecondsAndTheirSidesMakeTheCoordinates) {
    // First row: 59 + 19/60 + 45.72/3600 = 59.329367. South and west negate, yet zero must not
    // print as -0.000000. Seconds of 0/0 count as none, while 59/0 degrees void the place. The
    // last row is one second past 180 degrees.
    const GpsCase cases[] = {
        {"Stockholm", {{59, 1}, {19, 1}, {4572, 100}}, "N", {{18, 1}, {4, 1}, {709, 100}}, "E", "59.329367, 18.068636"},
        {"south and west",
         {{33, 1}, {51, 1}, {54, 1}},
         "S",
         {{151, 1}, {12, 1}, {36, 1}},
         "W",
         "-33.865000, -151.210000"},
        {"minutes with a fraction, 0/0 seconds",
         {{54, 1}, {5938, 100}, {0, 0}},
         "N",
         {{1, 1}, {5485, 100}, {0, 0}},
         "W",
         "54.989667, -1.914167"},
        {"degrees only, references in lower case",
         {{4550067, 100000}},
         "n",
         {{911033, 100000}},
         "e",
         "45.500670, 9.110330"},
        {"on the equator", {{0, 1}, {0, 1}, {0, 1}}, "S", {{0, 1}, {0, 1}, {0, 1}}, "W", "0.000000, 0.000000"},
        {"no longitude", {{59, 1}, {19, 1}, {0, 1}}, "N", {}, "E", nullptr},
        {"no reference", {{59, 1}, {19, 1}, {0, 1}}, nullptr, {{18, 1}, {4, 1}, {0, 1}}, "E", nullptr},
        {"a reference of another kind", {{59, 1}, {19, 1}, {0, 1}}, "X", {{18, 1}, {4, 1}, {0, 1}}, "E", nullptr},
        {"a zero denominator", {{59, 0}, {19, 1}, {0, 1}}, "N", {{18, 1}, {4, 1}, {0, 1}}, "E", nullptr},
        {"beyond the pole", {{91, 1}, {0, 1}, {0, 1}}, "N", {{18, 1}, {4, 1}, {0, 1}}, "E", nullptr},
        {"beyond the date line", {{59, 1}}, "N", {{180, 1}, {0, 1}, {1, 1}}, "E", nullptr},
    };
    for (const GpsCase& c : cases) {
        for (const bool bigEndian : {false, true}) {
            const std::optional<TGpsPoint> point = PointOf(c, bigEndian);
            ASSERT_EQ(point.has_value(), c.coordinates != nullptr) << c.what;
            if (point) {
                EXPECT_EQ(CoordinatesText(*point), c.coordinates) << c.what << (bigEndian ? " MM" : " II");
            }
        }
    }
    // A maker note's entries of the same names are not the GPS directory's.
    EXPECT_FALSE(PointOf(cases[0], false, 1).has_value());
}

TEST(GpsPoint, TheMapShowsThePlaceMarked) {
    // Both values are rounded to six decimals, -18.0685808 to -18.068581, and appear twice: for
    // the marker and for the map's centre.
    EXPECT_EQ(MapUrl({59.3293234, -18.0685808}),
              "https://www.openstreetmap.org/?mlat=59.329323&mlon=-18.068581#map=15/59.329323/-18.068581");
}

TEST(GpsPoint, ASampleWithGpsAndOneWithout) {
    SKIP_WITHOUT_SAMPLES();
    const std::string samples = std::string(IVEL_SAMPLES_DIR) + "/";
    ViewerDocument document;
    document.LoadFile(samples + "makernotes/GPS.jpg");
    const std::optional<TGpsPoint> point = GpsPointOf(*document.ViewerImgData.ExifInfo);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(CoordinatesText(*point), "54.989667, -1.914167");
    document.LoadFile(samples + "cameras/Kodak_CX7530.jpg");
    // The fallback prints as 9.000000, 9.000000, so a missing point fails the comparison instead
    // of dereferencing an empty optional.
    EXPECT_EQ(CoordinatesText(GpsPointOf(*document.ViewerImgData.ExifInfo).value_or(TGpsPoint{9, 9})),
              "-0.371300, 36.056417");
    // Loaded after two pictures with a place, so a point left over from them would show here.
    document.LoadFile(samples + "exif-org/canon-ixus.jpg");
    EXPECT_FALSE(GpsPointOf(*document.ViewerImgData.ExifInfo).has_value());
}

}  // namespace
}  // namespace ivel
