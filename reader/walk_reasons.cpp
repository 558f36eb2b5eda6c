// Reasons a walk stopped early, kept on the file-level reader for the tools to show.
#include "reader/walk_reasons.h"

#include <utility>

#include "reader/image_info.h"
#include "reader/img_data.h"

namespace ivel {

std::string PlaceAt(const std::string& where, int64_t pos) { return where + " at position " + std::to_string(pos); }

// The first letter, if an ASCII capital, is lowered so the message reads on after the colon: "Bad
// length" becomes "place: bad length".
std::string StopReason(const std::string& place, const std::exception& error) {
    std::string what = error.what();
    if (!what.empty() && what[0] >= 'A' && what[0] <= 'Z') what[0] = static_cast<char>(what[0] - 'A' + 'a');
    return place + ": " + what;
}

// The closing line brings the size to kMaxWarnings + 1, so neither test holds afterwards and later
// reasons are dropped.
void TimgData::AddWarning(std::string reason) {
    if (Warnings.size() < kMaxWarnings)
        Warnings.push_back(std::move(reason));
    else if (Warnings.size() == kMaxWarnings)
        Warnings.emplace_back("... more reasons left out");
}

// Without a Parent the reason is discarded.
void TImageInfo::AddWarning(std::string reason) const {
    if (Parent != nullptr) Parent->AddWarning(std::move(reason));
}

}  // namespace ivel
