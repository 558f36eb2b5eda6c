#pragma once
// Values told together with the value that qualifies them: a time with its time-zone offset,
// a GPS altitude, speed, direction or distance with its reference.
#include <vector>

#include "reader/exif/tag_entry.h"

namespace ivel {

// Joins to each such value (the first entry of its name among the directories' entries) the
// text of its companion, when the file has both. Run once the directories are read.
void JoinCompanionValues(std::vector<TTagEntry>& tags);

}  // namespace ivel
