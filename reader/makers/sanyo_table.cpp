// Sanyo maker notes.
#include <iterator>

#include "reader/makers/maker_tables.h"

namespace ivel {

// The list for 0x0201 spells out all 24 pairs of three compressions and eight resolutions, because
// it is keyed by the whole number and not by its two bytes. For example 258 is 0x0102: high byte 1
// is Fine, low byte 2 is Medium Low, hence "Fine/Medium Low"; the last, 519, is 2 * 256 + 7.
// Commas part the pairs of a list, and the text for 1 in 0x0217 has a semicolon inside it instead.
// No row here has a format or a decoder.
std::span<const TTagTableRow> SanyoTagTable() {
    // The quality's high byte is the compression, its low byte the resolution.
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0200, "Special Mode", "Special Mode"},
        {0x0201, "JpegQuality", "JpegQuality", "0:Normal/Very Low,1:Normal/Low,2:Normal/Medium Low,3:Normal/Medium,4:Normal/Medium High,5:Normal/High,6:Normal/Very High,7:Normal/Super High,256:Fine/Very Low,257:Fine/Low,258:Fine/Medium Low,259:Fine/Medium,260:Fine/Medium High,261:Fine/High,262:Fine/Very High,263:Fine/Super High,512:Super Fine/Very Low,513:Super Fine/Low,514:Super Fine/Medium Low,515:Super Fine/Medium,516:Super Fine/Medium High,517:Super Fine/High,518:Super Fine/Very High,519:Super Fine/Super High"},
        {0x0202, "Macro", "Macro", "0:Normal,1:Macro,2:View,3:Manual"},
        {0x0203, "Skip", "Skip"},
        {0x0204, "DigiZoom", "DigiZoom"},
        {0x0207, "SanyoSoftwareVersion", "Software Version"},
        {0x0208, "SanyoPictureInfo", "Picture Info"},
        {0x0209, "SanyoCameraID", "Camera ID"},
        {0x020E, "SequentialShot", "Sequential Shot", "0:None,1:Standard,2:Best,3:Adjust Exposure"},
        {0x020F, "WideRange", "Wide Range", "0:Off,1:On"},
        {0x0210, "ColorAdjustmentMode", "Color Adjustment Mode", "0:Off,1:On"},
        {0x0213, "QuickShot", "Quick Shot", "0:Off,1:On"},
        {0x0214, "SanyoSelfTimer", "Self Timer", "0:Off,1:On"},
        {0x0216, "VoiceMemo", "Voice Memo", "0:Off,1:On"},
        {0x0217, "RecordShutterRelease", "Record Shutter Release", "0:Record while down,1:Press start; press stop"},
        {0x0218, "FlickerReduce", "Flicker Reduce", "0:Off,1:On"},
        {0x0219, "OpticalZoomOn", "Optical Zoom", "0:Off,1:On"},
        {0x021B, "DigitalZoomOn", "Digital Zoom", "0:Off,1:On"},
        {0x021D, "LightSourceSpecial", "Light Source Special", "0:Off,1:On"},
        {0x021E, "Resaved", "Resaved", "0:No,1:Yes"},
        {0x021F, "SceneSelect", "Scene Select", "0:Off,1:Sport,2:TV,3:Night,4:User 1,5:User 2,6:Lamp"},
        {0x0223, "ManualFocusDistance", "Manual Focus Distance"},
        {0x0224, "SequenceShotInterval", "Sequence Shot Interval", "0:5 frames/s,1:10 frames/s,2:15 frames/s,3:20 frames/s"},
        {0x0225, "SanyoFlashMode", "Flash Mode", "0:Auto,1:Force,2:Disabled,3:Red eye"},
        {0x0E00, "SanyoPrintIM", "Print Image Matching Info"},
        {0x0F00, "DataDump", "DataDump"},
    };
    // clang-format on
    static_assert(std::size(rows) == kSanyoTagTableRows);
    // The caller gets a view of constant rows with static lifetime, so nothing is copied and
    // nothing has to be freed. A row added or removed without the same change to
    // kSanyoTagTableRows stops the build at the assertion above.
    return rows;
}

}  // namespace ivel
