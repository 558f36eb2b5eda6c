/*
 * Turns a compile-time list of IPTC data-set names into a vector of TTagEntry values that is built
 * once and then shared. BuildIptcTable copies the constant rows into entries, and IptcTagTable
 * keeps the result and hands out a reference to it. The copy preserves the order of the rows,
 * which decides the one a search from the front meets first.
 */
#include "reader/iptc.h"

namespace ivel {

namespace {

// Rows are filled by position, so the member order is part of the table: {2, 5, ...} means Record
// 2, Tag 5. Swapping two members of the same type would still compile and misread the rows.
struct IptcRow {
    uint16_t Record;
    uint16_t Tag;
    const char* Name;
    const char* Label;
};

// Searched in this order; the first row matching record and data-set number wins.
constexpr IptcRow kIptcRows[] = {
    {2, 0, "SKIP", "Record Version"},
    {2, 3, "ObjectType", "Object Type Ref"},
    {2, 4, "ObjectAttr", "Object Attribute Ref"},
    {2, 5, "ObjectName", "Object name"},
    {2, 7, "EditStatus", "Edit Status"},
    {2, 8, "EditorialUpdate", "Editorial Update"},
    {2, 10, "Urgency", "Urgency"},
    {2, 12, "SubRef", "Subject Reference"},
    {2, 15, "Category", "Category"},
    {2, 20, "SuppCategory", "Supplemental category"},
    {2, 22, "FixtureID", "Fixture ID"},
    {2, 25, "Keywords", "Keywords"},
    {2, 26, "ContentLocCode", "Content Location Code"},
    {2, 27, "ContentLocName", "Content Location Name"},
    {2, 30, "ReleaseDate", "Release Date"},
    {2, 35, "ReleaseTime", "Release Time"},
    {2, 37, "ExpireDate", "Expiration Date"},
    {2, 38, "ExpireTime", "Expiration Time"},
    {2, 40, "SpecialInstru", "Special Instructions"},
    {2, 42, "ActionAdvised", "Action Advised"},
    {2, 45, "RefService", "Reference Service"},
    {2, 47, "RefDate", "Reference Date"},
    {2, 50, "RefNumber", "Reference Number"},
    {2, 55, "DateCreated", "Date created"},
    {2, 60, "TimeCreated", "Time created"},
    {2, 62, "DigitizeDate", "Digital Creation Date"},
    {2, 63, "DigitizeTime", "Digital Creation Time"},
    {2, 65, "OriginatingProgram", "Originating Program"},
    {2, 70, "ProgramVersion", "Program version"},
    {2, 75, "ObjectCycle", "Object Cycle"},
    {2, 80, "ByLine", "ByLine"},
    {2, 85, "ByLineTitle", "ByLine Title"},
    {2, 90, "City", "City"},
    {2, 92, "SubLocation", "Sublocation"},
    {2, 95, "State", "Province/State"},
    {2, 100, "LocationCode", "Country/Primary Location Code"},
    {2, 101, "LocationName", "Country/Primary Location Name"},
    {2, 103, "TransmissionRef", "Original Transmission Reference"},
    {2, 105, "ImageHeadline", "Image headline"},
    {2, 110, "ImageCredit", "Image credit"},
    {2, 115, "Source", "Source"},
    {2, 116, "Copyright", "Copyright Notice"},
    {2, 118, "Contact", "Contact"},
    {2, 120, "ImageCaption", "Image caption"},
    {2, 122, "ImageCaptionWriter", "Image caption writer"},
    {2, 130, "ImageType", "Image type"},
    {2, 131, "Orientation", "Image Orientation"},
    {2, 135, "LangID", "Language ID"},
    {8, 10, "Subfile", "Subfile"},
};

// A new row needs kIptcTagRows raised with it.
static_assert(std::size(kIptcRows) == kIptcTagRows);

std::vector<TTagEntry> BuildIptcTable() {
    std::vector<TTagEntry> table;
    table.reserve(std::size(kIptcRows));
    for (const IptcRow& row : kIptcRows) {
        // Made anew for each row, as the previous one was moved from; members not set below keep
        // their defaults.
        TTagEntry entry;
        entry.Record = row.Record;
        entry.Tag = row.Tag;
        entry.Name = row.Name;
        entry.Label = row.Label;
        table.push_back(std::move(entry));
    }
    return table;
}

}  // namespace

const std::vector<TTagEntry>& IptcTagTable() {
    // Initialized on the first call, and only once even when several threads arrive together.
    // Later calls return the same vector, so callers may keep the reference while the program
    // runs.
    static const std::vector<TTagEntry> table = BuildIptcTable();
    return table;
}

}  // namespace ivel
