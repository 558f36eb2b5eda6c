#include "viewer/loading/jpeg_picture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

#include "viewer/loading/file_source.h"
#include "viewer/loading/decoded_image.h"
#include "viewer/loading/load_problem.h"
#include "viewer/loading/picture_budget.h"

namespace ivel {

namespace {

constexpr size_t kPieceSize = 64 * 1024;
// Metadata segments come before the frame header; a real file holds a few megabytes of them
// at most. A file that is still not at its header after this is not read on.
constexpr qint64 kHeaderSearchLimit = 64LL * 1024 * 1024;
// The codec's own buffers (a progressive picture keeps all its coefficients) stay below this.
constexpr long kCodecMemoryLimit = 192L * 1024 * 1024;

// A libjpeg source that reads the file in pieces by position, from the start of the JPEG to
// its end (or the file's).
struct TPieceSource {
    jpeg_source_mgr manager{};
    const TFileSource* file = nullptr;
    const TCancelFlag* cancelled = nullptr;
    std::vector<JOCTET> piece = std::vector<JOCTET>(kPieceSize);
    qint64 start = 0;
    qint64 end = -1;  // -1: the end of the file
    qint64 nextOffset = 0;
    qint64 limit = 0;  // 0: none
    bool ended = false;
    bool overLimit = false;
};

struct TErrorState {
    jpeg_error_mgr manager{};
    std::jmp_buf jump;
    int code = 0;
};

TPieceSource& SourceOf(j_decompress_ptr info) { return *reinterpret_cast<TPieceSource*>(info->src); }

void InitSource(j_decompress_ptr) {}

// At the end of the file the codec is given an end marker, as the usual sources do, and the
// early end is remembered.
boolean FillInputBuffer(j_decompress_ptr info) {
    TPieceSource& source = SourceOf(info);
    qint64 got = 0;
    const qint64 wanted = source.end < 0
                              ? static_cast<qint64>(source.piece.size())
                              : std::min(static_cast<qint64>(source.piece.size()), source.end - source.nextOffset);
    if (source.limit > 0 && source.nextOffset >= source.limit) {
        source.overLimit = true;
    } else if (wanted > 0 && !Cancelled(*source.cancelled)) {
        // A read error stops the decode like an end of file; the file source reports it.
        try {
            got = source.file->ReadAt(source.nextOffset, reinterpret_cast<char*>(source.piece.data()), wanted);
        } catch (...) {
            got = 0;
        }
    }
    if (got <= 0) {
        source.ended = true;
        source.piece[0] = 0xFF;
        source.piece[1] = JPEG_EOI;
        got = 2;
    } else {
        source.nextOffset += got;
    }
    source.manager.next_input_byte = source.piece.data();
    source.manager.bytes_in_buffer = static_cast<size_t>(got);
    return TRUE;
}

void SkipInputData(j_decompress_ptr info, long count) {
    if (count <= 0) return;
    TPieceSource& source = SourceOf(info);
    if (static_cast<size_t>(count) <= source.manager.bytes_in_buffer) {
        source.manager.next_input_byte += count;
        source.manager.bytes_in_buffer -= static_cast<size_t>(count);
        return;
    }
    // Skipping costs nothing: the next piece is read where the skip ends.
    source.nextOffset += count - static_cast<long>(source.manager.bytes_in_buffer);
    source.manager.bytes_in_buffer = 0;
    source.manager.next_input_byte = nullptr;
}

void TermSource(j_decompress_ptr) {}

[[noreturn]] void ErrorExit(j_common_ptr info) {
    auto* state = reinterpret_cast<TErrorState*>(info->err);
    state->code = info->err->msg_code;
    std::longjmp(state->jump, 1);
}

// Warnings (a few damaged blocks, extra bytes) still give a whole picture; nothing is printed.
void EmitMessage(j_common_ptr, int) {}

TLoadProblem ProblemOfCode(int code, const TPieceSource& source, bool inHeader) {
    switch (code) {
        case JERR_OUT_OF_MEMORY:
        case JERR_NO_BACKING_STORE:
        case JERR_TFILE_CREATE:
        case JERR_TFILE_READ:
        case JERR_TFILE_SEEK:
        case JERR_TFILE_WRITE:
        case JERR_VIRTUAL_BUG: return TLoadProblem::OutOfMemory;
        default: break;
    }
    if (source.overLimit) return TLoadProblem::NotAPicture;
    // A file that had bytes and ran out: a picture cut short, whatever the codec made of it.
    if (source.ended && source.nextOffset > source.start && code != JERR_NO_SOI) return TLoadProblem::FileEnded;
    return inHeader ? TLoadProblem::NotAPicture : TLoadProblem::DamagedPicture;
}

// One decompression from a file source. The steps that can fail run between setjmp and the
// codec's calls only; nothing with a destructor lives across the jump.
class TJpegReader {
public:
    TJpegReader(const TFileSource& file, const TFilePart& part, const TCancelFlag& cancelled) {
        info_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = ErrorExit;
        errors_.manager.emit_message = EmitMessage;
        source_.file = &file;
        source_.cancelled = &cancelled;
        source_.start = part.Offset;
        source_.nextOffset = part.Offset;
        source_.end = part.Length < 0 ? -1 : part.Offset + part.Length;
        source_.manager.init_source = InitSource;
        source_.manager.fill_input_buffer = FillInputBuffer;
        source_.manager.skip_input_data = SkipInputData;
        source_.manager.resync_to_restart = jpeg_resync_to_restart;
        source_.manager.term_source = TermSource;
    }
    ~TJpegReader() {
        if (created_) jpeg_destroy_decompress(&info_);
    }
    TJpegReader(const TJpegReader&) = delete;
    TJpegReader& operator=(const TJpegReader&) = delete;

    // False with Problem() set when the codec refused.
    bool ReadHeader() {
        if (setjmp(errors_.jump)) return Failed(true);
        jpeg_create_decompress(&info_);
        created_ = true;
        info_.mem->max_memory_to_use = kCodecMemoryLimit;
        info_.src = &source_.manager;
        source_.limit = source_.start + kHeaderSearchLimit;
        if (jpeg_read_header(&info_, TRUE) != JPEG_HEADER_OK) {
            problem_ = ProblemOfCode(0, source_, true);
            return false;
        }
        source_.limit = 0;
        if (info_.image_width == 0 || info_.image_height == 0) {
            problem_ = TLoadProblem::NotAPicture;
            return false;
        }
        return true;
    }

    QSize Size() const { return QSize(static_cast<int>(info_.image_width), static_cast<int>(info_.image_height)); }

    // Decodes into image, which the caller has sized from OutputSize().
    bool PrepareOutput(int scaleEighths) {
        if (setjmp(errors_.jump)) return Failed(false);
        info_.scale_num = static_cast<unsigned int>(scaleEighths);
        info_.scale_denom = 8;
        info_.out_color_space = JCS_RGB;
        jpeg_calc_output_dimensions(&info_);
        return true;
    }

    // What a progressive picture's coefficients take while it is decoded; none for a
    // sequential one, which is decoded a row of blocks at a time.
    qint64 CoefficientBytes() const {
        if (!info_.progressive_mode) return 0;
        qint64 total = 0;
        for (int i = 0; i < info_.num_components; ++i)
            total += static_cast<qint64>(info_.comp_info[i].width_in_blocks) * info_.comp_info[i].height_in_blocks *
                     static_cast<qint64>(sizeof(JBLOCK));
        return total;
    }

    QSize OutputSize() const {
        return QSize(static_cast<int>(info_.output_width), static_cast<int>(info_.output_height));
    }

    bool Decode(QImage& image) {
        if (setjmp(errors_.jump)) return Failed(false);
        jpeg_start_decompress(&info_);
        while (info_.output_scanline < info_.output_height) {
            if (Cancelled(*source_.cancelled)) {
                problem_ = TLoadProblem::Unknown;
                return false;
            }
            JSAMPROW row = image.scanLine(static_cast<int>(info_.output_scanline));
            jpeg_read_scanlines(&info_, &row, 1);
        }
        jpeg_finish_decompress(&info_);
        if (source_.ended) {
            problem_ = TLoadProblem::FileEnded;
            return false;
        }
        return true;
    }

    TLoadProblem Problem() const { return problem_; }

private:
    bool Failed(bool inHeader) {
        problem_ = ProblemOfCode(errors_.code, source_, inHeader);
        return false;
    }

    jpeg_decompress_struct info_{};
    TErrorState errors_;
    TPieceSource source_;
    bool created_ = false;
    TLoadProblem problem_ = TLoadProblem::Unknown;
};

}  // namespace

int ScaleEighthsToCover(const QSize& pictureSize, const QSize& box) {
    if (box.width() <= 0 && box.height() <= 0) return 8;
    for (int eighths = 1; eighths < 8; ++eighths) {
        // The decoder rounds scaled sizes up.
        const qint64 width = (static_cast<qint64>(pictureSize.width()) * eighths + 7) / 8;
        const qint64 height = (static_cast<qint64>(pictureSize.height()) * eighths + 7) / 8;
        if ((box.width() <= 0 || width >= box.width()) && (box.height() <= 0 || height >= box.height())) return eighths;
    }
    return 8;
}

QSize ReadJpegHeader(const TFileSource& source, const TFilePart& part) {
    TJpegReader reader(source, part, NeverCancelled());
    if (!reader.ReadHeader()) FailToShow(source.Path(), reader.Problem());
    return reader.Size();
}

QImage DecodeJpegPicture(const TFileSource& source, const QSize& box, const TFilePart& part,
                         const TCancelFlag& cancelled) {
    TJpegReader reader(source, part, cancelled);
    if (!reader.ReadHeader()) FailToShow(source.Path(), reader.Problem());
    if (reader.CoefficientBytes() > kCodecMemoryLimit) FailToShow(source.Path(), TLoadProblem::OutOfMemory);
    if (!reader.PrepareOutput(ScaleEighthsToCover(reader.Size(), box))) FailToShow(source.Path(), reader.Problem());
    const QSize size = reader.OutputSize();
    const qint64 pixels = static_cast<qint64>(size.width()) * size.height();
    if (pixels > kMaxDecodedPixels) FailToShow(source.Path(), TLoadProblem::OutOfMemory);
    CheckDecodeBudget(source.Path(), reader.CoefficientBytes() + pixels * 3);
    QImage image(size, QImage::Format_RGB888);
    if (image.isNull()) FailToShow(source.Path(), TLoadProblem::OutOfMemory);
    if (!reader.Decode(image)) FailToShow(source.Path(), reader.Problem());
    return image;
}

}  // namespace ivel
