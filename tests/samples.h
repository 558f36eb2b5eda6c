#pragma once
// The real sample files live outside the repository (IVEL_SAMPLES_DIR, a CMake cache variable).
// A test that reads them starts with SKIP_WITHOUT_SAMPLES(): in a clone without the folder the
// test is reported as skipped, naming the folder it looked for. Where the folder must be there
// (CI sets IVEL_REQUIRE_SAMPLES=1), its absence fails the test instead of hiding it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace ivel::samples {

inline bool Present() { return std::filesystem::is_directory(IVEL_SAMPLES_DIR); }

inline bool Required() {
    const char* value = std::getenv("IVEL_REQUIRE_SAMPLES");
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

inline std::string Missing() { return std::string("sample folder not found: ") + IVEL_SAMPLES_DIR; }

}  // namespace ivel::samples

// A macro because skipping and failing must return from the test body (or SetUp) itself.
#define SKIP_WITHOUT_SAMPLES()                                                     \
    do {                                                                           \
        if (!::ivel::samples::Present()) {                                         \
            if (::ivel::samples::Required()) FAIL() << ::ivel::samples::Missing(); \
            GTEST_SKIP() << ::ivel::samples::Missing();                            \
        }                                                                          \
    } while (false)
