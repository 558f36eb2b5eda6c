#include "viewer/loading/jxl_picture.h"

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
constexpr JxlPixelFormat kRgba = {4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};

// One decode, the file given to libjxl a piece at a time as it asks for more.
class TJxlDecode {
public:
    TJxlDecode(const TFileSource& file, const TCancelFlag& cancelled, int events)
        : file_(file), cancelled_(cancelled), decoder_(JxlDecoderMake(nullptr)) {
        if (!decoder_ || JxlDecoderSubscribeEvents(decoder_.get(), events) != JXL_DEC_SUCCESS)
            FailToShow(file_.Path(), TLoadProblem::OutOfMemory);
    }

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
            if (Cancelled(cancelled_)) FailToShow(file_.Path(), TLoadProblem::Unknown);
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

}  // namespace

QSize ReadJxlSize(const TFileSource& source) {
    TJxlDecode decode(source, NeverCancelled(), JXL_DEC_BASIC_INFO);
    // Otherwise libjxl tells the size the picture has once it is turned upright.
    JxlDecoderSetKeepOrientation(decode.Decoder(), JXL_TRUE);
    while (decode.Next(TLoadProblem::NotAPicture) != JXL_DEC_BASIC_INFO) {
    }
    const JxlBasicInfo info = decode.BasicInfo();
    return QSize(static_cast<int>(info.xsize), static_cast<int>(info.ysize));
}

QImage DecodeJxlPicture(const TFileSource& source, const TCancelFlag& cancelled) {
    TJxlDecode decode(source, cancelled, JXL_DEC_BASIC_INFO | JXL_DEC_FULL_IMAGE);
    decode.UseThreads();
    QImage image;
    for (;;) {
        switch (decode.Next(image.isNull() ? TLoadProblem::NotAPicture : TLoadProblem::DamagedPicture)) {
            case JXL_DEC_BASIC_INFO: {
                const JxlBasicInfo info = decode.BasicInfo();
                const qint64 pixels = static_cast<qint64>(info.xsize) * info.ysize;
                if (pixels > kMaxDecodedPixels) FailToShow(source.Path(), TLoadProblem::OutOfMemory);
                CheckDecodeBudget(source.Path(), JxlDecodeBytes(pixels));
                // The size the picture has once libjxl has turned it upright.
                const QSize size(static_cast<int>(info.xsize), static_cast<int>(info.ysize));
                image = QImage(size, info.alpha_bits > 0 ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
                if (image.isNull()) FailToShow(source.Path(), TLoadProblem::OutOfMemory);
                break;
            }
            case JXL_DEC_NEED_IMAGE_OUT_BUFFER: {
                size_t bytes = 0;
                if (image.isNull() ||
                    JxlDecoderImageOutBufferSize(decode.Decoder(), &kRgba, &bytes) != JXL_DEC_SUCCESS ||
                    bytes != static_cast<size_t>(image.sizeInBytes()) ||
                    JxlDecoderSetImageOutBuffer(decode.Decoder(), &kRgba, image.bits(), bytes) != JXL_DEC_SUCCESS)
                    FailToShow(source.Path(), TLoadProblem::DamagedPicture);
                break;
            }
            // The first frame is the picture; an animation shows no more.
            case JXL_DEC_FULL_IMAGE: return image;
            case JXL_DEC_SUCCESS: FailToShow(source.Path(), TLoadProblem::DamagedPicture);
            default: break;
        }
    }
}

}  // namespace ivel
