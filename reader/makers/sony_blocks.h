#pragma once
// What Sony's maker-note values and deciphered blocks hold: pure functions from their bytes
// (and the camera's model, where the layout depends on it) to the texts shown.
#include <optional>
#include <string>
#include <string_view>

#include "reader/makers/nikon_lens_data.h"

namespace ivel {

// 0xB02A: eight bytes of flags and binary-coded decimals as "E PZ 16-50mm F3.5-5.6 OSS";
// empty when they give no focal length.
std::string SonyLensSpecText(std::string_view bytes);
// 0x2031: the serial number text, its first eight digits written by the camera two by two
// from the last pair; empty when it is blank.
std::string SonySerialText(std::string_view text);
// 0x9050, deciphered: the shutter count, where the camera's model places it; nothing for a
// model whose layout is not known or a block cut short.
std::optional<uint32_t> SonyShutterCount(std::string_view block, std::string_view model);
// 0x940C, deciphered: the lens mount and the E-mount lens type named from the E-mount table.
TSettingLines SonyLensMountLines(std::string_view block);
// 0x9403, deciphered: the camera's temperature when the block says it holds one.
std::string SonyTemperatureText(std::string_view block);

}  // namespace ivel
