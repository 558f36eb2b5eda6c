#pragma once
// The data block a reader reads through: an immutable byte string that the file-level reader,
// its EXIF reader and a maker-note walk share instead of each holding a copy of the segment.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace ivel {

class TDataBlock {
public:
    TDataBlock() = default;
    // Takes the bytes over; copies of the block share them. Implicit, as the block stands
    // where a byte string stood before.
    TDataBlock(std::string bytes)
        : owner_(std::make_shared<const std::string>(std::move(bytes))), bytes_(owner_.get()) {}
    TDataBlock& operator=(std::string bytes) { return *this = TDataBlock(std::move(bytes)); }
    TDataBlock(const TDataBlock&) = default;
    TDataBlock& operator=(const TDataBlock&) = default;
    // A block moved from is empty, not a view of bytes it no longer keeps alive.
    TDataBlock(TDataBlock&& other) noexcept
        : owner_(std::move(other.owner_)), bytes_(std::exchange(other.bytes_, &NoBytes())) {}
    TDataBlock& operator=(TDataBlock&& other) noexcept {
        owner_ = std::move(other.owner_);
        bytes_ = std::exchange(other.bytes_, &NoBytes());
        return *this;
    }
    ~TDataBlock() = default;

    // A block over bytes its caller keeps: they must stay alive and unchanged as long as the
    // block or any copy of it is in use. For the segment the file-level reader holds anyway
    // (cleared with the blocks at each load) and for a walk's scope.
    static TDataBlock Viewing(const std::string& bytes) {
        TDataBlock block;
        block.bytes_ = &bytes;
        return block;
    }

    const std::string& str() const { return *bytes_; }
    operator const std::string&() const { return *bytes_; }

    size_t size() const { return bytes_->size(); }
    bool empty() const { return bytes_->empty(); }
    char operator[](size_t at) const { return (*bytes_)[at]; }
    const char* data() const { return bytes_->data(); }
    std::string substr(size_t pos = 0, size_t count = std::string::npos) const { return bytes_->substr(pos, count); }
    int compare(size_t pos, size_t count, const std::string& other) const { return bytes_->compare(pos, count, other); }
    void clear() { *this = TDataBlock(); }

    friend bool operator==(const TDataBlock& a, const TDataBlock& b) { return a.str() == b.str(); }
    friend bool operator==(const TDataBlock& a, const std::string& b) { return a.str() == b; }

private:
    static const std::string& NoBytes() {
        static const std::string none;
        return none;
    }

    std::shared_ptr<const std::string> owner_;  // null for a block viewing bytes kept elsewhere
    const std::string* bytes_ = &NoBytes();
};

}  // namespace ivel
