// Samsung maker notes of the second kind, as its phones and later cameras write them: a
// directory at the note's first byte, offsets from the EXIF data's TIFF header, its first
// entry the note's version.
#include <iterator>

#include "reader/makers/maker_tables.h"
#include "reader/makers/samsung_decoders.h"

namespace ivel {

// Each row gives the tag number, the entry's name and its label, then, where needed, a list of
// number:text pairs, a format and a decoder. These last fields go by position, so 0x0043 needs an
// empty list before its format and 0xA003 an empty list and format before DecodeSamsungLensType. A
// 0x0002 value of 8192 stands beside "High-end NX Camera" in its list. The format of 0xA018 takes
// a text (%s), those of 0xA013 and 0xA019 a floating-point number.
std::span<const TTagTableRow> SamsungTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0001, "MakerNoteVersion", "Maker Note Version"},
        {0x0002, "DeviceType", "Device Type", "4096:Compact Digital Camera,8192:High-end NX Camera,12288:HXM Video Camera,73728:Cell Phone,3145728:SMX Video Camera"},
        {0x0003, "SamsungModelID", "Samsung Model ID"},
        {0x0020, "SmartAlbumColor", "Smart Album Color"},
        {0x0021, "PictureWizard", "Picture Wizard"},
        {0x0030, "LocalLocationName", "Local Location Name"},
        {0x0031, "LocationName", "Location Name"},
        {0x0040, "RawDataByteOrder", "Raw Data Byte Order"},
        {0x0041, "WhiteBalanceSetup", "White Balance Setup", "0:Auto,1:Manual"},
        {0x0043, "CameraTemperature", "Camera Temperature", "", "%0.1f C"},
        {0x0050, "RawDataCFAPattern", "Raw Data CFA Pattern"},
        {0x0100, "FaceDetect", "Face Detect", "0:Off,1:On"},
        {0x0120, "FaceRecognition", "Face Recognition", "0:Off,1:On"},
        {0x0123, "FaceName", "Face Name"},
        {0xA001, "FirmwareName", "Firmware Name"},
        {0xA002, "SerialNumber", "Serial Number"},
        {0xA003, "LensType", "Lens Type", "", "", DecodeSamsungLensType},
        {0xA004, "LensFirmware", "Lens Firmware"},
        {0xA005, "InternalLensSerialNumber", "Internal Lens Serial Number"},
        {0xA010, "SensorAreas", "Sensor Areas"},
        {0xA011, "SamsungColorSpace", "Color Space", "0:sRGB,1:Adobe RGB"},
        {0xA012, "SmartRange", "Smart Range", "0:Off,1:On"},
        {0xA013, "ExposureCompensation", "Exposure Compensation", "", "%0.1f"},
        {0xA014, "ISO", "ISO"},
        {0xA018, "SamsungExposureTime", "Exposure Time", "", "%s s"},
        {0xA019, "SamsungFNumber", "F Number", "", "F%0.1f"},
        {0xA01A, "FocalLengthIn35mmFormat", "Focal Length In 35mm Format"},
    };
    // clang-format on
    static_assert(std::size(rows) == kSamsungTagTableRows);
    // The span only views the rows. They are static, so it stays valid after the return; a plain
    // local array would leave it dangling. The assertion above ties the row count to
    // kSamsungTagTableRows, so adding a row means changing both.
    return rows;
}

}  // namespace ivel
