// Fujifilm maker notes (read little-endian, offsets from the maker-note start).
#include <iterator>

#include "reader/makers/maker_decoders.h"
#include "reader/makers/maker_tables.h"

namespace ivel {

// Supplies the Fujifilm tag table, which pairs each tag number with a name, a label and, where
// needed, a list of coded values or a decoder. Most rows are plain data; the four lens range rows,
// 0x1404 to 0x1407, name functions that read the value as one fraction. For a focal length, 180/10
// becomes 18.0 and is shown as "18.0 mm", while a fraction that is not a finite number above 0
// falls back to the default text. Those rows fill the value list and format with empty strings
// because the decoder is the sixth member and the initializers go by position.
std::span<const TTagTableRow> FujifilmTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0000, "Version", "Version"},
        {0x0010, "InternalSerialNumber", "Serial Number"},
        {0x1000, "Quality", "Quality"},
        {0x1001, "Sharpness", "Sharpness", "1:Soft,2:Soft,3:Normal,4:Hard,5:Hard"},
        {0x1002, "WhiteBalance", "WhiteBalance", "0:Auto,256:Daylight,512:Cloudy,768:DaylightColor-fluorescence,769:DaywhiteColor-fluorescence,770:White-fluorescence,1024:Incandenscense,3840:Custom white balance."},
        {0x1003, "Color", "Color", "0:Normal,256:High,512:Low"},
        {0x1004, "Tone", "Tone", "0:Normal,256:High,512:Low"},
        {0x1010, "FlashMode", "FlashMode", "0:Auto,1:On,2:Off,3:Red-eye reduction"},
        {0x1011, "FlashStrength", "FlashStrength"},
        {0x1020, "Macro", "Macro", "0:Off,1:On"},
        {0x1021, "Focusmode", "Focusmode", "0:Auto Focus,1:Manual Focus"},
        {0x1030, "SlowSync", "SlowSync", "0:Off,1:On"},
        {0x1031, "PictureMode", "PictureMode", "0:Auto,1:Portrait scene,2:Landscape scene,4:Sports scene,5:Night scene,6:Program AE,256:Aperture prior AE,512:Shutter prior AE,768:Manual exposure"},
        {0x1032, "Skip", "Skip"},
        {0x1047, "GrainEffectRoughness", "Grain Effect Roughness", "0:Off,32:Weak,64:Strong"},
        {0x1048, "ColorChromeEffect", "Color Chrome Effect", "0:Off,32:Weak,64:Strong"},
        {0x1050, "ShutterType", "Shutter Type", "0:Mechanical,1:Electronic,2:Electronic (long shutter speed),3:Electronic Front Curtain"},
        {0x1100, "ContTake/Bracket", "ContTake/Bracket", "0:Off,1:On"},
        {0x1200, "Skip", "Skip"},
        {0x1300, "BlurWarning", "BlurWarning", "0:No blur warning,1:Blur warning"},
        {0x1301, "FocusWarning", "FocusWarning", "0:Auto Focus good,1:Out of focus"},
        {0x1302, "AEWarning", "AEWarning", "0:AE good,1:Over exposure"},
        {0x1400, "DynamicRange", "Dynamic Range", "1:Standard,3:Wide"},
        {0x1401, "FilmMode", "Film Simulation", "0:F0/Standard (Provia),256:F1/Studio Portrait,272:F1a/Studio Portrait Enhanced Saturation,288:F1b/Studio Portrait Smooth Skin Tone (Astia),304:F1c/Studio Portrait Increased Sharpness,512:F2/Fujichrome (Velvia),768:F3/Studio Portrait Ex,1024:F4/Velvia,1280:Pro Neg. Std,1281:Pro Neg. Hi,1536:Classic Chrome,1792:Eterna,2048:Classic Negative,2304:Bleach Bypass,2560:Nostalgic Neg"},
        {0x1402, "DynamicRangeSetting", "Dynamic Range Setting", "0:Auto,1:Manual,256:Standard (100%),512:Wide1 (230%),513:Wide2 (400%),32768:Film Simulation"},
        {0x1403, "DevelopmentDynamicRange", "Development Dynamic Range"},
        {0x1404, "MinFocalLength", "Min Focal Length", "", "", DecodeFocalLengthMm},
        {0x1405, "MaxFocalLength", "Max Focal Length", "", "", DecodeFocalLengthMm},
        {0x1406, "MaxApertureAtMinFocal", "Max Aperture At Min Focal", "", "", DecodeApertureNumber},
        {0x1407, "MaxApertureAtMaxFocal", "Max Aperture At Max Focal", "", "", DecodeApertureNumber},
        {0x1438, "ImageCount", "Image Count"},
    };
    // clang-format on
    static_assert(std::size(rows) == kFujifilmTagTableRows);
    // The returned span refers to the static array, so no rows are copied and it outlives the
    // call. The codes in the lists are decimal, which hides their byte pattern: 256, 512 and 768
    // are 0x0100, 0x0200 and 0x0300, and 1281 under FilmMode is 0x0501. Convert a code seen in a
    // hex dump before adding it to a list.
    return rows;
}

}  // namespace ivel
