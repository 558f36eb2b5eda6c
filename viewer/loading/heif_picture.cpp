#include "viewer/loading/heif_picture.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <libheif/heif.h>

#include "viewer/loading/file_source.h"
#include "viewer/loading/decoded_image.h"
#include "viewer/loading/load_problem.h"
#include "viewer/loading/picture_budget.h"
#include "viewer/loading/picture_decoding.h"
#include "viewer/loading/ycbcr_picture.h"

namespace ivel {

namespace {

// Pictures wider or higher than this are refused by libheif before they are decoded; the
// pixel count is held to what a JPEG may have.
constexpr int kMaxSide = 1 << 15;

// What libheif's reads of the file came to.
struct TReadState {
    const TFileSource* file = nullptr;
    const TCancelFlag* cancelled = nullptr;
    int64_t position = 0;
    bool ended = false;            // a read asked for bytes past the end of the file
    std::exception_ptr readError;  // the system could not read: the file source's own report
};

TReadState& StateOf(void* userdata) { return *static_cast<TReadState*>(userdata); }

int64_t GetPosition(void* userdata) { return StateOf(userdata).position; }

// Nothing may be thrown through libheif, and no read may fail: once it has been told the file is
// long enough, libheif takes a failed read for a broken promise and stops the whole program. A
// read that cannot be done (the file cut short meanwhile, a system error, a decode no longer
// wanted) is answered with zeros; what happened is kept, and reported once libheif returns.
int Read(void* data, size_t size, void* userdata) {
    TReadState& state = StateOf(userdata);
    char* bytes = static_cast<char*>(data);
    qint64 got = 0;
    if (!Cancelled(*state.cancelled) && !state.ended && !state.readError) {
        try {
            got = std::max<qint64>(0, state.file->ReadAt(state.position, bytes, static_cast<qint64>(size)));
            if (got < static_cast<qint64>(size)) state.ended = true;
        } catch (...) {
            state.readError = std::current_exception();
        }
    }
    if (got < static_cast<qint64>(size)) std::memset(bytes + got, 0, size - static_cast<size_t>(got));
    state.position += static_cast<int64_t>(size);
    return 0;
}

int Seek(int64_t position, void* userdata) {
    TReadState& state = StateOf(userdata);
    if (position < 0 || position > state.file->Size()) return 1;
    state.position = position;
    return 0;
}

heif_reader_grow_status WaitForFileSize(int64_t target, void* userdata) {
    return target <= StateOf(userdata).file->Size() ? heif_reader_grow_status_size_reached
                                                    : heif_reader_grow_status_size_beyond_eof;
}

constexpr heif_reader kFileReader = {1, GetPosition, Read, Seek, WaitForFileSize};

struct TContextFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct THandleRelease {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct TImageRelease {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
struct TOptionsFree {
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};
using THandle = std::unique_ptr<heif_image_handle, THandleRelease>;

void InitialiseOnce() {
    static const bool initialised = [] {
        heif_init(nullptr);
        return true;
    }();
    (void)initialised;
}

// One HEIF file opened through libheif. libheif keeps reading through the state while pictures
// are decoded: the state lives as long as the context.
class THeifFile {
public:
    THeifFile(const TFileSource& file, const TCancelFlag& cancelled) : context_(heif_context_alloc()) {
        InitialiseOnce();
        state_.file = &file;
        state_.cancelled = &cancelled;
        if (!context_) FailToShow(file.Path(), TLoadProblem::OutOfMemory);
        heif_context_set_maximum_image_size_limit(context_.get(), kMaxSide);
        Check(heif_context_read_from_reader(context_.get(), &kFileReader, &state_, nullptr), TLoadProblem::NotAPicture);
    }

    THandle Primary() {
        heif_image_handle* handle = nullptr;
        const heif_error error = heif_context_get_primary_image_handle(context_.get(), &handle);
        THandle primary(handle);
        Check(error, TLoadProblem::NotAPicture);
        return primary;
    }

    // The primary or one of its thumbnails; libheif reaches thumbnails only through their picture.
    THandle Item(uint32_t itemId) {
        THandle primary = Primary();
        heif_item_id primaryId = 0;
        Check(heif_context_get_primary_image_ID(context_.get(), &primaryId), TLoadProblem::NotAPicture);
        if (itemId == 0 || itemId == primaryId) return primary;
        std::vector<heif_item_id> ids(static_cast<size_t>(heif_image_handle_get_number_of_thumbnails(primary.get())));
        ids.resize(static_cast<size_t>(
            heif_image_handle_get_list_of_thumbnail_IDs(primary.get(), ids.data(), static_cast<int>(ids.size()))));
        for (const heif_item_id id : ids) {
            if (id != itemId) continue;
            heif_image_handle* handle = nullptr;
            const heif_error error = heif_image_handle_get_thumbnail(primary.get(), id, &handle);
            THandle thumbnail(handle);
            Check(error, TLoadProblem::DamagedThumbnail);
            return thumbnail;
        }
        FailToShow(Path(), TLoadProblem::DamagedThumbnail);
    }

    // After every call into libheif: a read that failed fails the call, whatever libheif made of
    // the zeros it was given.
    void Check(const heif_error& error, TLoadProblem problem) const {
        if (state_.readError) std::rethrow_exception(state_.readError);
        if (state_.ended) FailToShow(Path(), TLoadProblem::FileEnded);
        if (Cancelled(*state_.cancelled)) FailToShow(Path(), TLoadProblem::Unknown);  // no longer wanted
        if (error.code == heif_error_Ok) return;
        if (error.code == heif_error_Memory_allocation_error) FailToShow(Path(), TLoadProblem::OutOfMemory);
        // A box reaching past the end: a file cut short, whatever else libheif makes of it.
        if (error.subcode == heif_suberror_End_of_data) FailToShow(Path(), TLoadProblem::FileEnded);
        FailToShow(Path(), problem);
    }

    const QString& Path() const { return state_.file->Path(); }

private:
    TReadState state_;
    std::unique_ptr<heif_context, TContextFree> context_;
};

// The luma weights of red and blue for the matrix a picture names; BT.601's where it names
// none this program knows, as libheif does.
std::pair<double, double> LumaWeights(heif_matrix_coefficients matrix) {
    switch (matrix) {
        case heif_matrix_coefficients_ITU_R_BT_709_5: return {0.2126, 0.0722};
        case heif_matrix_coefficients_ITU_R_BT_2020_2_non_constant_luminance: return {0.2627, 0.0593};
        case heif_matrix_coefficients_SMPTE_240M: return {0.212, 0.087};
        default: return {0.299, 0.114};
    }
}

struct TNclxFree {
    void operator()(heif_color_profile_nclx* nclx) const { heif_nclx_color_profile_free(nclx); }
};

// The planes of a decoded picture in YCbCr or grey, and how they stand for colours: the
// picture's own colour description, else its item's, else full-range BT.601. None for a
// picture this program does not turn into colours itself (coded in RGB, or with an identity
// matrix, whose planes are green, blue and red).
std::optional<TYCbCrPlanes> PlanesOf(const heif_image* picture, const heif_image_handle* item) {
    const heif_colorspace space = heif_image_get_colorspace(picture);
    const heif_chroma chroma = heif_image_get_chroma_format(picture);
    const bool grey = space == heif_colorspace_monochrome;
    if (!grey && !(space == heif_colorspace_YCbCr &&
                   (chroma == heif_chroma_420 || chroma == heif_chroma_422 || chroma == heif_chroma_444)))
        return std::nullopt;
    auto plane = [picture](heif_channel channel) {
        TSamplePlane view;
        if (!heif_image_has_channel(picture, channel)) return view;
        int stride = 0;
        view.Data = heif_image_get_plane_readonly(picture, channel, &stride);
        view.Stride = stride;
        view.Width = heif_image_get_width(picture, channel);
        view.Height = heif_image_get_height(picture, channel);
        return view;
    };
    TYCbCrPlanes planes;
    planes.Y = plane(heif_channel_Y);
    if (!grey) {
        planes.Cb = plane(heif_channel_Cb);
        planes.Cr = plane(heif_channel_Cr);
    }
    planes.Alpha = plane(heif_channel_Alpha);
    planes.Bits = heif_image_get_bits_per_pixel_range(picture, heif_channel_Y);
    for (heif_channel channel : {heif_channel_Cb, heif_channel_Cr, heif_channel_Alpha})
        if (heif_image_has_channel(picture, channel) &&
            heif_image_get_bits_per_pixel_range(picture, channel) != planes.Bits)
            return std::nullopt;
    heif_color_profile_nclx* found = nullptr;
    if (heif_image_get_nclx_color_profile(picture, &found).code != heif_error_Ok || !found) {
        found = nullptr;
        if (heif_image_handle_get_nclx_color_profile(item, &found).code != heif_error_Ok) found = nullptr;
    }
    const std::unique_ptr<heif_color_profile_nclx, TNclxFree> nclx(found);
    if (nclx) {
        if (nclx->matrix_coefficients == heif_matrix_coefficients_RGB_GBR && !grey) return std::nullopt;
        planes.FullRange = nclx->full_range_flag != 0;
        std::tie(planes.Kr, planes.Kb) = LumaWeights(nclx->matrix_coefficients);
    }
    return planes;
}

}  // namespace

QSize ReadHeifSize(const TFileSource& source) {
    THeifFile file(source, NeverCancelled());
    const THandle primary = file.Primary();
    const QSize size(heif_image_handle_get_ispe_width(primary.get()), heif_image_handle_get_ispe_height(primary.get()));
    if (size.isEmpty()) FailToShow(source.Path(), TLoadProblem::NotAPicture);
    return size;
}

QImage DecodeHeifPicture(const TFileSource& source, uint32_t itemId, const QSize& box, const TCancelFlag& cancelled) {
    THeifFile file(source, cancelled);
    const THandle item = file.Item(itemId);
    const TLoadProblem damaged = itemId == 0 ? TLoadProblem::DamagedPicture : TLoadProblem::DamagedThumbnail;
    const qint64 pixels =
        static_cast<qint64>(heif_image_handle_get_width(item.get())) * heif_image_handle_get_height(item.get());
    if (pixels > kMaxDecodedPixels) FailToShow(source.Path(), TLoadProblem::OutOfMemory);
    CheckDecodeBudget(source.Path(),
                      HeifDecodeBytes(pixels, heif_image_handle_get_luma_bits_per_pixel(item.get()) > 8));

    // The codec's planes (libheif gives them as 4:2:0, the coding of nearly every such picture),
    // turned into colours at the size shown.
    const std::unique_ptr<heif_decoding_options, TOptionsFree> options(heif_decoding_options_alloc());
    heif_image* decoded = nullptr;
    heif_error error = heif_decode_image(item.get(), &decoded, heif_colorspace_YCbCr, heif_chroma_420, options.get());
    std::unique_ptr<heif_image, TImageRelease> picture(decoded);
    bool planesMade = true;
    try {
        file.Check(error, damaged);
    } catch (const TCannotShow& failure) {
        if (failure.Problem() != damaged) throw;
        planesMade = false;  // libheif could not give them so: it makes the colours itself below
    }
    if (const std::optional<TYCbCrPlanes> planes =
            planesMade ? PlanesOf(picture.get(), item.get()) : std::optional<TYCbCrPlanes>()) {
        QImage image = RgbCoveringBox(*planes, box);
        if (image.isNull()) FailToShow(source.Path(), TLoadProblem::OutOfMemory);
        return image;
    }

    // Pictures coded in RGB, or in colours described another way: libheif makes the colours.
    picture.reset();
    options->convert_hdr_to_8bit = 1;
    const bool alpha = heif_image_handle_has_alpha_channel(item.get()) != 0;
    error = heif_decode_image(item.get(), &decoded, heif_colorspace_RGB,
                              alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get());
    picture.reset(decoded);
    file.Check(error, damaged);

    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(picture.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(picture.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(picture.get(), heif_channel_interleaved);
    if (!plane || width <= 0 || height <= 0) FailToShow(source.Path(), damaged);
    // Scaled from libheif's own rows, or copied from them when the picture is as small as shown.
    const QImage rows(plane, width, height, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QImage image = CoveringSize(rows.size(), box) == rows.size() ? rows.copy() : ScaledToCover(rows, box);
    if (image.isNull()) FailToShow(source.Path(), TLoadProblem::OutOfMemory);
    return image;
}

}  // namespace ivel
