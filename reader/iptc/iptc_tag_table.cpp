// The IPTC data sets that have names: records 2 and 8.
#include <iterator>

#include "reader/iptc/iptc.h"

namespace ivel {

namespace {

// A data set's row: record and data-set number ("2:05"), Name, Label.
constexpr TTagTableRow IptcRow(uint16_t record, uint16_t number, const char* name, const char* label) {
    // Record and number are both uint16_t, so swapped arguments would still compile: IptcRow(2, 5,
    // ...) must give Record 2 and Tag 5, the pair ReadDataSet looks up. Designated initializers
    // have to follow the order in which TTagTableRow declares its members, so Record comes last
    // here although it is the first parameter. Pass string literals: ListDataSets hands the label
    // out as a view after its entry is gone.
    return {.Tag = number, .Name = name, .Label = label, .Record = record};
}

// Searched in this order; the first row matching record and data-set number wins.
constexpr TTagTableRow kIptcRows[] = {
    IptcRow(2, 0, "SKIP", "Record Version"),
    IptcRow(2, 3, "ObjectType", "Object Type Ref"),
    IptcRow(2, 4, "ObjectAttr", "Object Attribute Ref"),
    IptcRow(2, 5, "ObjectName", "Object name"),
    IptcRow(2, 7, "EditStatus", "Edit Status"),
    IptcRow(2, 8, "EditorialUpdate", "Editorial Update"),
    IptcRow(2, 10, "Urgency", "Urgency"),
    IptcRow(2, 12, "SubRef", "Subject Reference"),
    IptcRow(2, 15, "Category", "Category"),
    IptcRow(2, 20, "SuppCategory", "Supplemental category"),
    IptcRow(2, 22, "FixtureID", "Fixture ID"),
    IptcRow(2, 25, "Keywords", "Keywords"),
    IptcRow(2, 26, "ContentLocCode", "Content Location Code"),
    IptcRow(2, 27, "ContentLocName", "Content Location Name"),
    IptcRow(2, 30, "ReleaseDate", "Release Date"),
    IptcRow(2, 35, "ReleaseTime", "Release Time"),
    IptcRow(2, 37, "ExpireDate", "Expiration Date"),
    IptcRow(2, 38, "ExpireTime", "Expiration Time"),
    IptcRow(2, 40, "SpecialInstru", "Special Instructions"),
    IptcRow(2, 42, "ActionAdvised", "Action Advised"),
    IptcRow(2, 45, "RefService", "Reference Service"),
    IptcRow(2, 47, "RefDate", "Reference Date"),
    IptcRow(2, 50, "RefNumber", "Reference Number"),
    IptcRow(2, 55, "DateCreated", "Date created"),
    IptcRow(2, 60, "TimeCreated", "Time created"),
    IptcRow(2, 62, "DigitizeDate", "Digital Creation Date"),
    IptcRow(2, 63, "DigitizeTime", "Digital Creation Time"),
    IptcRow(2, 65, "OriginatingProgram", "Originating Program"),
    IptcRow(2, 70, "ProgramVersion", "Program version"),
    IptcRow(2, 75, "ObjectCycle", "Object Cycle"),
    IptcRow(2, 80, "ByLine", "ByLine"),
    IptcRow(2, 85, "ByLineTitle", "ByLine Title"),
    IptcRow(2, 90, "City", "City"),
    IptcRow(2, 92, "SubLocation", "Sublocation"),
    IptcRow(2, 95, "State", "Province/State"),
    IptcRow(2, 100, "LocationCode", "Country/Primary Location Code"),
    IptcRow(2, 101, "LocationName", "Country/Primary Location Name"),
    IptcRow(2, 103, "TransmissionRef", "Original Transmission Reference"),
    IptcRow(2, 105, "ImageHeadline", "Image headline"),
    IptcRow(2, 110, "ImageCredit", "Image credit"),
    IptcRow(2, 115, "Source", "Source"),
    IptcRow(2, 116, "Copyright", "Copyright Notice"),
    IptcRow(2, 118, "Contact", "Contact"),
    IptcRow(2, 120, "ImageCaption", "Image caption"),
    IptcRow(2, 122, "ImageCaptionWriter", "Image caption writer"),
    IptcRow(2, 130, "ImageType", "Image type"),
    IptcRow(2, 131, "Orientation", "Image Orientation"),
    IptcRow(2, 135, "LangID", "Language ID"),
    IptcRow(8, 10, "Subfile", "Subfile"),
};

// 48 rows of record 2 and one of record 8 make the 49. Adding or removing a row means changing
// kIptcTagRows too, or the build stops here. Only the count is checked: a repeated pair would
// pass, and its second row would never be found.
static_assert(std::size(kIptcRows) == kIptcTagRows);

}  // namespace

// The span views the constant array without copying it, so it stays valid for the whole run.
// Through it ReadDataSet finds 2:05 as "ObjectName", drops 2:00 because its row is named "SKIP",
// and makes a Custom_6 entry for 2:06, which has no row.
std::span<const TTagTableRow> IptcTagTable() { return kIptcRows; }

}  // namespace ivel
