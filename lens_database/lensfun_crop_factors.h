#pragma once
// The crop factors of the camera bodies lensfun's database knows.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "reader/exif/crop_factors.h"

struct lfDatabase;

namespace ivel {

// Reads the database when it is first asked (most files carry their own 35 mm focal length,
// and a load that needs none never pays for it); answers are kept by make and model. Safe to
// ask from several threads at once.
class TLensfunCropFactors final : public TCropFactors {
public:
    TLensfunCropFactors();
    ~TLensfunCropFactors() override;
    TLensfunCropFactors(const TLensfunCropFactors&) = delete;
    TLensfunCropFactors& operator=(const TLensfunCropFactors&) = delete;

    double CropFactorOf(std::string_view make, std::string_view model) const override;
    // Reads the database now, if it has not been read: the window does this on a thread of its
    // own at the start, so that the first photo without a 35 mm focal length is not kept
    // waiting while lensfun reads its files.
    void Preload() const;

private:
    // The database, read on the first call; called with mutex_ held.
    const lfDatabase* LoadedDatabase() const;

    mutable std::mutex mutex_;
    mutable std::unique_ptr<lfDatabase> database_;
    mutable bool loaded_ = false;
    mutable std::map<std::pair<std::string, std::string>, double> answers_;
};

// The one instance the program's loads share.
const TLensfunCropFactors& SharedLensfunCropFactors();

}  // namespace ivel
