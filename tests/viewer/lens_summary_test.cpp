/*
 * Checks which of several competing tags supplies the lens text, and how that text is tidied. Each
 * case lists tags as group, key and text; they are added to an in-memory tag list, and the summary
 * made from it is compared with the expected string, empty when no tag names a lens.
 */
#include "viewer/core/lens_summary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "reader/exif/image_info.h"

namespace ivel {
namespace {

struct Line {
    uint32_t group;  // 0: EXIF, matched by name; 1: maker note, matched by label
    const char* key;
    const char* text;
};

// Adds the tags in the order listed. Where sources compete, several cases put the losing one
// first, so the result shows rank and not position.
std::string LensOf(const std::vector<Line>& lines) {
    TImageInfo exif{nullptr, TBuildMode::RenderAndStore};
    uint16_t tag = 0x100;
    for (const Line& line : lines) {
        TTagEntry entry;
        entry.Tag = ++tag;
        entry.Group = line.group;
        // The key serves as both name and label, leaving the group to decide which of them counts.
        entry.Name = line.key;
        entry.Label = line.key;
        entry.Text = line.text;
        exif.AddTag(entry);
    }
    return LensSummaryText(exif);
}

TEST(LensSummary, TakesTheFirstSourceThatNamesTheLens) {
    // Enclosing quotes are dropped, but the backslash and zero in the EF-S18-55mm case are two
    // ordinary characters and stay. A bare number such as 130 yields to a range; alone, 9999 is
    // shown behind its label. Lens Type counts only when it reads as a name: G AF-P FT-1 gives
    // nothing despite its digit.
    const struct {
        const char* what;
        std::vector<Line> lines;
        const char* lens;
    } cases[] = {
        {"nothing", {}, ""},
        {"EXIF model before the maker's",
         {{1, "Lens Model", "\"EF50mm\""}, {0, "LensModel", "RF50mm F1.8 STM"}},
         "RF50mm F1.8 STM"},
        {"EXIF make added",
         {{0, "LensMake", "SIGMA"}, {0, "LensModel", "18-35mm F1.8 DC HSM | Art 013"}},
         "SIGMA 18-35mm F1.8 DC HSM | Art 013"},
        {"EXIF make already in the model",
         {{0, "LensMake", "Canon"}, {0, "LensModel", "Canon EF 50mm"}},
         "Canon EF 50mm"},
        {"blank EXIF model skipped",
         {{0, "LensModel", "   "}, {1, "Lens Model", "\"EF-S18-55mm\\0\""}},
         "EF-S18-55mm\\0"},
        {"maker text before its number",
         {{1, "Lens ID", "Canon EF 50mm f/1.8"}, {1, "Lens Spec", "\"E 18-55mm\""}},
         "E 18-55mm"},
        {"named number", {{1, "Lens ID", "Canon EF 50mm f/1.8"}}, "Canon EF 50mm f/1.8"},
        {"RF type before the lens type",
         {{1, "Lens ID", "Canon RF lens"}, {1, "RF Lens Type", "Canon RF 50mm F1.2L USM"}},
         "Canon RF 50mm F1.2L USM"},
        {"range after an unknown number",
         {{1, "Lens ID", "130"}, {1, "Lens", "18-70mm f/3.5-4.5 G"}},
         "18-70mm f/3.5-4.5 G"},
        {"unknown number", {{1, "Lens ID", "9999"}}, "Lens ID 9999"},
        {"maker label without blanks", {{1, "LensModel", "\"M.12-40mm F2.8\""}}, "M.12-40mm F2.8"},
        {"lens type as a name", {{1, "Lens Type", "\"LUMIX G VARIO 14-42/F3.5-5.6\""}}, "LUMIX G VARIO 14-42/F3.5-5.6"},
        {"lens type as letters", {{1, "Lens Type", "G VR"}}, ""},
        {"lens type as letters with a digit", {{1, "Lens Type", "G AF-P FT-1"}}, ""},
        {"lens name with one focal length", {{1, "Lens Type", "\"Summilux-M 1:1.4\""}}, "Summilux-M 1:1.4"},
        {"lens type as numbers", {{1, "Lens Type", "3 44"}}, ""},
        {"a label that only begins alike", {{1, "Lens Models", "x1"}, {1, "Lens information", "18-70"}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LensOf(c.lines), c.lens) << c.what;
}

}  // namespace
}  // namespace ivel
