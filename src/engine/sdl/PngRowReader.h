#pragma once
// Reads a PNG file a few rows at a time as RGBA pixels (8 bits a channel,
// whatever the file holds: palette, grey, 16-bit, with or without alpha), so
// a large picture can be handed to the renderer in strips instead of whole:
// the decoded picture then never sits in memory beside its texture.
//
// Interlaced files cannot be read by rows; Open refuses them, as it does
// anything that is not a PNG, and the caller decodes those whole.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

class PngRowReader {
public:
    PngRowReader() = default;
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;
    ~PngRowReader();

    // False with Error() set when the file cannot be read by rows.
    bool Open(const std::filesystem::path& path);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The next `count` rows (fewer at the end) into `rgba`, Width() * 4
    // bytes a row; how many were read, or -1 with Error() set when the file
    // turns out damaged.
    int ReadRows(std::uint8_t* rgba, int count);
    const std::string& Error() const { return error_; }

    static constexpr int kMessageSize = 200;

private:
    void Close();

    std::FILE* file_ = nullptr;
    void* png_ = nullptr;   // png_structp
    void* info_ = nullptr;  // png_infop
    int width_ = 0, height_ = 0, nextRow_ = 0;
    std::string name_;  // the file, quoted, for errors
    std::string error_;
    char message_[kMessageSize] = {};  // libpng's last error
};

}  // namespace engine
