// The least any JPEG metadata tool must do: open each file, read its segments from the start
// of the file up to the start of scan (or the end of the image), and close it. Nothing is
// parsed beyond the segment lengths. The benchmark times this as the floor the dump tool is
// measured against.
// Usage: read_floor FILE...   (prints the number of files and metadata bytes read)
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Read in pieces of this size, as the dump tool reads: most files' segments end within the first.
constexpr size_t kFirstRead = 16 * 1024;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kEndOfImage = 0xD9;

// Bytes [0, end) of the file in buffer, reading more whenever the walk needs them.
class FilePrefix {
public:
    FilePrefix(int descriptor, std::vector<uint8_t>& buffer) : descriptor_(descriptor), buffer_(buffer) {
        buffer_.clear();
    }

    // False when the file ends before position end.
    bool Reach(size_t end) {
        while (buffer_.size() < end) {
            const size_t have = buffer_.size();
            const size_t want = end - have > kFirstRead ? end - have : kFirstRead;
            buffer_.resize(have + want);
            const ssize_t got = ::read(descriptor_, buffer_.data() + have, want);
            buffer_.resize(have + (got > 0 ? static_cast<size_t>(got) : 0));
            if (got <= 0) return false;
        }
        return true;
    }

    uint8_t At(size_t position) const { return buffer_[position]; }
    size_t Size() const { return buffer_.size(); }

private:
    int descriptor_;
    std::vector<uint8_t>& buffer_;
};

// Walks the segments; returns how many bytes the walk needed.
size_t ReadSegments(int descriptor, std::vector<uint8_t>& buffer) {
    FilePrefix file(descriptor, buffer);
    if (!file.Reach(2) || file.At(0) != 0xFF || file.At(1) != 0xD8) return file.Size();
    size_t at = 2;
    for (;;) {
        while (file.Reach(at + 1) && file.At(at) == 0xFF) ++at;  // fill bytes
        if (!file.Reach(at + 3)) return file.Size();
        const uint8_t code = file.At(at);
        if (code == kEndOfImage) return at;
        const size_t length = static_cast<size_t>(file.At(at + 1)) * 256 + file.At(at + 2);
        if (length < 2 || !file.Reach(at + 1 + length)) return file.Size();
        at += 1 + length;
        if (code == kStartOfScan) return at;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<uint8_t> buffer;
    size_t files = 0;
    size_t bytes = 0;
    for (int i = 1; i < argc; ++i) {
        const int descriptor = ::open(argv[i], O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) continue;
        bytes += ReadSegments(descriptor, buffer);
        ::close(descriptor);
        ++files;
    }
    std::printf("%zu files, %zu metadata bytes\n", files, bytes);
    return 0;
}
