#include "lens_database/lensfun_crop_factors.h"

#include <lensfun.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "lens_database/lensfun_data_files.h"

namespace ivel {

namespace {

// Answers kept at most: more bodies than any collection of photos holds.
constexpr size_t kMostAnswersKept = 4096;

// The names of the package's data files; empty when its folder cannot be listed.
std::vector<std::string> DataFileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".xml") names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A data file's text; empty when it cannot be read or is larger than any of the package's.
std::string DataFileText(const std::filesystem::path& path) {
    constexpr std::uintmax_t kLargestDataFile = 16u << 20;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestDataFile) return {};
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TLensfunCropFactors::TLensfunCropFactors() = default;

TLensfunCropFactors::~TLensfunCropFactors() = default;

double TLensfunCropFactors::CropFactorOf(std::string_view make, std::string_view model) const {
    if (make.empty() || model.empty()) return 0.0;
    const std::lock_guard<std::mutex> lock(mutex_);
    std::pair<std::string, std::string> key{std::string(make), std::string(model)};
    if (const auto known = answers_.find(key); known != answers_.end()) return known->second;
    const lfDatabase& database = DatabaseFor(make);
    double factor = 0.0;
    // The best match comes first; a body the database does not know gives none.
    const lfCamera** cameras = database.FindCameras(key.first.c_str(), key.second.c_str());
    if (cameras != nullptr) {
        if (cameras[0] != nullptr) factor = cameras[0]->CropFactor;
        lf_free(static_cast<void*>(cameras));
    }
    if (answers_.size() < kMostAnswersKept) answers_.emplace(std::move(key), factor);
    return factor;
}

// The whole database is some sixty files and several megabytes of XML: reading all of it for
// the first photo cost more than reading every photo of a folder. Only the files that can hold
// the make's bodies are read, each once.
const lfDatabase& TLensfunCropFactors::DatabaseFor(std::string_view make) const {
    if (database_ == nullptr) {
        database_ = std::make_unique<lfDatabase>();
        fileNames_ = DataFileNames(IVEL_LENSFUN_DATA_DIR);
        // A folder that cannot be listed: the library finds its files itself.
        if (fileNames_.empty()) database_->Load();
    }
    for (const std::string& name : LensfunDataFilesFor(make, fileNames_)) {
        if (!loadedFiles_.insert(name).second) continue;
        // A file that cannot be read leaves the database knowing what it knew.
        const std::string cameras = CameraEntriesOf(DataFileText(std::filesystem::path(IVEL_LENSFUN_DATA_DIR) / name));
        database_->Load(name.c_str(), cameras.data(), cameras.size());
    }
    return *database_;
}

const TCropFactors& SharedLensfunCropFactors() {
    static const TLensfunCropFactors factors;
    return factors;
}

}  // namespace ivel
