#include "lens_database/lensfun_crop_factors.h"

#include <lensfun.h>

namespace ivel {

namespace {

// Answers kept at most: more bodies than any collection of photos holds.
constexpr size_t kMostAnswersKept = 4096;

}  // namespace

TLensfunCropFactors::TLensfunCropFactors() = default;

TLensfunCropFactors::~TLensfunCropFactors() = default;

double TLensfunCropFactors::CropFactorOf(std::string_view make, std::string_view model) const {
    if (make.empty() || model.empty()) return 0.0;
    const std::lock_guard<std::mutex> lock(mutex_);
    std::pair<std::string, std::string> key{std::string(make), std::string(model)};
    if (const auto known = answers_.find(key); known != answers_.end()) return known->second;
    const lfDatabase* database = LoadedDatabase();
    double factor = 0.0;
    if (database != nullptr) {
        // The best match comes first; a body the database does not know gives none.
        const lfCamera** cameras = database->FindCameras(key.first.c_str(), key.second.c_str());
        if (cameras != nullptr) {
            if (cameras[0] != nullptr) factor = cameras[0]->CropFactor;
            lf_free(static_cast<void*>(cameras));
        }
    }
    if (answers_.size() < kMostAnswersKept) answers_.emplace(std::move(key), factor);
    return factor;
}

void TLensfunCropFactors::Preload() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    LoadedDatabase();
}

const lfDatabase* TLensfunCropFactors::LoadedDatabase() const {
    if (!loaded_) {
        loaded_ = true;
        // A database read only in part (a folder of it unreadable) still knows what it read.
        database_ = std::make_unique<lfDatabase>();
        database_->Load();
    }
    return database_.get();
}

const TLensfunCropFactors& SharedLensfunCropFactors() {
    static const TLensfunCropFactors factors;
    return factors;
}

}  // namespace ivel
