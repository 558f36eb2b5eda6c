// The GPS directory's tag table.
#include <iterator>

#include "reader/exif/render.h"
#include "reader/exif/tag_tables.h"

namespace ivel {

namespace {

// Tag, Name, compiled Label (empty: derived from the Name), DecodeList, FormatPattern, Decoder.
// GPSDestBearingkRef keeps its historical spelling: it is the key of by-name lookups.
constexpr TTagTableRow kGpsRowsAsWritten[] = {
    {0x0000, "GPSVersionID"},
    {0x0001, "GPSLatitudeRef"},
    {0x0002, "GPSLatitude", "", "", "", DecodeGpsCoordinate},
    {0x0003, "GPSLongitudeRef"},
    {0x0004, "GPSLongitude", "", "", "", DecodeGpsCoordinate},
    {0x0005, "GPSAltitudeRef", "", "0:Above Sea Level,1:Below Sea Level"},
    {0x0006, "GPSAltitude", "", "", "%0.2f m"},
    {0x0007, "GPSTimeStamp", "", "", "", DecodeGpsTime},
    {0x0008, "GPSSatellites"},
    {0x0009, "GPSStatus"},
    {0x000A, "GPSMeasureMode"},
    {0x000B, "GPSDOP"},
    {0x000C, "GPSSpeedRef"},
    {0x000D, "GPSSpeed", "", "", "%0.2f"},
    {0x000E, "GPSTrackRef"},
    {0x000F, "GPSTrack", "", "", "%0.2f\xB0"},
    {0x0010, "GPSImageDirectionRef"},
    {0x0011, "GPSImageDirection", "", "", "%0.2f\xB0"},
    {0x0012, "GPSMapDatum"},
    {0x0013, "GPSDestLatitudeRef"},
    {0x0014, "GPSDestLatitude", "", "", "", DecodeGpsCoordinate},
    {0x0015, "GPSDestLongitudeRef"},
    {0x0016, "GPSDestLongitude", "", "", "", DecodeGpsCoordinate},
    {0x0017, "GPSDestBearingkRef"},
    {0x0018, "GPSDestBearing", "", "", "%0.2f\xB0"},
    {0x0019, "GPSDestDistanceRef"},
    {0x001A, "GPSDestDistance", "", "", "%0.2f"},
    {0x001B, "GPSProcessingMode"},
    {0x001C, "GPSAreaInformation"},
    {0x001D, "GPSDateStamp"},
    {0x001E, "GPSDifferential", "", "0:No Correction,1:Differential Corrected"},
    {0x001F, "GPSHPositioningError", "", "", "%0.2f m"},
};
// The byte count has to be a template argument because the text's size is part of its type, so the
// rows are passed twice: first to measure the labels, then to write them. Both passes run at
// compile time and must see the same rows.
constexpr auto kGpsLabels = DerivedLabelText<DerivedLabelBytes(kGpsRowsAsWritten)>(kGpsRowsAsWritten);
// The rows run from tag 0x0000 to 0x001F without a gap, 32 in all. A row added or removed here
// needs kGpsTagRows changed with it, or the build stops at this line.
static_assert(std::size(kGpsRowsAsWritten) == kGpsTagRows, "one row per GPS tag");

}  // namespace

// Joins the rows as written with the label text made from them, so a row that gives only a tag and
// a name, such as GPSLatitudeRef, still gets a label. Being constexpr, the table is ready before
// any code runs, whatever the order of static initialisation.
constexpr std::array<TTagTableRow, kGpsTagRows> kGpsTagTableRows = WithDerivedLabels(kGpsRowsAsWritten, kGpsLabels);

// The span views the static array without copying it, so it stays valid for the whole run and
// callers may keep it.
std::span<const TTagTableRow> GpsTagTable() { return kGpsTagTableRows; }

}  // namespace ivel
