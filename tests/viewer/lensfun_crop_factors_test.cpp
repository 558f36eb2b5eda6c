// Which of the lens database's files a make reads, and the crop factors read from them.
#include <gtest/gtest.h>
#include <lensfun.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "lens_database/camera_entries.h"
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

TEST(CameraEntries, MakerModelAndCropFactorWithoutTranslations) {
    const std::string file =
        "<lensdatabase version=\"1\">\n"
        "<camera><maker>Canon</maker><model>Canon PowerShot Pro1</model>"
        "<model lang=\"en\">PowerShot Pro1</model><cropfactor> 3.933 </cropfactor></camera>\n"
        "<camera><maker lang=\"en\">Hasselblad</maker><maker>Hasselblad</maker><model>L1D-20c</model>"
        "<mount>l1d20c</mount><cropfactor>2.8</cropfactor></camera>\n"
        "<camera><maker>A &amp; B</maker><model>One</model><cropfactor>1.5</cropfactor></camera>\n"
        "<camera><maker>NoCrop</maker><model>Body</model></camera>\n"
        "<camera><maker>Bad</maker><model>Body</model><cropfactor>x</cropfactor></camera>\n"
        "<camera><maker>Last</maker><model>Before the fault</model><cropfactor>2</cropfactor></camera>\n"
        "<camera><maker>Cut</maker><model>Off</model><cropfactor>2</cropf";
    const std::vector<TCameraEntry> entries = ParseCameraEntries(file);
    ASSERT_EQ(entries.size(), 4U);
    EXPECT_EQ(entries[0].Model, "Canon PowerShot Pro1");
    EXPECT_DOUBLE_EQ(entries[0].CropFactor, static_cast<double>(3.933F));
    EXPECT_EQ(entries[1].Maker, "Hasselblad");
    EXPECT_EQ(entries[2].Maker, "A & B");
    EXPECT_EQ(entries[3].Maker, "Last");
    EXPECT_TRUE(ParseCameraEntries("").empty());
    EXPECT_TRUE(ParseCameraEntries("<camera><maker>").empty());
}

TEST(CameraEntries, NamesMatchIgnoringCaseAndRunsOfBlanks) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"Canon EOS 40D", "canon eos 40d"},
        {"  CANON\tEOS  40D \n", "canon eos 40d"},
        {"Canon EOS40D", "canon eos40d"},
        {"", ""},
        {"   ", ""},
        {"\xC2\xB5-mini", "\xC2\xB5-mini"},
    };
    for (const auto& c : cases) EXPECT_EQ(CameraMatchKey(c.name), c.key) << c.name;
}

// The library's database of the files a make reads, holding only their camera entries: what a
// look-up of that make used to be given.
class TLibraryDatabase {
public:
    explicit TLibraryDatabase(const std::string& make) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(LensfunDataFolder())))
            if (entry.path().extension() == ".xml") names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        for (const std::string& name : LensfunDataFilesFor(make, names)) {
            std::ifstream in(std::filesystem::path(std::string(LensfunDataFolder())) / name, std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            const std::string cameras = CameraEntriesOf(text);
            database_.Load(name.c_str(), cameras.data(), cameras.size());
        }
    }

    // The crop factor of the first body the library finds; 0 for none.
    double CropFactorOf(const std::string& make, const std::string& model) {
        double factor = 0.0;
        const lfCamera** found = database_.FindCameras(make.c_str(), model.c_str());
        if (found != nullptr) {
            if (found[0] != nullptr) factor = found[0]->CropFactor;
            lf_free(static_cast<void*>(found));
        }
        return factor;
    }

private:
    lfDatabase database_;
};

// Every body of the package's data files, asked for as the files name it and as cameras write
// it (in capitals, in lower case, with blanks doubled and at the ends), has the crop factor the
// package's own library finds for it among the files of its make: the first of the bodies it
// returns (of a body with modes, "16:9" before "1:1" before "4:3").
TEST(LensfunCropFactors, EveryBodyHasTheCropFactorTheLibraryFinds) {
    lfDatabase everything;
    ASSERT_EQ(everything.Load(), LF_NO_ERROR);
    const lfCamera* const* cameras = everything.GetCameras();
    ASSERT_NE(cameras, nullptr);
    const auto cased = [](std::string text, int (*change)(int)) {
        for (char& c : text) c = static_cast<char>(change(static_cast<unsigned char>(c)));
        return text;
    };
    const auto spaced = [](const std::string& text) {
        std::string wide = " ";
        for (const char c : text) wide += c == ' ' ? std::string("  ") : std::string(1, c);
        return wide + " ";
    };
    const TLensfunCropFactors factors;
    std::map<std::string, std::unique_ptr<TLibraryDatabase>> libraries;  // by make
    size_t bodies = 0;
    for (; cameras[bodies] != nullptr; ++bodies) {
        const std::string maker = cameras[bodies]->Maker;
        const std::string model = cameras[bodies]->Model;
        const std::pair<std::string, std::string> asked[] = {
            {maker, model},
            {cased(maker, ::toupper), cased(model, ::toupper)},
            {cased(maker, ::tolower), cased(model, ::tolower)},
            {spaced(maker), spaced(model)},
        };
        for (const auto& [make, body] : asked) {
            std::unique_ptr<TLibraryDatabase>& library = libraries[make];
            if (library == nullptr) library = std::make_unique<TLibraryDatabase>(make);
            EXPECT_DOUBLE_EQ(factors.CropFactorOf(make, body), library->CropFactorOf(make, body))
                << "[" << make << "] [" << body << "]";
        }
    }
    EXPECT_GT(bodies, 100U);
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
