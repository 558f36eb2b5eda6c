#pragma once
// Nikon's lens data block and lens type: pure functions from its bytes to the lines shown.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ivel {

using TSettingLines = std::vector<std::pair<std::string_view, std::string>>;

// The lens type bits (0x0083) as letters: "AF", "MF", "D", "G", "E", "VR", "AF-P" ...
std::string NikonLensTypeText(uint32_t bits);

// Whether the lens data of that version is enciphered from its fifth byte on.
bool NikonLensDataEnciphered(std::string_view block);

// The lines of a plain (or deciphered) lens data block: its focal lengths, apertures, focus
// distance, lens number and MCU version as the layout of its version places them, and the
// lens named from the Nikon Z table by its Z number, else from the Nikon F table when the lens
// type byte completes its key; the Nikon 1 layouts give the lens's own name ("Lens Model").
// Nothing for a version whose layout is not known or a block cut short.
TSettingLines NikonLensDataLines(std::string_view block, std::optional<uint8_t> lensType);

// The key the cipher takes from the serial number text: its value when it is all digits,
// else the number the cameras use in its place (0x22 for the D50, 0x60 for the others).
uint32_t NikonSerialKey(std::string_view serial, std::string_view model);

// The lens as "18-70mm f/3.5-4.5 G": the range of 0x0084 (shortest and longest focal length,
// widest aperture at each) and the lens type's letters; empty when the range is not usable.
std::string NikonLensSpecText(double shortFocal, double longFocal, double wideAperture, double narrowAperture,
                              std::optional<uint8_t> lensType);

}  // namespace ivel
