/*
 * Reads the size of a JPEG XL picture, or decodes its first frame, by running libjxl's event loop
 * over a file read in pieces. TJxlDecode owns the decoder and does the feeding: Next returns an
 * event once enough input has gone in, and turns errors, early ends and cancelling into failures.
 * On the basic-info event DecodeJxlPicture checks the budget and chooses a target: a full-size
 * QImage that libjxl fills directly, or a TScaledRows that sums rows into a smaller picture. The
 * target must exist before libjxl asks where pixels go, and must stay in place until the
 * full-image event.
 */
#include "viewer/loading/jxl_picture.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include <jxl/decode.h>
#include <jxl/decode_cxx.h>
#include <jxl/thread_parallel_runner.h>
#include <jxl/thread_parallel_runner_cxx.h>

#include "viewer/loading/file_source.h"
#include "viewer/loading/decoded_image.h"
#include "viewer/loading/load_problem.h"
#include "viewer/loading/picture_budget.h"

namespace ivel {

namespace {

constexpr qint64 kPieceSize = 64 * 1024;
// Alignment 0 packs the rows at 4 bytes a pixel, which is also how QImage lays out its 32-bit
// formats.
constexpr JxlPixelFormat kRgba = {4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};

// One decode, the file given to libjxl a piece at a time as it asks for more.
class TJxlDecode {
public:
    TJxlDecode(const TFileSource& file, const TCancelFlag& cancelled, int events)
        : file_(file), cancelled_(cancelled), decoder_(JxlDecoderMake(nullptr)) {
        if (!decoder_ || JxlDecoderSubscribeEvents(decoder_.get(), events) != JXL_DEC_SUCCESS)
            FailToShow(file_.Path(), TLoadProblem::OutOfMemory);
    }

    // Must run before the first Next, as libjxl takes a runner only before decoding starts.
    // Reading just the header does without one.
    void UseThreads() {
        runner_ = JxlThreadParallelRunnerMake(nullptr, JxlThreadParallelRunnerDefaultNumWorkerThreads());
        if (!runner_ ||
            JxlDecoderSetParallelRunner(decoder_.get(), JxlThreadParallelRunner, runner_.get()) != JXL_DEC_SUCCESS)
            FailToShow(file_.Path(), TLoadProblem::OutOfMemory);
    }

    // The next event; an error is told in words, as the problem of what was being read.
    JxlDecoderStatus Next(TLoadProblem problem) {
        for (;;) {
            const JxlDecoderStatus status = JxlDecoderProcessInput(decoder_.get());
            if (status == JXL_DEC_ERROR) FailToShow(file_.Path(), problem);
            if (status != JXL_DEC_NEED_MORE_INPUT) return status;
            // Cancelling is looked at only when libjxl wants more input, so work on bytes it
            // already has is finished first.
            if (Cancelled(cancelled_)) FailToShow(file_.Path(), TLoadProblem::Unknown);
            // With nothing read so far the file is empty; otherwise it stops in mid-picture.
            if (!Feed()) FailToShow(file_.Path(), position_ == 0 ? TLoadProblem::NotAPicture : TLoadProblem::FileEnded);
        }
    }

    JxlBasicInfo BasicInfo() {
        JxlBasicInfo info{};
        if (JxlDecoderGetBasicInfo(decoder_.get(), &info) != JXL_DEC_SUCCESS)
            FailToShow(file_.Path(), TLoadProblem::NotAPicture);
        if (info.xsize == 0 || info.ysize == 0) FailToShow(file_.Path(), TLoadProblem::NotAPicture);
        return info;
    }

    JxlDecoder* Decoder() const { return decoder_.get(); }
    const QString& Path() const { return file_.Path(); }

private:
    // Keeps what libjxl has not taken yet and adds the next piece; false at the end of the file.
    bool Feed() {
        // libjxl holds a pointer into input_ between calls, so the buffer must be released before
        // it is changed. The count returned is the untaken tail: of 65536 bytes with 100 unused,
        // the first 65436 go, the 100 move to the front and the next piece lands behind them.
        const size_t unused = JxlDecoderReleaseInput(decoder_.get());
        input_.erase(input_.begin(), input_.end() - static_cast<ptrdiff_t>(unused));
        const size_t kept = input_.size();
        input_.resize(kept + static_cast<size_t>(kPieceSize));
        const qint64 got = file_.ReadAt(position_, reinterpret_cast<char*>(input_.data() + kept), kPieceSize);
        input_.resize(kept + static_cast<size_t>(got));
        position_ += got;
        if (got == 0) return false;
        return JxlDecoderSetInput(decoder_.get(), input_.data(), input_.size()) == JXL_DEC_SUCCESS;
    }

    const TFileSource& file_;
    const TCancelFlag& cancelled_;
    JxlDecoderPtr decoder_;
    JxlThreadParallelRunnerPtr runner_;
    std::vector<uint8_t> input_;
    qint64 position_ = 0;
};

// Rows libjxl gives, added up into the pixels of a smaller picture as they come, each pixel
// the mean of the ones it covers: no full-size picture is made. libjxl's threads give rows of
// different pixels at the same time.
class TScaledRows {
public:
    TScaledRows(const QSize& size, const QSize& made, bool alpha)
        : made_(made),
          alpha_(alpha),
          columns_(Owners(size.width(), made.width(), columnSpans_)),
          rows_(Owners(size.height(), made.height(), rowSpans_)) {
        try {
            // Four 32-bit sums take 16 bytes for each made pixel. Running out of memory leaves
            // sums_ empty, which Made reports; ask it before handing this object to libjxl.
            sums_.assign(static_cast<size_t>(made.width()) * static_cast<size_t>(made.height()) * 4, 0);
        } catch (const std::bad_alloc&) {
            sums_.clear();
        }
    }
    bool Made() const { return !sums_.empty(); }

    static void Take(void* opaque, size_t x, size_t y, size_t count, const void* pixels) {
        auto& self = *static_cast<TScaledRows*>(opaque);
        if (y >= self.rows_.size() || x >= self.columns_.size()) return;
        count = std::min(count, self.columns_.size() - x);
        const auto* rgba = static_cast<const uint8_t*>(pixels);
        const size_t row = static_cast<size_t>(self.rows_[y]) * static_cast<size_t>(self.made_.width());
        // Several source rows can add to the same made row, so runs from different threads may
        // meet in one sum. The owner tables are only read here and need no lock.
        const std::lock_guard<std::mutex> lock(self.adding_);
        for (size_t i = 0; i < count; ++i) {
            uint32_t* sum = &self.sums_[(row + static_cast<size_t>(self.columns_[x + i])) * 4];
            // A 32-bit sum has room for about 16.8 million samples of 255, which bounds how many
            // source pixels one made pixel may cover.
            for (int channel = 0; channel < 4; ++channel) sum[channel] += rgba[4 * i + static_cast<size_t>(channel)];
        }
    }

    QImage Picture() const {
        QImage image(made_, alpha_ ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
        if (image.isNull()) return image;
        for (int y = 0; y < made_.height(); ++y) {
            uint8_t* line = image.scanLine(y);
            for (int x = 0; x < made_.width(); ++x) {
                const uint32_t covered = static_cast<uint32_t>(columnSpans_[static_cast<size_t>(x)]) *
                                         static_cast<uint32_t>(rowSpans_[static_cast<size_t>(y)]);
                const uint32_t* sum =
                    &sums_[(static_cast<size_t>(y) * static_cast<size_t>(made_.width()) + static_cast<size_t>(x)) * 4];
                // Adding half the divisor rounds to the nearest value: a sum of 10 over 4 pixels
                // gives (10 + 2) / 4 = 3, not 2. The divisor stays above zero only while the made
                // size is no larger than the source in either direction.
                for (int channel = 0; channel < 4; ++channel)
                    line[4 * x + channel] = static_cast<uint8_t>((sum[channel] + covered / 2) / covered);
                if (!alpha_) line[4 * x + 3] = 0xFF;
            }
        }
        return image;
    }

private:
    // For each of count source columns (or rows), the one of made it adds to; spans: how many
    // source ones each made one covers.
    static std::vector<int> Owners(int count, int made, std::vector<int>& spans) {
        std::vector<int> owners(static_cast<size_t>(count));
        spans.assign(static_cast<size_t>(made), 0);
        for (int i = 0; i < count; ++i) {
            // Five columns into two give owners 0, 0, 0, 1, 1 and spans 3 and 2. The product is
            // taken in 64 bits because it can pass the range of an int.
            const int owner = static_cast<int>(static_cast<qint64>(i) * made / count);
            owners[static_cast<size_t>(i)] = owner;
            ++spans[static_cast<size_t>(owner)];
        }
        return owners;
    }

    QSize made_;
    bool alpha_;
    // The spans must be declared before columns_ and rows_: members are built in this order, and
    // Owners fills the spans while those two are initialised.
    std::vector<int> columnSpans_;
    std::vector<int> rowSpans_;
    std::vector<int> columns_;
    std::vector<int> rows_;
    std::vector<uint32_t> sums_;
    std::mutex adding_;
};

}  // namespace

// Subscribes to the basic info alone, so reading stops once the header is in.
QSize ReadJxlSize(const TFileSource& source) {
    TJxlDecode decode(source, NeverCancelled(), JXL_DEC_BASIC_INFO);
    // Otherwise libjxl tells the size the picture has once it is turned upright.
    JxlDecoderSetKeepOrientation(decode.Decoder(), JXL_TRUE);
    while (decode.Next(TLoadProblem::NotAPicture) != JXL_DEC_BASIC_INFO) {
    }
    const JxlBasicInfo info = decode.BasicInfo();
    return QSize(static_cast<int>(info.xsize), static_cast<int>(info.ysize));
}

QImage DecodeJxlPicture(const TFileSource& source, const QSize& box, const TCancelFlag& cancelled) {
    TJxlDecode decode(source, cancelled, JXL_DEC_BASIC_INFO | JXL_DEC_FULL_IMAGE);
    decode.UseThreads();
    QImage image;
    std::unique_ptr<TScaledRows> scaled;
    for (;;) {
        // Until the basic info has set up a target, an error means the file is no picture; after
        // that, a damaged one.
        switch (decode.Next(image.isNull() && !scaled ? TLoadProblem::NotAPicture : TLoadProblem::DamagedPicture)) {
            case JXL_DEC_BASIC_INFO: {
                const JxlBasicInfo info = decode.BasicInfo();
                const qint64 pixels = static_cast<qint64>(info.xsize) * info.ysize;
                if (pixels > kMaxDecodedPixels) FailToShow(source.Path(), TLoadProblem::OutOfMemory);
                // Charged at full size even when a smaller picture is made, since libjxl still
                // holds the whole frame.
                CheckDecodeBudget(source.Path(), JxlDecodeBytes(pixels));
                // The size the picture has once libjxl has turned it upright.
                const QSize size(static_cast<int>(info.xsize), static_cast<int>(info.ysize));
                const bool alpha = info.alpha_bits > 0;
                if (CoveringSize(size, box) != size) {
                    scaled = std::make_unique<TScaledRows>(size, CoveringSize(size, box), alpha);
                    if (!scaled->Made()) FailToShow(source.Path(), TLoadProblem::OutOfMemory);
                    break;
                }
                image = QImage(size, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
                if (image.isNull()) FailToShow(source.Path(), TLoadProblem::OutOfMemory);
                break;
            }
            case JXL_DEC_NEED_IMAGE_OUT_BUFFER: {
                if (scaled) {
                    if (JxlDecoderSetImageOutCallback(decode.Decoder(), &kRgba, TScaledRows::Take, scaled.get()) !=
                        JXL_DEC_SUCCESS)
                        FailToShow(source.Path(), TLoadProblem::DamagedPicture);
                    break;
                }
                size_t bytes = 0;
                // libjxl writes straight into the QImage's pixels, so both must agree on the exact
                // byte count; otherwise rows would be skewed or run past the end.
                if (image.isNull() ||
                    JxlDecoderImageOutBufferSize(decode.Decoder(), &kRgba, &bytes) != JXL_DEC_SUCCESS ||
                    bytes != static_cast<size_t>(image.sizeInBytes()) ||
                    JxlDecoderSetImageOutBuffer(decode.Decoder(), &kRgba, image.bits(), bytes) != JXL_DEC_SUCCESS)
                    FailToShow(source.Path(), TLoadProblem::DamagedPicture);
                break;
            }
            // The first frame is the picture; an animation shows no more.
            case JXL_DEC_FULL_IMAGE: {
                if (!scaled) return image;
                QImage made = scaled->Picture();
                if (made.isNull()) FailToShow(source.Path(), TLoadProblem::OutOfMemory);
                return made;
            }
            // Reached only when the file finishes without a full frame, since JXL_DEC_FULL_IMAGE
            // leaves the function.
            case JXL_DEC_SUCCESS: FailToShow(source.Path(), TLoadProblem::DamagedPicture);
            default: break;
        }
    }
}

}  // namespace ivel
