#include "lens_database/lensfun_crop_factors.h"

#include <lensfun.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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
// Read in one piece: taken a character at a time, the reading cost as much as the parsing.
std::string DataFileText(const std::filesystem::path& path) {
    constexpr std::uintmax_t kLargestDataFile = 16u << 20;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestDataFile) return {};
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    return text;
}

// The names joined, as the key of the database they make.
std::string KeyOf(const std::vector<std::string>& names) {
    std::string key;
    for (const std::string& name : names) key.append(name).push_back('\n');
    return key;
}

}  // namespace

// A make's database: read once, by the first thread that asks; the others asking about the
// same make wait for it, those asking about other makes do not.
struct TLensfunCropFactors::TMakeDatabase {
    std::once_flag read;
    std::mutex searching;  // the library's searches are not said to be safe side by side
    lfDatabase database;
};

TLensfunCropFactors::TLensfunCropFactors() = default;

TLensfunCropFactors::~TLensfunCropFactors() = default;

double TLensfunCropFactors::CropFactorOf(std::string_view make, std::string_view model) const {
    if (make.empty() || model.empty()) return 0.0;
    std::pair<std::string, std::string> key{std::string(make), std::string(model)};
    {
        const std::shared_lock<std::shared_mutex> reading(answersMutex_);
        if (const auto known = answers_.find(key); known != answers_.end()) return known->second;
    }
    TMakeDatabase& made = DatabaseFor(make);
    double factor = 0.0;
    {
        const std::lock_guard<std::mutex> searching(made.searching);
        // The best match comes first; a body the database does not know gives none.
        const lfCamera** cameras = made.database.FindCameras(key.first.c_str(), key.second.c_str());
        if (cameras != nullptr) {
            if (cameras[0] != nullptr) factor = cameras[0]->CropFactor;
            lf_free(static_cast<void*>(cameras));
        }
    }
    const std::unique_lock<std::shared_mutex> writing(answersMutex_);
    if (answers_.size() < kMostAnswersKept) answers_.emplace(std::move(key), factor);
    return factor;
}

const std::vector<std::string>& TLensfunCropFactors::FileNames() const {
    std::call_once(fileNamesListed_, [this] { fileNames_ = DataFileNames(IVEL_LENSFUN_DATA_DIR); });
    return fileNames_;
}

// The whole database is some sixty files and several megabytes of XML: reading all of it for
// the first photo cost more than reading every photo of a folder. Only the files that can hold
// the make's bodies are read.
TLensfunCropFactors::TMakeDatabase& TLensfunCropFactors::DatabaseFor(std::string_view make) const {
    const std::vector<std::string>& names = FileNames();
    const std::vector<std::string> files = LensfunDataFilesFor(make, names);
    TMakeDatabase* made = nullptr;
    {
        const std::lock_guard<std::mutex> lock(databasesMutex_);
        std::unique_ptr<TMakeDatabase>& slot = databases_[KeyOf(files)];
        if (slot == nullptr) slot = std::make_unique<TMakeDatabase>();
        made = slot.get();
    }
    std::call_once(made->read, [&] {
        // A folder that cannot be listed: the library finds its files itself.
        if (names.empty()) made->database.Load();
        for (const std::string& name : files) {
            // A file that cannot be read leaves the database knowing what it knew.
            const std::string cameras =
                CameraEntriesOf(DataFileText(std::filesystem::path(IVEL_LENSFUN_DATA_DIR) / name));
            made->database.Load(name.c_str(), cameras.data(), cameras.size());
        }
    });
    return *made;
}

const TCropFactors& SharedLensfunCropFactors() {
    static const TLensfunCropFactors factors;
    return factors;
}

}  // namespace ivel
