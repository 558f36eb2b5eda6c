#pragma once
// Decoders named by maker-table rows: each turns the rendered value of one maker entry into
// the text shown for it. The Canon ones also add every translated setting as a named entry of
// its own, which the walk keeps after the entry decoded.
#include <string>

#include "reader/exif/tag_entry.h"

namespace ivel {

// Minolta 0x0003: the camera-settings array's count; its settings as entries of their own.
std::string DecodeMinoltaCameraSettings(const TTagValue& value, TAddedEntries& added);
// Nikon 0x008D: the colour-mode code ("MODE1" ...) as a description.
std::string DecodeColorMode(const TTagValue& value, TAddedEntries& added);
// Nikon 0x0084: four fractions (focal range, aperture range) as "18.0-70.0(mm)  F3.5-F4.5".
// It also adds the lens as "18-70mm f/3.5-4.5 G" (a "Lens" entry), with the lens type kept before it.
std::string DecodeLensInformation(const TTagValue& value, TAddedEntries& added);
// Nikon 0x0083: the lens type bits as letters ("G VR").
std::string DecodeNikonLensType(const TTagValue& value, TAddedEntries& added);
// Nikon 0x0098 (lens data): its version; a plain block's facts as entries of their own.
std::string DecodeNikonLensData(const TTagValue& value, TAddedEntries& added);
// Nikon 0x00A7 (shutter count): the count; the enciphered lens data kept before it deciphered
// with the serial number and the count, and its facts added as entries.
std::string DecodeNikonShutterCount(const TTagValue& value, TAddedEntries& added);
// Nikon 0x0023, 0x001F, 0x00B7: the block's version; its settings as entries of their own.
std::string DecodeNikonPictureControl(const TTagValue& value, TAddedEntries& added);
std::string DecodeNikonVibrationReduction(const TTagValue& value, TAddedEntries& added);
std::string DecodeNikonFocusInfo(const TTagValue& value, TAddedEntries& added);
// Canon 0x0001 (camera settings), 0x0004 (shot information), 0x000F (custom functions):
// setting lines, each a CR LF, the label, " = " and the value.
std::string DecodeExposureInfo1(const TTagValue& value, TAddedEntries& added);
std::string DecodeExposureInfo2(const TTagValue& value, TAddedEntries& added);
std::string DecodeCustomFunctions(const TTagValue& value, TAddedEntries& added);
// Canon 0x0093 (file information): the RF lens type as a setting line of its own.
std::string DecodeCanonFileInfo(const TTagValue& value, TAddedEntries& added);
// Canon 0x000C: the body serial number as its ten digits.
std::string DecodeCanonSerialNumber(const TTagValue& value, TAddedEntries& added);
// Canon 0x0028: the image's unique ID as hexadecimal digits; 0x0035 (time information): the
// time zone and daylight saving as setting lines; 0x0038: the battery type.
std::string DecodeCanonImageUniqueId(const TTagValue& value, TAddedEntries& added);
std::string DecodeCanonTimeInfo(const TTagValue& value, TAddedEntries& added);
std::string DecodeCanonBatteryType(const TTagValue& value, TAddedEntries& added);
// Canon 0x4019 (lens information): the lens serial number its first bytes hold.
std::string DecodeCanonLensInfo(const TTagValue& value, TAddedEntries& added);
// A rational focal length as "18.0 mm"; a rational aperture as "2.8" (Fujifilm's lens range).
std::string DecodeFocalLengthMm(const TTagValue& value, TAddedEntries& added);
std::string DecodeApertureNumber(const TTagValue& value, TAddedEntries& added);
// Sony 0xB027: the A-mount lens named (and a "Lens ID" entry); 0xB02A: the lens specification
// as text; 0x2031: the serial number in the order of its digits.
std::string DecodeSonyLensType(const TTagValue& value, TAddedEntries& added);
std::string DecodeSonyLensSpec(const TTagValue& value, TAddedEntries& added);
std::string DecodeSonySerialNumber(const TTagValue& value, TAddedEntries& added);
// Sony's enciphered blocks, deciphered: 0x9050 gives the shutter count, 0x9403 the camera's
// temperature, 0x940C the lens mount (and the E-mount lens as a "Lens ID" entry).
std::string DecodeSonyShotBlock(const TTagValue& value, TAddedEntries& added);
std::string DecodeSonyTemperatureBlock(const TTagValue& value, TAddedEntries& added);
std::string DecodeSonyLensBlock(const TTagValue& value, TAddedEntries& added);

}  // namespace ivel
