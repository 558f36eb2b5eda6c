// Canon's camera information: the temperature byte where each body keeps it.
#include "reader/makers/canon_camera_info.h"

#include <gtest/gtest.h>

#include <string>

namespace ivel {
namespace {

// A block whose bytes 0x18, 0x19 and 0x1B say 10, 1 and 2 degrees apart from 0x80's 0.
std::string Block() {
    std::string block(0x40, '\0');
    block[0x18] = static_cast<char>(0x80 + 10);
    block[0x19] = static_cast<char>(0x80 + 1);
    block[0x1A] = static_cast<char>(0x80 + 20);
    block[0x1B] = static_cast<char>(0x80 - 3);
    return block;
}

TEST(CanonCameraInfo, TemperatureWhereTheBodyKeepsIt) {
    struct Case {
        const char* model;
        const char* temperature;
    };
    for (const Case& c :
         {Case{"Canon EOS 40D", "10 C"}, Case{"Canon EOS DIGITAL REBEL XSi", "10 C"},
          Case{"Canon EOS-1D Mark IV", "1 C"}, Case{"Canon EOS 5D Mark II", "1 C"}, Case{"Canon EOS REBEL T5", "1 C"},
          Case{"Canon EOS REBEL T5i", "-3 C"}, Case{"Canon EOS 5D Mark III", "-3 C"},
          Case{"Canon EOS Kiss X7i", "-3 C"}, Case{"Canon EOS 80D ", "-3 C"},
          // Bodies whose layout is not known, and names only like a known one's.
          Case{"Canon EOS 7D Mark II", ""}, Case{"Canon EOS R5", ""}, Case{"Canon EOS 5D", ""}, Case{"", ""}}) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(CanonCameraTemperatureText(Block(), c.model), c.temperature);
    }
}

TEST(CanonCameraInfo, BlockCutShortGivesNoTemperature) {
    EXPECT_EQ(CanonCameraTemperatureText(Block().substr(0, 0x1B), "Canon EOS 6D"), "");
    EXPECT_EQ(CanonCameraTemperatureText(Block().substr(0, 0x1C), "Canon EOS 6D"), "-3 C");
    EXPECT_EQ(CanonCameraTemperatureText("", "Canon EOS 40D"), "");
}

}  // namespace
}  // namespace ivel
