#pragma once
// Nikon's small setting blocks (picture control, vibration reduction, autofocus): pure
// functions from a block's bytes to the lines shown for it.
#include <string_view>

#include "reader/makers/nikon_lens_data.h"

namespace ivel {

// 0x0023: the picture control's name and the one it is based on.
TSettingLines NikonPictureControlLines(std::string_view block);
// 0x001F: whether vibration reduction was on.
TSettingLines NikonVibrationReductionLines(std::string_view block);
// 0x00B7: whether contrast-detect autofocus was used.
TSettingLines NikonFocusLines(std::string_view block);

}  // namespace ivel
