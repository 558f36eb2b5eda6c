#pragma once
// The viewer's document: its own reader instance, the five sorted lists of the selected
// file, its XMP list and the fourteen summary values, filled by the load sequence. A load finishes its own
// work: the reader is left with the thumbnail directory and the IPTC data read. The window
// fills one when a file is chosen and shows it (the file list frame takes the thumbnail from
// its reader); ivel-dump fills one and prints it, so both show exactly what the same code read.
#include <array>
#include <istream>
#include <string>

#include "reader/img_data.h"
#include "viewer/core/sorted_text_list.h"
#include "viewer/core/summary.h"

namespace ivel {

class ViewerDocument {
public:
    ViewerDocument();
    ViewerDocument(const ViewerDocument&) = delete;
    ViewerDocument& operator=(const ViewerDocument&) = delete;

    // Reads fileName afresh and fills the lists and, when it has an EXIF section, the summary.
    // Whatever was shown for the previous file is removed first.
    void LoadFile(const std::string& fileName);
    // The same for a file the caller has opened once and found to be a regular file: it is
    // read from the stream, only as far as the reader needs.
    void LoadOpenedFile(const std::string& fileName, std::istream& in);

    // Empties the summary values and the lists.
    void ClearViewer();

    // Whether the last load filled the summary (the file had an EXIF section). When it did,
    // the form selects tab 0 and shows EXIFLines; when not, the selected tab and the grid's
    // visibility stay as they were.
    bool SummaryFilled() const { return summaryFilled_; }

    // Why the last load ended early, when something outside the reader's own error handling
    // failed; the lists keep what was added before. Empty after a normal load.
    const std::string& LoadError() const { return loadError_; }

    // The reader's status text of the last load ("<none>" on success).
    const std::string& StatusText() const { return ViewerImgData.ErrorText; }

    const SummaryValues& Summary() const { return summary_; }

    // The list shown by tab tabIndex (0 to kTabCount - 1).
    const SortedTextList& TabLines(int tabIndex) const;

    TimgData ViewerImgData{TBuildMode::RenderAndStore};
    SortedTextList EXIFLines;
    SortedTextList MakerLines;
    SortedTextList IPTCLines;
    SortedTextList ThumbnailLines;
    SortedTextList CommentLines;
    // One line a leaf of the file's XMP packets ("dc:subject[2] = boats"), as the packets hold
    // them: not sorted, duplicates kept, values whole.
    SortedTextList XMPLines{TLineOrder::AsAdded};

private:
    template <typename Read>
    void Load(const Read& read);
    void FillFromReader();
    void FillEXIFList();
    void FillMakerList();
    void FillThumbnailList();
    void FillCommentList();
    void FillIPTCList();
    void FillXMPList();
    void FillSummary();

    SummaryValues summary_;
    bool summaryFilled_ = false;
    std::string loadError_;
};

// The tabs under the grid, in order, with the list each one shows: the one table of them, which
// the window, ivel-dump (whose sections are named after the captions) and the tests follow.
struct ViewerTab {
    const char* caption;
    SortedTextList ViewerDocument::*lines;
};

inline constexpr int kTabCount = 6;
inline constexpr std::array<ViewerTab, kTabCount> kViewerTabs = {{
    {"EXIF", &ViewerDocument::EXIFLines},
    {"Maker", &ViewerDocument::MakerLines},
    {"IPTC", &ViewerDocument::IPTCLines},
    {"Thumbnail", &ViewerDocument::ThumbnailLines},
    {"Comment", &ViewerDocument::CommentLines},
    {"XMP", &ViewerDocument::XMPLines},
}};

}  // namespace ivel
