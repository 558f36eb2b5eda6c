// Prints the time the window spends to choose a 24-megapixel camera JPEG (its one read of the
// file: facts, the viewer's load sequence, EXIF thumbnail and picture header) beside the time
// of one full libjpeg-turbo decode of the same file, and their ratio.
// The picture is made here: a gradient with noise, so that it compresses like a photo, with
// the metadata segments of a real camera file in front of it.
// Usage: choose_bench [--runs N] [--keep FILE] [SAMPLE.jpg]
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

std::string CompressedPhoto() {
    std::vector<unsigned char> pixels(static_cast<size_t>(kWidth) * kHeight * 3);
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 6.0);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            unsigned char* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 3];
            const double base[3] = {40.0 + 160.0 * x / kWidth, 60.0 + 120.0 * y / kHeight,
                                    200.0 - 120.0 * (x + y) / (kWidth + kHeight)};
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<unsigned char>(std::clamp(base[c] + noise(random), 0.0, 255.0));
        }
    }
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(handle, pixels.data(), kWidth, 0, kHeight, TJPF_RGB, &jpeg, &size, TJSAMP_420, 90, 0);
    std::string bytes(reinterpret_cast<char*>(jpeg), size);
    tjFree(jpeg);
    tjDestroy(handle);
    return bytes;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 15;
    std::string sample = std::string(IVEL_SAMPLES_DIR) + "/exif-org/canon-ixus.jpg";
    std::string keep;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--keep" && i + 1 < argc)
            keep = argv[++i];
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

    const QString name = QString::fromStdString(path);
    ivel::ViewerDocument document;
    std::vector<double> choose;
    for (int run = 0; run < runs; ++run) {
        const double start = CpuMilliseconds();
        ivel::TActiveFile file(name, document);
        choose.push_back(CpuMilliseconds() - start);
        if (run == 0)
            std::printf("picture %d x %d, %zu bytes, EXIF thumbnail %d x %d, %d EXIF lines\n", file.Width(),
                        file.Height(), photo.size(), file.OwnThumbnail().width(), file.OwnThumbnail().height(),
                        document.EXIFLines.Count());
    }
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
    const double chooseMs = Median(choose);
    const double decodeMs = Median(decode);
    std::printf("choose (one read):         %8.2f ms processor time (median of %d)\n", chooseMs, runs);
    std::printf("one full decode:           %8.2f ms processor time (median of %zu)\n", decodeMs, decode.size());
    std::printf("ratio:                     %8.3f (target at most 0.3)\n", chooseMs / decodeMs);
    if (keep.empty()) QFile::remove(name);
    return 0;
}
