#pragma once
// Decodes PNG and JPEG pictures into RGBA pixels (RuntimeSprites.h) without a
// window: safe on any thread, so run-time sprites are decoded off the main
// thread and only handed over when done.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/RuntimeSprites.h"

namespace engine {

class ImageDecoder {
public:
    // An empty image with `error` set when the bytes are not a picture.
    static DecodedImage DecodeBytes(std::string_view bytes, std::string* error = nullptr);
    static DecodedImage DecodeFile(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace engine
