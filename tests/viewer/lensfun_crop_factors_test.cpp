// Which of the lens database's files a make reads, and the crop factors read from them.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "lens_database/lensfun_crop_factors.h"
#include "lens_database/lensfun_data_files.h"

namespace ivel {
namespace {

TEST(LensfunDataFiles, AMakeReadsTheFilesNamedAfterItsMaker) {
    const std::vector<std::string> names = {
        "6x6.xml",           "actioncams.xml", "compact-canon.xml", "compact-konica-minolta.xml",
        "compact-nikon.xml", "misc.xml",       "mil-olympus.xml",   "slr-canon.xml",
        "slr-nikon.xml"};
    const struct {
        const char* make;
        std::vector<std::string> files;
    } cases[] = {
        {"Canon", {"compact-canon.xml", "slr-canon.xml"}},
        {"NIKON CORPORATION", {"compact-nikon.xml", "slr-nikon.xml"}},
        {"KONICA MINOLTA ", {"compact-konica-minolta.xml"}},
        {"Minolta Co., Ltd.", {"compact-konica-minolta.xml"}},
        {"OM Digital Solutions", {"mil-olympus.xml"}},
        {"OLYMPUS IMAGING CORP.", {"mil-olympus.xml"}},
        // Phones, drones and the rest: the files named after no maker.
        {"Apple", {"6x6.xml", "actioncams.xml", "misc.xml"}},
        {"", {"6x6.xml", "actioncams.xml", "misc.xml"}},
        // A word must be whole: "Canonical" names no Canon file.
        {"Canonical", {"6x6.xml", "actioncams.xml", "misc.xml"}},
    };
    for (const auto& c : cases) EXPECT_EQ(LensfunDataFilesFor(c.make, names), c.files) << c.make;
}

TEST(LensfunDataFiles, OnlyTheCameraEntriesAreKept) {
    const std::string file =
        "<lensdatabase version=\"1\">\n<mount><name>EF</name></mount>\n"
        "<camera><maker>Canon</maker><model>EOS 40D</model><cropfactor>1.6</cropfactor></camera>\n"
        "<lens><maker>Canon</maker><model>EF 50mm</model></lens>\n"
        "<camera><maker>Canon</maker><model>EOS 5D</model><cropfactor>1</cropfactor></camera>\n"
        "<camera><maker>Canon</maker>";  // cut short: the open entry is left out
    EXPECT_EQ(CameraEntriesOf(file),
              "<lensdatabase version=\"1\">\n"
              "<camera><maker>Canon</maker><model>EOS 40D</model><cropfactor>1.6</cropfactor></camera>\n"
              "<camera><maker>Canon</maker><model>EOS 5D</model><cropfactor>1</cropfactor></camera>\n"
              "</lensdatabase>\n");
    EXPECT_EQ(CameraEntriesOf(""), "<lensdatabase version=\"1\">\n</lensdatabase>\n");
}

TEST(LensfunCropFactors, BodiesTheDatabaseKnowsHaveTheirCropFactor) {
    const TCropFactors& factors = SharedLensfunCropFactors();
    EXPECT_NEAR(factors.CropFactorOf("Canon", "Canon EOS 40D"), 1.6, 0.05);
    EXPECT_NEAR(factors.CropFactorOf("NIKON CORPORATION", "NIKON D70"), 1.5, 0.05);
    EXPECT_EQ(factors.CropFactorOf("Canon", "No Such Body"), 0.0);
    EXPECT_EQ(factors.CropFactorOf("", "NIKON D70"), 0.0);
}

// Threads asking about different makes at once each read their make's files; every answer is
// the one a database asked only about that body gives.
TEST(LensfunCropFactors, ThreadsAskingTogetherGetTheAnswersOfOneAskingAlone) {
    const std::vector<std::pair<std::string, std::string>> bodies = {
        {"Canon", "Canon EOS 40D"},   {"NIKON CORPORATION", "NIKON D70"},
        {"FUJIFILM", "FinePix E500"}, {"OLYMPUS IMAGING CORP.", "E-500"},
        {"Apple", "iPhone 6"},        {"Canon", "No Such Body"}};
    std::vector<double> alone;
    for (const auto& [make, model] : bodies) alone.push_back(TLensfunCropFactors().CropFactorOf(make, model));

    const TLensfunCropFactors shared;
    std::vector<std::vector<double>> answers(8, std::vector<double>(bodies.size()));
    {
        std::vector<std::jthread> threads;
        for (size_t t = 0; t < answers.size(); ++t) {
            threads.emplace_back([&, t] {
                // Each thread starts at another body, so that different makes are read at once.
                for (size_t k = 0; k < bodies.size(); ++k) {
                    const size_t b = (t + k) % bodies.size();
                    answers[t][b] = shared.CropFactorOf(bodies[b].first, bodies[b].second);
                }
            });
        }
    }
    for (const std::vector<double>& thread : answers) EXPECT_EQ(thread, alone);
}

}  // namespace
}  // namespace ivel
