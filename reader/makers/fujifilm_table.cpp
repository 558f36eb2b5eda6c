// Fujifilm maker notes (read little-endian, offsets from the maker-note start).
#include <iterator>

#include "reader/makers/maker_tables.h"

namespace ivel {

// Translates the tags of a note whose placement forces little-endian reading, whatever byte order
// the rest of the file has; ByteOrderGuard restores that order after the walk. The directory
// starts at byte 12, and the adjust is the fixed number 13, so it does not move with the note's
// position in the file. The code lists depend on the byte order: the bytes 00 03 give 768, a
// listed WhiteBalance code, while big-endian reading would give 3, which is not in the list.
std::span<const TTagTableRow> FujifilmTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0000, "Version", "Version"},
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
        {0x1100, "ContTake/Bracket", "ContTake/Bracket", "0:Off,1:On"},
        {0x1200, "Skip", "Skip"},
        {0x1300, "BlurWarning", "BlurWarning", "0:No blur warning,1:Blur warning"},
        {0x1301, "FocusWarning", "FocusWarning", "0:Auto Focus good,1:Out of focus"},
        {0x1302, "AEWarning", "AEWarning", "0:AE good,1:Over exposure"},
    };
    // clang-format on
    static_assert(std::size(rows) == kFujifilmTagTableRows);
    // Different codes may share a text, as Sharpness 1 and 2 both give "Soft", so the text cannot
    // be turned back into its code.
    return rows;
}

}  // namespace ivel
