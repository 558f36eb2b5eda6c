#include "viewer/core/viewer_document.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "lens_database/lensfun_crop_factors.h"

namespace ivel {

namespace {

void AddTagLine(SortedTextList& list, const TTagEntry& entry) { list.AddPair(entry.Label, entry.Text); }

}  // namespace

// The 35 mm focal length a file lacks is derived from the crop factor of its camera when the
// lens database knows the body.
ViewerDocument::ViewerDocument() { ViewerImgData.CropFactors = &SharedLensfunCropFactors(); }

// The table holds pointers to members, so an index picks a list of this very document; -1 or
// kTabCount throws before the table is read.
const SortedTextList& ViewerDocument::TabLines(int tabIndex) const {
    if (tabIndex < 0 || tabIndex >= kTabCount) throw std::out_of_range("no tab " + std::to_string(tabIndex));
    return this->*kViewerTabs[static_cast<size_t>(tabIndex)].lines;
}

void ViewerDocument::ClearViewer() {
    for (std::string& value : summary_) value.clear();
    summaryFilled_ = false;
    for (const ViewerTab& tab : kViewerTabs) (this->*tab.lines).Clear();
}

void ViewerDocument::LoadFile(const std::string& fileName) {
    Load([&] { ViewerImgData.LoadImageFile(fileName); });
}

void ViewerDocument::LoadOpenedFile(const std::string& fileName, std::istream& in) {
    Load([&] { ViewerImgData.LoadImageStream(fileName, in); });
}

template <typename Read>
void ViewerDocument::Load(const Read& read) {
    // Cleared before the read, so a load that throws at once shows nothing of the previous file.
    ClearViewer();
    loadError_.clear();
    // The reader keeps its own errors; anything else ends the sequence at that step and
    // leaves what was listed so far, for the caller to report.
    try {
        ViewerImgData.BuildMode = TBuildMode::RenderAndStore;
        read();
        FillFromReader();
    } catch (const std::exception& error) {
        loadError_ = error.what();
        // Without this, an exception whose what() is empty would leave loadError_ just as a load
        // without an exception does.
        if (loadError_.empty()) loadError_ = "Unknown error";
    } catch (...) {
        loadError_ = "Unknown error";
    }
}

void ViewerDocument::FillFromReader() {
    FillEXIFList();
    // XMP is none of the sections that make a file's metadata, so a file whose only metadata
    // is XMP (a PNG, say) still shows it.
    FillXMPList();
    if (!ViewerImgData.HasMetadata()) return;
    // A maker's record outside the EXIF data (Casio's "QVCI" segment) is listed without it.
    if (ViewerImgData.ExifInfo && ViewerImgData.ExifInfo->MakerNoteDecoded) FillMakerList();
    if (ViewerImgData.HasThumbnailData() && ViewerImgData.ExifInfo) {
        ViewerImgData.ExifInfo->ReadThumbnailDirectory();
        FillThumbnailList();
    }
    FillCommentList();
    FillIPTCList();
    if (ViewerImgData.HasExifSection()) FillSummary();
}

void ViewerDocument::FillEXIFList() {
    if (!ViewerImgData.HasExifSection() || !ViewerImgData.ExifInfo) return;
    TImageInfo& exif = *ViewerImgData.ExifInfo;
    exif.ResetTagCursor();
    while (const TTagEntry* entry = exif.NextTagOf(0)) AddTagLine(EXIFLines, *entry);
}

// ExifInfo is dereferenced unchecked: FillFromReader calls this only when it is set.
void ViewerDocument::FillMakerList() {
    TImageInfo& exif = *ViewerImgData.ExifInfo;
    // FillEXIFList has already run this same cursor to its end, so it is reset before the second
    // walk.
    exif.ResetTagCursor();
    while (const TTagEntry* entry = exif.NextTagOf(1)) AddTagLine(MakerLines, *entry);
}

void ViewerDocument::FillThumbnailList() {
    TImageInfo& exif = *ViewerImgData.ExifInfo;
    ThumbnailLines.AddPair("Thumbnail Start", std::to_string(exif.ThumbnailStart));
    ThumbnailLines.AddPair("Thumbnail Length", std::to_string(exif.ThumbnailLength));
    exif.ResetThumbTagCursor();
    while (const TTagEntry* entry = exif.NextThumbTagOf(0)) AddTagLine(ThumbnailLines, *entry);
}

void ViewerDocument::FillCommentList() {
    if (!ViewerImgData.HasComment()) return;
    CommentLines.AddText(ViewerImgData.CommentText());
}

void ViewerDocument::FillIPTCList() {
    if (!ViewerImgData.IptcSegment || !ViewerImgData.IptcInfo) return;
    for (const TDataSetPair& dataSet : ViewerImgData.IptcInfo->ListDataSets(*ViewerImgData.IptcSegment))
        IPTCLines.AddPair(dataSet.Label, dataSet.Value);
}

// A long value (a picture in base64) is moved, not copied, into the list, which then holds it
// once: the reader's entry is left with its key and an empty value.
void ViewerDocument::FillXMPList() {
    std::vector<TXmpEntry>& entries = ViewerImgData.Xmp.Entries;
    size_t bytes = 0;
    for (const TXmpEntry& entry : entries) {
        const bool taken = entry.Value.size() >= SortedTextList::kMinTakenValue;
        bytes += entry.Key.size() + kTagLineSeparator.size() + (taken ? 0 : entry.Value.size());
    }
    XMPLines.Reserve(entries.size(), bytes);
    for (TXmpEntry& entry : entries) XMPLines.AddPairTakingValue(entry.Key, std::move(entry.Value));
}

void ViewerDocument::FillSummary() {
    // Without ExifInfo the values stay empty from ClearViewer, yet the summary still counts as
    // filled.
    if (ViewerImgData.ExifInfo) AssignSummaryValues(*ViewerImgData.ExifInfo, summary_);
    summaryFilled_ = true;
}

}  // namespace ivel
