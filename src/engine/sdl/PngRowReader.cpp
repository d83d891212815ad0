/*
 * Streams a PNG through libpng as RGBA8 rows. Open checks the signature, creates the libpng
 * structs and lets ReadHeader set up the conversions; ReadRows then carries on from nextRow_,
 * which only moves forward until the reader is closed. Errors inside libpng come back by longjmp
 * into the helper that called it, with their text in message_. A failed read closes the reader, so
 * Open must succeed again before more rows can be had.
 */
#include "engine/sdl/PngRowReader.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>

namespace engine {
namespace {

// libpng reports a damaged file by jumping back to the setjmp of the call in
// progress. The functions that set one hold nothing that needs destroying;
// the message goes to the reader's buffer.
void OnError(png_structp png, png_const_charp message) {
    if (auto* buffer = static_cast<char*>(png_get_error_ptr(png)))
        std::snprintf(buffer, PngRowReader::kMessageSize, "%s", message ? message : "unknown error");
    // libpng does not allow an error handler to return.
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Header and transforms to RGBA8. Returns 0, 1 when the file is damaged, 2
// when interlaced.
int ReadHeader(png_structp png, png_infop info, std::FILE* file, int* width, int* height) {
    if (setjmp(png_jmpbuf(png))) return 1;
    png_init_io(png, file);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return 2;
    const int colour = png_get_color_type(png, info), depth = png_get_bit_depth(png, info);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (depth == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Either way a fourth channel results: transparency stored apart becomes alpha, and a picture
    // with none gets 255 after each pixel's colour.
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    else if (!(colour & PNG_COLOR_MASK_ALPHA)) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Must follow the transforms, so that the row size checked below is that of the converted
    // rows.
    png_read_update_info(png, info);
    *width = static_cast<int>(png_get_image_width(png, info));
    *height = static_cast<int>(png_get_image_height(png, info));
    // Callers size their buffers at 4 bytes a pixel, so a row of 100 pixels must be exactly 400
    // bytes or reading would not fit them.
    return png_get_rowbytes(png, info) == static_cast<png_size_t>(*width) * 4 ? 0 : 1;
}

bool ReadRowsInto(png_structp png, std::uint8_t* rgba, int count, int width) {
    // Set again for every call: the jump point made in ReadHeader died when that function
    // returned.
    if (setjmp(png_jmpbuf(png))) return false;
    for (int r = 0; r < count; ++r) png_read_row(png, rgba + static_cast<std::size_t>(r) * width * 4, nullptr);
    return true;
}

}  // namespace

PngRowReader::~PngRowReader() { Close(); }

// Copes with a reader that is half open or already closed, as each handle is tested and then
// nulled. error_ is left alone, so Error() still explains a failure afterwards.
void PngRowReader::Close() {
    if (png_) {
        auto* png = static_cast<png_structp>(png_);
        auto* info = static_cast<png_infop>(info_);
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
    png_ = info_ = nullptr;
    if (file_) std::fclose(file_);
    file_ = nullptr;
    width_ = height_ = nextRow_ = 0;
}

bool PngRowReader::Open(const std::filesystem::path& path) {
    Close();
    error_.clear();
    name_ = "\"" + path.string() + "\"";
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) {
        error_ = "cannot open " + name_;
        return false;
    }
    png_byte signature[8] = {};
    if (std::fread(signature, 1, sizeof signature, file_) != sizeof signature || png_sig_cmp(signature, 0, 8)) {
        error_ = name_ + " is not a PNG file";
        Close();
        return false;
    }
    message_[0] = 0;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, message_, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        if (png) png_destroy_read_struct(&png, nullptr, nullptr);
        error_ = "out of memory reading " + name_;
        Close();
        return false;
    }
    png_ = png;
    info_ = info;
    // The signature was already consumed by the fread above; without this libpng would look for it
    // in the bytes that follow.
    png_set_sig_bytes(png, 8);
    switch (ReadHeader(png, info, file_, &width_, &height_)) {
        case 0:
            if (width_ > 0 && height_ > 0) return true;
            error_ = name_ + " holds no pixels";
            break;
        case 2:
            error_ = name_ + " is interlaced";
            break;
        default:
            error_ = name_ + " is damaged: " + message_;
    }
    Close();
    return false;
}

int PngRowReader::ReadRows(std::uint8_t* rgba, int count) {
    if (!png_) return -1;
    // Limits the request to the rows left: with 10 rows and nextRow_ at 8, asking for 4 reads 2.
    // At the end it reads 0, which is not an error.
    count = std::max(0, std::min(count, height_ - nextRow_));
    if (!ReadRowsInto(static_cast<png_structp>(png_), rgba, count, width_)) {
        error_ = name_ + " is damaged at row " + std::to_string(nextRow_) + ": " + message_;
        Close();
        return -1;
    }
    nextRow_ += count;
    return count;
}

}  // namespace engine
