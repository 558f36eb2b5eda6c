// The directory walk of a TIFF-based file: budgets, the pointers followed, the previews taken,
// and the bytes the TIFF stream must hold.
#include "reader/containers/tiff/raw_tiff.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reader/containers/container_reasons.h"
#include "reader/containers/embedded_jpeg.h"
#include "reader/makers/maker_previews.h"
#include "reader/containers/tiff/tiff_file_directory.h"
#include "reader/containers/tiff/tiff_header.h"
#include "reader/xmp/tiff_xmp.h"

namespace ivel {

namespace {

// The header and CR2's mark after it.
constexpr uint64_t kKindHeadBytes = 10;
// Counts directories of every role together, including those that could not be read.
constexpr size_t kMaxDirectories = 64;
// Only pointers add depth; a link to the next directory of the chain keeps it, so a long chain is
// bounded by kMaxDirectories instead.
constexpr int kMaxDepth = 4;
constexpr size_t kMaxSubIfds = 16;

constexpr uint16_t kCompression = 0x0103;
constexpr uint16_t kPhotometric = 0x0106;
constexpr uint16_t kStripOffsets = 0x0111;
constexpr uint16_t kStripByteCounts = 0x0117;
constexpr uint16_t kJpegOffset = 0x0201;
constexpr uint16_t kJpegLength = 0x0202;
constexpr uint16_t kMakerNote = 0x927C;
constexpr uint16_t kPanasonicJpgFromRaw = 0x002E;

constexpr uint32_t kOldJpegCompression = 6;
constexpr uint32_t kJpegCompression = 7;
// Raw sensor data, whatever its compression.
constexpr uint32_t kColorFilterArray = 32803;
constexpr uint32_t kLinearRaw = 34892;

// What a directory is to the walk: the chain from the first directory and the SubIFDs hold
// pictures; the others are walked for their extent and the maker note.
enum class TRole { Chain, SubIfd, Exif, Gps, Interoperability };

// A tag whose value points at directories, the role they are walked in, and how many offsets are
// taken from it at most.
struct TPointerRow {
    uint16_t Tag;
    TRole Target;
    size_t MaxTargets;
};

constexpr TPointerRow kPointerRows[] = {
    {0x014A, TRole::SubIfd, kMaxSubIfds},
    {0x8769, TRole::Exif, 1},
    {0x8825, TRole::Gps, 1},
    {0xA005, TRole::Interoperability, 1},
};

// A directory waiting to be read. ChainIndex has meaning for the Chain role only; directories
// reached by a pointer leave it 0, so a test for the first directory must check the role too.
struct TPending {
    uint64_t Offset = 0;  // from the header
    TRole Role = TRole::Chain;
    int Depth = 0;
    int ChainIndex = 0;
};

// Reads directories from a queue that starts with the header's first one. Each directory visited
// gives up its pictures, XMP packet and maker note, widens the span from nearest_ to furthest_,
// and queues the directories it points at. Once the queue is empty, TakeStream uses that span to
// choose the bytes kept for the EXIF reader. Results and reasons go straight into the caller's
// contents, and a fault in one directory does not stop the others. An object serves one Run, since
// its state is not reset.
class TRawTiffWalk {
public:
    TRawTiffWalk(TByteSource& source, TRawTiffContents& contents)
        : source_(source), contents_(contents), metadata_(contents.Metadata) {}

    void Run();

private:
    void Visit(const TPending& pending);
    // False for a directory read already or past the budget, with the reason kept once.
    bool Admit(uint64_t at);
    void FollowPointers(const TFileDirectory& directory, const TPending& pending);
    void Follow(const TPending& pending);
    void Measure(const TFileDirectory& directory, bool isFirst, bool xmpTaken);
    void FindPictures(const TFileDirectory& directory, const TPending& pending);
    void TakeMakerNote(const TFileEntry& entry);
    // True when the packet was read.
    bool TakeXmp(const TFileEntry& entry, bool isFirst);
    void TakeJpgFromRaw(const TFileEntry& entry);
    std::optional<TEmbeddedJpeg> TakePicture(uint64_t offset, uint64_t length, TEmbeddedPicture::TUse use,
                                             const std::string& place, TJpegScan scan);
    void TakeStream();

    TByteSource& source_;
    TRawTiffContents& contents_;
    // The Metadata inside contents_, not a copy; contents_ is needed for FirstDirectoryXmp alone.
    TContainerMetadata& metadata_;
    TTiffFrame frame_;
    // Taken from the front and added to at the back, so directories queued earlier are read before
    // those they lead to.
    std::deque<TPending> pending_;
    // File offsets with the frame's base added, unlike TPending::Offset. Its size is also the
    // count held against kMaxDirectories.
    std::vector<uint64_t> visited_;
    bool budgetSpent_ = false;
    // Stays UINT64_MAX until Measure has seen a directory, which TakeStream tests for.
    uint64_t nearest_ = UINT64_MAX;  // where the first directory or value walked starts
    uint64_t furthest_ = 0;
    // When set, TakeStream hands this over in place of the file's own directories.
    std::optional<TTiffStream> jpgFromRawExif_;
    // Where each XMP packet read lies (its offset, its place among the XmpPackets).
    std::vector<std::pair<uint64_t, size_t>> xmpPlaces_;
};

std::string DirectoryPlace(uint64_t offset) { return AtOffset("TIFF directory", offset); }

void TRawTiffWalk::Run() {
    std::string head;
    source_.ReadAt(0, kKindHeadBytes, head);
    const std::optional<TTiffHeader> header = ParseTiffHeader(head);
    if (!header) {
        KeepReason(metadata_, "TIFF header", "the file does not begin with one");
        return;
    }
    metadata_.Kind = TiffKindOf(head);
    frame_.BigEndian = header->BigEndian;
    // The stream reaches past the header even when no directory can be read.
    furthest_ = kTiffHeaderBytes;
    pending_.push_back({header->FirstDirectory, TRole::Chain, 0, 0});
    while (!pending_.empty()) {
        const TPending next = pending_.front();
        pending_.pop_front();
        Visit(next);
    }
    TakeStream();
}

// The first directory has depth 0, so one at depth 4 is still queued and one at depth 5 is
// refused.
void TRawTiffWalk::Follow(const TPending& pending) {
    if (pending.Depth > kMaxDepth) {
        KeepReason(metadata_, DirectoryPlace(frame_.Base + pending.Offset),
                   "nested more than " + std::to_string(kMaxDepth) + " directories deep; it is not read");
        return;
    }
    pending_.push_back(pending);
}

// The repeat test comes first, so a link back to a known directory gets its own reason even when
// the budget is spent. It is also what ends a chain that loops: a directory linking to itself is
// refused the second time.
bool TRawTiffWalk::Admit(uint64_t at) {
    if (std::find(visited_.begin(), visited_.end(), at) != visited_.end()) {
        KeepReason(metadata_, DirectoryPlace(at), "the directory was read already; it is not read again");
        return false;
    }
    if (visited_.size() == kMaxDirectories) {
        if (!budgetSpent_)
            KeepReason(metadata_, DirectoryPlace(at),
                       "more than " + std::to_string(kMaxDirectories) + " directories; the rest are not read");
        budgetSpent_ = true;
        return false;
    }
    // Recorded before the directory is read, so one that fails is not tried again through another
    // pointer.
    visited_.push_back(at);
    return true;
}

// The order matters in two places. TakeXmp must run before Measure, which leaves a packet out of
// the span only when it was read. FindPictures runs before the maker note, so a picture both point
// at keeps the use its directory gave it.
void TRawTiffWalk::Visit(const TPending& pending) {
    const uint64_t at = frame_.Base + pending.Offset;
    if (!Admit(at)) return;
    std::string problem;
    const std::optional<TFileDirectory> directory = ReadFileDirectory(source_, frame_, pending.Offset, problem);
    if (!directory) {
        KeepReason(metadata_, DirectoryPlace(at), problem);
        return;
    }
    const bool isFirst = pending.Role == TRole::Chain && pending.ChainIndex == 0;
    bool xmpTaken = false;
    if (pending.Role == TRole::Chain || pending.Role == TRole::SubIfd) {
        FindPictures(*directory, pending);
        if (const TFileEntry* xmp = directory->Find(kXmpTag)) xmpTaken = TakeXmp(*xmp, isFirst);
    }
    Measure(*directory, isFirst, xmpTaken);
    if (isFirst && metadata_.Kind == TFileKind::Rw2)
        if (const TFileEntry* entry = directory->Find(kPanasonicJpgFromRaw)) TakeJpgFromRaw(*entry);
    FollowPointers(*directory, pending);
    if (const TFileEntry* note = directory->Find(kMakerNote)) TakeMakerNote(*note);
    // Only the chain's own links are followed; the next link of a SubIFD, Exif, GPS or
    // interoperability directory is ignored.
    if (pending.Role == TRole::Chain && directory->NextLink != 0)
        Follow({directory->NextLink, TRole::Chain, pending.Depth, pending.ChainIndex + 1});
}

// Queues the directories this one's tags point at, one level deeper. An offset of 0 is taken as no
// directory.
void TRawTiffWalk::FollowPointers(const TFileDirectory& directory, const TPending& pending) {
    for (const TPointerRow& row : kPointerRows) {
        const TFileEntry* entry = directory.Find(row.Tag);
        if (entry == nullptr) continue;
        for (const uint32_t offset : NumbersOf(source_, frame_, *entry, row.MaxTargets))
            if (offset != 0) Follow({offset, row.Target, pending.Depth + 1, 0});
    }
}

// How far the directory and its values reach; a value that is a picture (RW2's 0x002E) or an XMP
// packet read already is read at its own offset and does not count.
void TRawTiffWalk::Measure(const TFileDirectory& directory, bool isFirst, bool xmpTaken) {
    const uint64_t size = source_.Size();
    // An end declared past the file is cut to its size, so furthest_ does not ask for bytes that
    // are not there.
    furthest_ = std::max(furthest_, std::min(directory.End, size));
    nearest_ = std::min(nearest_, directory.Offset);
    for (const TFileEntry& entry : directory.Entries) {
        if (isFirst && metadata_.Kind == TFileKind::Rw2 && entry.Tag == kPanasonicJpgFromRaw) continue;
        if (xmpTaken && entry.Tag == kXmpTag) continue;
        const uint64_t offset = ValueOffset(frame_, entry);
        if (offset >= size) continue;
        // Only the part of a value inside the file counts: in a file of 1000 bytes, 500 bytes
        // declared at offset 900 reach to 1000. Comparing with size - offset also avoids a sum
        // that could wrap.
        furthest_ = std::max(furthest_, offset + std::min(ValueBytes(entry), size - offset));
        nearest_ = std::min(nearest_, offset);
    }
}

// Looks for a JPEG in two places: the pair of JPEG offset and length tags, then the directory's
// strip when its compression is a JPEG one. A directory may give both; TakePicture drops the
// second if it starts at the same offset.
void TRawTiffWalk::FindPictures(const TFileDirectory& directory, const TPending& pending) {
    // The chain's second directory holds the thumbnail; pictures of the other directories, SubIFDs
    // included, are previews.
    const auto use = pending.Role == TRole::Chain && pending.ChainIndex == 1 ? TEmbeddedPicture::TUse::Thumbnail
                                                                             : TEmbeddedPicture::TUse::Preview;
    const std::string place = DirectoryPlace(directory.Offset);
    const TFileEntry* jpegOffset = directory.Find(kJpegOffset);
    const TFileEntry* jpegLength = directory.Find(kJpegLength);
    if (jpegOffset != nullptr && jpegLength != nullptr)
        TakePicture(frame_.Base + FirstNumberOf(source_, frame_, jpegOffset),
                    FirstNumberOf(source_, frame_, jpegLength), use, place, TJpegScan::SizeOnly);

    const uint32_t compression = FirstNumberOf(source_, frame_, directory.Find(kCompression));
    const uint32_t photometric = FirstNumberOf(source_, frame_, directory.Find(kPhotometric));
    if (compression != kOldJpegCompression && compression != kJpegCompression) return;
    // Sensor data may carry a JPEG compression too, but it is not a picture to show.
    if (photometric == kColorFilterArray || photometric == kLinearRaw) return;
    const TFileEntry* offsets = directory.Find(kStripOffsets);
    const TFileEntry* counts = directory.Find(kStripByteCounts);
    // Only a single strip is a JPEG that one offset and one length describe.
    if (offsets == nullptr || counts == nullptr || offsets->Count != 1 || counts->Count != 1) return;
    TakePicture(frame_.Base + FirstNumberOf(source_, frame_, offsets), FirstNumberOf(source_, frame_, counts), use,
                place, TJpegScan::SizeOnly);
}

// Adds the JPEG to Pictures and returns its scan, or nothing when no picture was added. An empty
// length, an offset already taken and lossless data pass without a reason; a range outside the
// file and bytes that are not a JPEG leave one under `place`.
std::optional<TEmbeddedJpeg> TRawTiffWalk::TakePicture(uint64_t offset, uint64_t length, TEmbeddedPicture::TUse use,
                                                       const std::string& place, TJpegScan scan) {
    if (length == 0) return std::nullopt;
    // The offset alone decides, so the first finder's length and use stand.
    for (const TEmbeddedPicture& picture : metadata_.Pictures)
        if (picture.Offset == offset) return std::nullopt;
    const uint64_t size = source_.Size();
    const std::string what = AtOffset("the JPEG", offset) + " (" + std::to_string(length) + " bytes)";
    if (offset > size || length > size - offset) {
        KeepReason(metadata_, place, what + " runs past the end of the file");
        return std::nullopt;
    }
    TEmbeddedJpeg jpeg = ScanEmbeddedJpeg(source_, offset, length, scan);
    if (!jpeg.StartsAsJpeg) {
        KeepReason(metadata_, place, what + " does not begin as a JPEG picture");
        return std::nullopt;
    }
    if (jpeg.Lossless) return std::nullopt;  // raw sensor data coded as JPEG
    metadata_.Pictures.push_back(PictureOf(jpeg, offset, length, use));
    return jpeg;
}

// Previews come with their own file offsets, so the frame's base is not added here.
void TRawTiffWalk::TakeMakerNote(const TFileEntry& entry) {
    const uint64_t offset = ValueOffset(frame_, entry);
    for (const TMakerPreview& preview : MakerPreviews(source_, frame_, offset, ValueBytes(entry), metadata_))
        TakePicture(preview.Offset, preview.Length, TEmbeddedPicture::TUse::Preview, preview.Place,
                    TJpegScan::SizeOnly);
}

// Keeps the packet and where it lies. For the first directory the outcome is recorded either way:
// the packet's index on success, the problem on failure.
bool TRawTiffWalk::TakeXmp(const TFileEntry& entry, bool isFirst) {
    std::string problem;
    std::optional<std::string> packet = XmpTagPacket(source_, frame_, entry, problem);
    const uint64_t offset = ValueOffset(frame_, entry);
    if (isFirst) {
        contents_.FirstDirectoryXmp = TFirstDirectoryXmp{offset, std::nullopt, problem};
        // The size before the packet is added is the index it will get: with two packets held, the
        // new one is number 2.
        if (packet) contents_.FirstDirectoryXmp->PacketIndex = metadata_.XmpPackets.size();
    }
    if (!packet) {
        KeepReason(metadata_, AtOffset("XMP", offset), problem);
        return false;
    }
    xmpPlaces_.emplace_back(offset, metadata_.XmpPackets.size());
    metadata_.XmpPackets.push_back(std::move(*packet));
    return true;
}

// RW2 keeps its EXIF in the APP1 segment of the JPEG its first directory holds as a value.
void TRawTiffWalk::TakeJpgFromRaw(const TFileEntry& entry) {
    const uint64_t offset = ValueOffset(frame_, entry);
    std::optional<TEmbeddedJpeg> jpeg = TakePicture(offset, ValueBytes(entry), TEmbeddedPicture::TUse::Preview,
                                                    AtOffset("RW2 JpgFromRaw", offset), TJpegScan::WithMetadata);
    if (!jpeg) return;
    // May be empty when the JPEG has no EXIF; TakeStream then falls back to the file's
    // directories.
    jpgFromRawExif_ = std::move(jpeg->Exif);
    // Not entered in xmpPlaces_, since these packets lie in the JPEG and are no directory's value.
    for (std::string& packet : jpeg->XmpPackets) metadata_.XmpPackets.push_back(std::move(packet));
}

// Runs last, as it needs the final span and all packets. Exactly one stream is added: the EXIF of
// the RW2 JPEG if there is any, else bytes of the file itself.
void TRawTiffWalk::TakeStream() {
    if (jpgFromRawExif_) {
        metadata_.TiffStreams.push_back(std::move(*jpgFromRawExif_));
        return;
    }
    const uint64_t size = source_.Size();
    TTiffStream stream;
    // Most files hold their directories near the header: the stream is the file from its start.
    // A file that writes them after its picture data holds them from the nearest one on.
    const uint64_t whole = std::min(std::max(furthest_, kRawTiffStreamFloor), size);
    // The stream starts at nearest_ only if one from the file's start would pass the cap, a
    // directory was measured, and there is a gap after the header to leave out.
    const bool far = whole > kRawTiffStreamCap && nearest_ != UINT64_MAX && nearest_ > kTiffHeaderBytes;
    const uint64_t from = far ? nearest_ : 0;
    // With nearest_ at 50,000,000 and furthest_ at 50,300,000 the far stream takes 300,000 bytes,
    // or the floor if that is more, within the file's end.
    uint64_t length = far ? std::min(std::max(furthest_, from + kRawTiffStreamFloor), size) - from : whole;
    if (length > kRawTiffStreamCap) {
        const std::string reach = far ? "from offset " + std::to_string(from) + " to offset " : "to offset ";
        const std::string kept = far ? " bytes from offset " + std::to_string(from) : " bytes";
        KeepReason(metadata_, "TIFF stream",
                   "the directories reach " + reach + std::to_string(furthest_) + "; only the first " +
                       std::to_string(kRawTiffStreamCap) + kept + " are read");
        // Bytes past the cap are dropped after the reason is kept; the loop over xmpPlaces_ must
        // see this shortened length.
        length = kRawTiffStreamCap;
    }
    // The header goes in front so that the stream still begins as a TIFF one. A byte at file
    // offset X then sits at kTiffHeaderBytes + X - from, which HeldFrom lets a reader work out.
    if (far) {
        std::string held;
        source_.ReadAt(0, kTiffHeaderBytes, stream.Bytes);
        source_.ReadAt(from, length, held);
        stream.Bytes += held;
        stream.HeldFrom = from;
    } else {
        source_.ReadAt(0, length, stream.Bytes);
    }
    // A packet the stream does not hold whole goes with it, for the walk of its directory.
    for (const auto& [offset, index] : xmpPlaces_) {
        const std::string& packet = metadata_.XmpPackets[index];
        // The first test guards the subtraction in the second. With from 0 and length 1000, a
        // packet of 200 bytes at offset 900 would end at 1100, so it goes apart.
        if (offset < from || offset - from + packet.size() > length) stream.ValuesApart.push_back({offset, packet});
    }
    metadata_.TiffStreams.push_back(std::move(stream));
}

}  // namespace

TRawTiffContents ReadRawTiffContents(TByteSource& source) {
    TRawTiffContents contents;
    // Run replaces this once the header parses; a file without a TIFF header keeps it.
    contents.Metadata.Kind = TFileKind::Tiff;
    TRawTiffWalk(source, contents).Run();
    return contents;
}

// For callers that do not need the first directory's XMP outcome, which is dropped here.
TContainerMetadata ReadRawTiff(TByteSource& source) { return ReadRawTiffContents(source).Metadata; }

}  // namespace ivel
