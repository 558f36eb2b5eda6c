// Reasons a walk stopped early, kept on the file-level reader for the tools to show.
#include "reader/exif/walk_reasons.h"

#include <utility>

#include "reader/exif/image_info.h"
#include "reader/img_data.h"
#include "reader/reader_error.h"
#include "reader/text/ascii.h"

namespace ivel {

std::string StopReason(const std::string& place, const std::exception& error) {
    return StopReason(place, std::string(error.what()));
}

std::string StopReason(const std::string& place, std::string what) {
    if (!what.empty()) what[0] = AsciiLower(what[0]);
    return place + ": " + what;
}

void TimgData::KeepStopReason(const std::string& place, const std::exception& error, std::string_view consequence) {
    AddWarning(StopReason(place, error).append(consequence));
}

void TImageInfo::AddWarning(std::string reason) const {
    if (Parent != nullptr) Parent->AddWarning(std::move(reason));
}

}  // namespace ivel
