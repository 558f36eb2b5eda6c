// Apple (iOS) maker notes: "Apple iOS\0", a version, the byte-order mark "MM", then the
// directory; offsets count from the note's first byte.
#include <iterator>

#include "reader/makers/apple_decoders.h"
#include "reader/makers/maker_tables.h"

namespace ivel {

// Each row gives the tag number, name, label, decode list, format pattern and decoder, with
// trailing columns left out when unused. A row uses at most one of the last three: 0x0014 pairs
// numbers with words (2 with "Portrait"), 0x0021 formats its number with "%0.4f", and 0x0003,
// 0x0008 and 0x000C call a function from apple_decoders. A row with a decoder must still pass ""
// for the list and the pattern, because the columns go by position. Rows stand in ascending tag
// order, each tag once; keep new ones so.
std::span<const TTagTableRow> AppleTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0001, "MakerNoteVersion", "Maker Note Version"},
        {0x0003, "RunTime", "Run Time Since Power Up", "", "", DecodeAppleRunTime},
        {0x0004, "AEStable", "AE Stable", "0:No,1:Yes"},
        {0x0005, "AETarget", "AE Target"},
        {0x0006, "AEAverage", "AE Average"},
        {0x0007, "AFStable", "AF Stable", "0:No,1:Yes"},
        {0x0008, "AccelerationVector", "Acceleration Vector", "", "", DecodeAppleAccelerationVector},
        {0x000A, "HDRImageType", "HDR Image Type", "3:HDR Image,4:Original Image"},
        {0x000B, "BurstUUID", "Burst UUID"},
        {0x000C, "FocusDistanceRange", "Focus Distance Range", "", "", DecodeAppleFocusDistanceRange},
        {0x000F, "OISMode", "OIS Mode"},
        {0x0011, "ContentIdentifier", "Content Identifier"},
        {0x0014, "ImageCaptureType", "Image Capture Type", "1:ProRAW,2:Portrait,10:Photo,11:Manual Focus,12:Scene"},
        {0x0015, "AppleImageUniqueID", "Image Unique ID"},
        {0x0017, "LivePhotoVideoIndex", "Live Photo Video Index"},
        {0x0019, "ImageProcessingFlags", "Image Processing Flags"},
        {0x001A, "QualityHint", "Quality Hint"},
        {0x001D, "LuminanceNoiseAmplitude", "Luminance Noise Amplitude", "", "%0.4f"},
        {0x001F, "PhotosAppFeatureFlags", "Photos App Feature Flags"},
        {0x0020, "ImageCaptureRequestID", "Image Capture Request ID"},
        {0x0021, "HDRHeadroom", "HDR Headroom", "", "%0.4f"},
        {0x0023, "AFPerformance", "AF Performance"},
        {0x0025, "SceneFlags", "Scene Flags"},
        {0x0026, "SignalToNoiseRatioType", "Signal To Noise Ratio Type"},
        {0x0027, "SignalToNoiseRatio", "Signal To Noise Ratio", "", "%0.2f"},
        {0x002B, "PhotoIdentifier", "Photo Identifier"},
        {0x002D, "ColorTemperature", "Color Temperature"},
        {0x002E, "CameraType", "Camera Type", "0:Back Wide Angle,1:Back Normal,6:Front"},
        {0x002F, "FocusPosition", "Focus Position"},
        {0x0030, "HDRGain", "HDR Gain", "", "%0.4f"},
        {0x0038, "AFMeasuredDepth", "AF Measured Depth"},
        {0x003D, "AFConfidence", "AF Confidence"},
        {0x0041, "SemanticStyleRenderingVer", "Semantic Style Rendering Version"},
    };
    // clang-format on
    static_assert(std::size(rows) == kAppleTagTableRows);
    // The returned span does not own the rows. They are static, so it stays valid after the call;
    // a plain local array would leave it dangling. Adding or removing a row also means changing
    // kAppleTagTableRows, or the assertion above stops the build.
    return rows;
}

}  // namespace ivel
