#pragma once
// The crop factors of the camera bodies lensfun's database knows.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reader/exif/crop_factors.h"

struct lfDatabase;

namespace ivel {

// Reads the database's files of a make when a body of that make is first asked about (most
// files carry their own 35 mm focal length, and a load that needs none never pays for it);
// answers are kept by make and model. Safe to ask from several threads at once.
class TLensfunCropFactors final : public TCropFactors {
public:
    TLensfunCropFactors();
    ~TLensfunCropFactors() override;
    TLensfunCropFactors(const TLensfunCropFactors&) = delete;
    TLensfunCropFactors& operator=(const TLensfunCropFactors&) = delete;

    double CropFactorOf(std::string_view make, std::string_view model) const override;

private:
    // The database with the data files of that make read; called with mutex_ held.
    const lfDatabase& DatabaseFor(std::string_view make) const;

    mutable std::mutex mutex_;
    mutable std::unique_ptr<lfDatabase> database_;
    mutable std::vector<std::string> fileNames_;  // the package's data files
    mutable std::set<std::string> loadedFiles_;
    mutable std::map<std::pair<std::string, std::string>, double> answers_;
};

// The one instance the program's loads share.
const TCropFactors& SharedLensfunCropFactors();

}  // namespace ivel
