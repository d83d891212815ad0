#pragma once
// The bytes libFuzzer hands a target, read front to back: a few choice bytes,
// then the rest as text. Reading past the end gives zeros and empty text, so
// every input is a valid case.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // A choice among `count` (> 0) alternatives.
    std::size_t Pick(std::size_t count) { return Byte() % count; }
    std::string Rest() {
        std::string out(reinterpret_cast<const char*>(data_) + pos_, size_ - pos_);
        pos_ = size_;
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A broken promise of the code under test: reported like a crash.
[[noreturn]] void Fail(std::string_view what);

}  // namespace fuzz
