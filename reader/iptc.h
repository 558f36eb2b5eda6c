#pragma once
// IPTC data sets of a Photoshop APP13 section, as display lines.
#include <string>
#include <vector>

#include "reader/tag_entry.h"

namespace ivel {

class TimgData;

inline constexpr int kIptcTagRows = 49;
const std::vector<TTagEntry>& IptcTagTable();

class TIPTCdata {
public:
    explicit TIPTCdata(TimgData* parent) : Parent(parent) {}
    TimgData* Parent = nullptr;

    // One line (label, " = ", value) per data set of the section bytes (which begin
    // with the two length bytes). The list belongs to the caller.
    std::vector<std::string> ListDataSets(const std::string& sectionData) const;
};

}  // namespace ivel
