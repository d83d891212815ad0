#pragma once
// Writes RGBA pixels (RuntimeSprites.h, rows top first) as PNG files without a
// window. The file appears whole or not at all: it is written beside the
// target under a temporary name and renamed over it.

#include <filesystem>
#include <string>

#include "engine/render/RuntimeSprites.h"

namespace engine {

class ImageEncoder {
public:
    // False with `error` naming the file when the image is empty or the file
    // cannot be written.
    static bool WritePngFile(const std::filesystem::path& path, const DecodedImage& image, std::string* error = nullptr);
};

}  // namespace engine
