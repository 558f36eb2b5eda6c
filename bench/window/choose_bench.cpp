// Prints the time the window spends to choose a photo (its one read of the file: facts, the
// viewer's load sequence and the picture's size; the pictures, the file's own thumbnail
// among them, are decoded off the window's thread) beside the time of
// one full decode of the same file, and their ratio, for two photos made here:
// - a 24-megapixel camera JPEG (a gradient with noise, so that it compresses like a photo, with
//   the metadata segments of a real camera file in front of it), against libjpeg-turbo;
// - a 12-megapixel HEIC (4032 x 3024, the same kind of picture, encoded by libheif with a
//   thumbnail item and the camera file's EXIF), against libheif. Choosing it reads its boxes
//   and its EXIF; its thumbnail and the picture itself are decoded off the window's thread.
// Usage: choose_bench [--runs N] [--keep FILE] [--heic FILE] [SAMPLE.jpg]
//   --keep keeps the JPEG made; --heic takes that HEIC when it exists, else makes it there and
//   keeps it.
#include <libheif/heif.h>
#include <turbojpeg.h>
#include <time.h>

#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "viewer/core/viewer_document.h"
#include "viewer/loading/active_file.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kHeicWidth = 4032;
constexpr int kHeicHeight = 3024;
constexpr int kHeicThumbnailSide = 320;

double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string ReadAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The APPn and COM segments between the start of image and the first other marker.
std::string MetadataSegments(const std::string& jpeg) {
    size_t pos = 2;
    while (pos + 4 <= jpeg.size() && static_cast<uint8_t>(jpeg[pos]) == 0xFF) {
        const uint8_t marker = static_cast<uint8_t>(jpeg[pos + 1]);
        if (!((marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE)) break;
        pos += 2 + (static_cast<uint8_t>(jpeg[pos + 2]) << 8 | static_cast<uint8_t>(jpeg[pos + 3]));
    }
    return jpeg.substr(2, std::min(pos, jpeg.size()) - 2);
}

// The TIFF structure of the first APP1 "Exif" segment among the metadata segments.
std::string ExifTiff(const std::string& segments) {
    size_t pos = 0;
    while (pos + 4 <= segments.size()) {
        const size_t length = static_cast<uint8_t>(segments[pos + 2]) << 8 | static_cast<uint8_t>(segments[pos + 3]);
        if (static_cast<uint8_t>(segments[pos + 1]) == 0xE1 &&
            segments.compare(pos + 4, 6, std::string("Exif\0\0", 6)) == 0)
            return segments.substr(pos + 10, length - 8);
        pos += 2 + length;
    }
    return {};
}

// A photo-like picture of width x height, three bytes a pixel, rows stride bytes apart.
void PaintPhoto(unsigned char* pixels, int width, int height, size_t stride) {
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 6.0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* p = pixels + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 3;
            const double base[3] = {40.0 + 160.0 * x / width, 60.0 + 120.0 * y / height,
                                    200.0 - 120.0 * (x + y) / (width + height)};
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<unsigned char>(std::clamp(base[c] + noise(random), 0.0, 255.0));
        }
    }
}

std::string CompressedPhoto() {
    std::vector<unsigned char> pixels(static_cast<size_t>(kWidth) * kHeight * 3);
    PaintPhoto(pixels.data(), kWidth, kHeight, static_cast<size_t>(kWidth) * 3);
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(handle, pixels.data(), kWidth, 0, kHeight, TJPF_RGB, &jpeg, &size, TJSAMP_420, 90, 0);
    std::string bytes(reinterpret_cast<char*>(jpeg), size);
    tjFree(jpeg);
    tjDestroy(handle);
    return bytes;
}

// The HEIC a phone writes, as far as choosing it goes: a 12-megapixel HEVC picture, a thumbnail
// item and an Exif item. False when libheif could not make it.
bool WriteHeic(const std::string& path, const std::string& exifTiff) {
    heif_image* image = nullptr;
    if (heif_image_create(kHeicWidth, kHeicHeight, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image).code !=
        heif_error_Ok)
        return false;
    heif_image_add_plane(image, heif_channel_interleaved, kHeicWidth, kHeicHeight, 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    PaintPhoto(plane, kHeicWidth, kHeicHeight, static_cast<size_t>(stride));
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image_handle* handle = nullptr;
    heif_image_handle* thumbnail = nullptr;
    bool written = heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok;
    if (written) {
        heif_encoder_set_lossy_quality(encoder, 85);
        written =
            heif_context_encode_image(context, image, encoder, nullptr, &handle).code == heif_error_Ok &&
            heif_context_encode_thumbnail(context, image, handle, encoder, nullptr, kHeicThumbnailSide, &thumbnail)
                    .code == heif_error_Ok &&
            heif_context_add_exif_metadata(context, handle, exifTiff.data(), static_cast<int>(exifTiff.size())).code ==
                heif_error_Ok &&
            heif_context_write_to_file(context, path.c_str()).code == heif_error_Ok;
    }
    if (thumbnail) heif_image_handle_release(thumbnail);
    if (handle) heif_image_handle_release(handle);
    if (encoder) heif_encoder_release(encoder);
    heif_context_free(context);
    heif_image_release(image);
    return written;
}

// One full decode of the primary picture as a program that shows HEIC files does it.
bool DecodeHeic(const std::string& path) {
    heif_context* context = heif_context_alloc();
    heif_image_handle* handle = nullptr;
    heif_image* image = nullptr;
    const bool decoded =
        heif_context_read_from_file(context, path.c_str(), nullptr).code == heif_error_Ok &&
        heif_context_get_primary_image_handle(context, &handle).code == heif_error_Ok &&
        heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code ==
            heif_error_Ok;
    if (image) heif_image_release(image);
    if (handle) heif_image_handle_release(handle);
    heif_context_free(context);
    return decoded;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Times choosing the file at path runs times; prints what was chosen the first time.
double MedianChoose(const std::string& path, int runs) {
    const QString name = QString::fromStdString(path);
    ivel::ViewerDocument document;
    std::vector<double> choose;
    for (int run = 0; run < runs; ++run) {
        const double start = CpuMilliseconds();
        ivel::TActiveFile file(name, document);
        choose.push_back(CpuMilliseconds() - start);
        if (run == 0) {
            // The own thumbnail is decoded by a job, off the window's thread: here, untimed.
            const QImage thumbnail = file.Pictures().Choice().Source(ivel::TPictureRole::Thumbnail)
                                         ? file.Pictures().Picture(ivel::TPictureRole::Thumbnail, QSize())
                                         : QImage();
            std::printf("picture %d x %d, %lld bytes, own thumbnail %d x %d, %d EXIF lines\n", file.Width(),
                        file.Height(), static_cast<long long>(QFile(name).size()), thumbnail.width(),
                        thumbnail.height(), document.EXIFLines.Count());
        }
    }
    return Median(choose);
}

void PrintRatio(double chooseMs, int runs, double decodeMs, size_t decodes, const char* target) {
    std::printf("choose (one read):         %8.2f ms processor time (median of %d)\n", chooseMs, runs);
    std::printf("one full decode:           %8.2f ms processor time (median of %zu)\n", decodeMs, decodes);
    std::printf("ratio:                     %8.3f (target at most %s)\n", chooseMs / decodeMs, target);
}

int ChooseHeic(const std::string& keptPath, const std::string& metadata, int runs) {
    const std::string path = keptPath.empty() ? "/tmp/ivel-choose-bench.heic" : keptPath;
    if (keptPath.empty() || !QFile::exists(QString::fromStdString(path))) {
        std::printf("making a %d x %d HEIC (libheif's HEVC encoder) ...\n", kHeicWidth, kHeicHeight);
        std::fflush(stdout);
        if (!WriteHeic(path, ExifTiff(metadata))) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("\n12-megapixel HEIC %s\n", path.c_str());
    const double chooseMs = MedianChoose(path, runs);
    std::vector<double> decode;
    for (int run = 0; run < std::max(3, runs / 5); ++run) {
        const double start = CpuMilliseconds();
        if (!DecodeHeic(path)) {
            std::fprintf(stderr, "libheif could not decode %s\n", path.c_str());
            return 1;
        }
        decode.push_back(CpuMilliseconds() - start);
    }
    PrintRatio(chooseMs, runs, Median(decode), decode.size(), "0.1");
    if (keptPath.empty()) QFile::remove(QString::fromStdString(path));
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 15;
    std::string sample = std::string(IVEL_SAMPLES_DIR) + "/exif-org/canon-ixus.jpg";
    std::string keep;
    std::string heic;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--keep" && i + 1 < argc)
            keep = argv[++i];
        else if (arg == "--heic" && i + 1 < argc)
            heic = argv[++i];
        else
            sample = arg;
    }
    const std::string metadata = MetadataSegments(ReadAll(sample));
    std::string photo = CompressedPhoto();
    if (photo.size() < 4 || metadata.empty()) {
        std::fprintf(stderr, "could not make the picture (sample %s)\n", sample.c_str());
        return 1;
    }
    // The camera's segments replace the encoder's own header segment.
    photo = photo.substr(0, 2) + metadata + photo.substr(2 + MetadataSegments(photo).size());
    const std::string path = keep.empty() ? "/tmp/ivel-choose-bench.jpg" : keep;
    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(photo.data(), static_cast<qint64>(photo.size())) != static_cast<qint64>(photo.size())) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            return 1;
        }
    }

    std::printf("24-megapixel JPEG %s\n", path.c_str());
    const double chooseMs = MedianChoose(path, runs);
    std::vector<double> decode;
    std::vector<unsigned char> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
    for (int run = 0; run < std::max(3, runs / 5); ++run) {
        const double start = CpuMilliseconds();
        const std::string bytes = ReadAll(path);
        tjhandle handle = tjInitDecompress();
        tjDecompress2(handle, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), rgb.data(), kWidth, 0,
                      kHeight, TJPF_RGB, 0);
        tjDestroy(handle);
        decode.push_back(CpuMilliseconds() - start);
    }
    PrintRatio(chooseMs, runs, Median(decode), decode.size(), "0.3");
    if (keep.empty()) QFile::remove(QString::fromStdString(path));
    return ChooseHeic(heic, metadata, runs);
}
