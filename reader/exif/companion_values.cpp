// Values told together with the value that qualifies them.
#include "reader/exif/companion_values.h"

#include <string>
#include <string_view>

#include "reader/exif/tag_table_row.h"
#include "reader/text/value_texts.h"

namespace ivel {

namespace {

struct CompanionRow {
    std::string_view valueName;
    std::string_view companionName;
    std::string (*join)(std::string_view value, std::string_view companion);
};

constexpr CompanionRow kCompanions[] = {
    {"DateTime", "OffsetTime", TimeWithOffset},
    {"DateTimeOriginal", "OffsetTimeOriginal", TimeWithOffset},
    {"DateTimeDigitized", "OffsetTimeDigitized", TimeWithOffset},
    {"GPSAltitude", "GPSAltitudeRef", WithReference},
    {"GPSSpeed", "GPSSpeedRef", WithSpeedUnit},
    {"GPSTrack", "GPSTrackRef", WithDirectionReference},
    {"GPSImageDirection", "GPSImageDirectionRef", WithDirectionReference},
    {"GPSDestBearing", "GPSDestBearingkRef", WithDirectionReference},
    {"GPSDestDistance", "GPSDestDistanceRef", WithDistanceUnit},
};

// The first entry of the directories (not of a maker note) with this name; null when none.
TTagEntry* FirstDirectoryEntry(std::vector<TTagEntry>& tags, std::string_view name) {
    for (TTagEntry& entry : tags)
        if (entry.Group == 0 && SameNameIgnoringCase(entry.Name, name)) return &entry;
    return nullptr;
}

}  // namespace

void JoinCompanionValues(std::vector<TTagEntry>& tags) {
    for (const CompanionRow& row : kCompanions) {
        TTagEntry* value = FirstDirectoryEntry(tags, row.valueName);
        const TTagEntry* companion = FirstDirectoryEntry(tags, row.companionName);
        if (value == nullptr || companion == nullptr) continue;
        // A load that reads several streams comes here after each: a value joined is left alone.
        if (value->Text.ends_with(row.join("", companion->Text))) continue;
        value->Text = row.join(value->Text, companion->Text);
    }
}

}  // namespace ivel
