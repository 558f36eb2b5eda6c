#pragma once
// IPTC data sets of a Photoshop APP13 section, as display lines.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "reader/tag_entry.h"
#include "reader/tag_table_row.h"

namespace ivel {

class TimgData;

inline constexpr std::size_t kIptcTagRows = 49;
std::span<const TTagTableRow> IptcTagTable();

class TIPTCdata {
public:
    explicit TIPTCdata(TimgData* parent) : Parent(parent) {}
    TimgData* Parent = nullptr;

    // One line (label, " = ", value) per data set of the section bytes (which begin
    // with the two length bytes). The list belongs to the caller.
    std::vector<std::string> ListDataSets(const std::string& sectionData) const;

    // The entry for the data set whose record byte is at index pos (0-based) of
    // sectionData; pos moves on to the next data set's record byte. Returns false, with
    // an empty entry, for a data set that is not reported (record 2:00, records other
    // than 2 and 8, or fewer than four bytes left at pos).
    bool ReadDataSet(const std::string& sectionData, std::size_t& pos, TTagEntry& entry) const;
};

}  // namespace ivel
