// Pentax maker notes: "AOC\0" and a byte-order mark (offsets from the EXIF data's TIFF
// header), "PENTAX \0" and "RICOH\0" with a mark (offsets from the note's first byte).
#include <iterator>

#include "reader/makers/common_decoders.h"
#include "reader/makers/maker_tables.h"
#include "reader/makers/pentax_decoders.h"

namespace ivel {

// Hands out the fixed list that names Pentax maker-note tags and ties some of them to code that
// renders their values. Plain rows carry a key and a label, coded ones add value names, and rows
// with a decoder leave the names and the format empty to reach the sixth member. Date, Time and
// ShutterCount belong together: the shutter count's decoder looks up the bytes of 0x0006 and
// 0x0007 by number, so those numbers must stay the same in both places. The rows rise by tag
// number without repeats, and their count is checked at build time.
std::span<const TTagTableRow> PentaxTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0000, "PentaxVersion", "Pentax Version"},
        {0x0001, "PentaxModelType", "Pentax Model Type"},
        {0x0002, "PreviewImageSize", "Preview Image Size"},
        {0x0003, "PreviewImageLength", "Preview Image Length"},
        {0x0004, "PreviewImageStart", "Preview Image Start"},
        {0x0005, "PentaxModelID", "Pentax Model ID"},
        {0x0006, "Date", "Date", "", "", DecodeDateBytes},
        {0x0007, "Time", "Time", "", "", DecodeTimeBytes},
        {0x0008, "Quality", "Quality", "0:Good,1:Better,2:Best,3:TIFF,4:RAW,5:Premium,65535:n/a"},
        {0x0009, "PentaxImageSize", "Pentax Image Size"},
        {0x000B, "PictureMode", "Picture Mode"},
        {0x000C, "FlashMode", "Flash Mode"},
        {0x000D, "FocusMode", "Focus Mode", "0:Normal,1:Macro,2:Infinity,3:Manual,4:Super Macro,5:Pan Focus,16:AF-S,17:AF-C,18:AF-A,32:Contrast-detect,33:Tracking Contrast-detect"},
        {0x000E, "AFPointSelected", "AF Point Selected"},
        {0x000F, "AFPointsInFocus", "AF Points In Focus"},
        {0x0010, "FocusPosition", "Focus Position"},
        {0x0012, "PentaxExposureTime", "Exposure Time", "", "", DecodeExposureHundredThousandths},
        {0x0013, "PentaxFNumber", "F Number", "", "", DecodePentaxFNumber},
        {0x0017, "PentaxMeteringMode", "Metering Mode", "0:Multi-segment,1:Center-weighted average,2:Spot"},
        {0x0018, "AutoBracketing", "Auto Bracketing"},
        {0x0019, "PentaxWhiteBalance", "White Balance", "0:Auto,1:Daylight,2:Shade,3:Fluorescent,4:Tungsten,5:Manual,6:Daylight Fluorescent,7:Day White Fluorescent,8:White Fluorescent,9:Flash,10:Cloudy,11:Warm White Fluorescent,14:Multi Auto,15:Color Temperature Enhancement,17:Kelvin,65534:Unknown,65535:User-Selected"},
        {0x001A, "WhiteBalanceMode", "White Balance Mode"},
        {0x001B, "BlueBalance", "Blue Balance"},
        {0x001C, "RedBalance", "Red Balance"},
        {0x001D, "PentaxFocalLength", "Focal Length", "", "", DecodePentaxFocalLength},
        {0x001E, "DigitalZoom", "Digital Zoom"},
        {0x001F, "PentaxSaturation", "Saturation"},
        {0x0020, "PentaxContrast", "Contrast"},
        {0x0021, "PentaxSharpness", "Sharpness"},
        {0x0022, "WorldTimeLocation", "World Time Location", "0:Hometown,1:Destination"},
        {0x0023, "HometownCity", "Hometown City"},
        {0x0024, "DestinationCity", "Destination City"},
        {0x0027, "DSPFirmwareVersion", "DSP Firmware Version"},
        {0x0028, "CPUFirmwareVersion", "CPU Firmware Version"},
        {0x0029, "FrameNumber", "Frame Number"},
        {0x002D, "EffectiveLV", "Effective LV"},
        {0x0032, "ImageEditing", "Image Editing"},
        {0x0033, "PictureMode2", "Picture Mode 2"},
        {0x0034, "DriveMode", "Drive Mode"},
        {0x0037, "PentaxColorSpace", "Color Space", "0:sRGB,1:Adobe RGB"},
        {0x0039, "RawImageSize", "Raw Image Size"},
        {0x003F, "LensType", "Lens Type", "", "", DecodePentaxLensType},
        {0x0041, "ImageEditCount", "Image Edit Count"},
        {0x0047, "CameraTemperature", "Camera Temperature"},
        {0x0048, "AELock", "AE Lock", "0:Off,1:On"},
        {0x0049, "NoiseReduction", "Noise Reduction", "0:Off,1:On"},
        {0x004D, "FlashExposureComp", "Flash Exposure Comp"},
        {0x004F, "ImageTone", "Image Tone"},
        {0x0050, "ColorTemperature", "Color Temperature"},
        {0x005D, "ShutterCount", "Shutter Count", "", "", DecodePentaxShutterCount},
        {0x0069, "DynamicRangeExpansion", "Dynamic Range Expansion"},
        {0x0071, "HighISONoiseReduction", "High ISO Noise Reduction"},
        {0x0080, "AspectRatio", "Aspect Ratio"},
        {0x0087, "ShutterType", "Shutter Type"},
        {0x0229, "SerialNumber", "Serial Number"},
        {0x022E, "PentaxArtist", "Artist"},
        {0x022F, "PentaxCopyright", "Copyright"},
        {0x0230, "FirmwareVersion", "Firmware Version"},
        {0x023F, "PentaxModel", "Model"},
    };
    // clang-format on
    static_assert(std::size(rows) == kPentaxTagTableRows);
    // The view outlives the call because the array is static. Value names belong to their own row
    // even where the code is the same: 65535 reads "n/a" under Quality but "User-Selected" under
    // PentaxWhiteBalance, so the lists can't be merged.
    return rows;
}

}  // namespace ivel
