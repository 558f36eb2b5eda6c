#pragma once
// The crop factors of the camera bodies lensfun's database knows.
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reader/exif/crop_factors.h"

namespace ivel {

// Reads the database's files of a make when a body of that make is first asked about (most
// files carry their own 35 mm focal length, and a load that needs none never pays for it);
// answers are kept by make and model. Safe to ask from several threads at once: each make's
// files are read into a database of their own, so that threads asking about different makes
// read theirs side by side, and a body's answer depends only on its make's files, not on
// which makes were asked about before.
class TLensfunCropFactors final : public TCropFactors {
public:
    TLensfunCropFactors();
    ~TLensfunCropFactors() override;
    TLensfunCropFactors(const TLensfunCropFactors&) = delete;
    TLensfunCropFactors& operator=(const TLensfunCropFactors&) = delete;

    double CropFactorOf(std::string_view make, std::string_view model) const override;

private:
    struct TMakeDatabase;

    // The database of the files that can hold the make's bodies, read on first use.
    TMakeDatabase& DatabaseFor(std::string_view make) const;
    const std::vector<std::string>& FileNames() const;

    mutable std::once_flag fileNamesListed_;
    mutable std::vector<std::string> fileNames_;  // the package's data files
    mutable std::mutex databasesMutex_;
    // By the names of the files read into it, joined: makes spelled differently ("Canon",
    // "CANON INC.") share one.
    mutable std::map<std::string, std::unique_ptr<TMakeDatabase>> databases_;
    mutable std::shared_mutex answersMutex_;
    mutable std::map<std::pair<std::string, std::string>, double> answers_;
};

// The one instance the program's loads share.
const TCropFactors& SharedLensfunCropFactors();

}  // namespace ivel
