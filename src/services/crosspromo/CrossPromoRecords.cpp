/*
 * Supplies the cache folder and the ids that name the files in it; ids made by NewGuid have the
 * form IsGuid accepts.
 */
#include "services/crosspromo/CrossPromoRecords.h"

#include <cctype>
#include <random>

#include "engine/io/Paths.h"

namespace services {

std::filesystem::path CrossPromoCachedFile::Folder() { return engine::Paths::DataFolder() / kFolderName; }

bool IsGuid(const std::string& text) {
    // 32 digits and 4 dashes make 36 characters; upper-case and lower-case digits both pass.
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

std::string NewGuid() {
    static std::random_device device;
    static std::mt19937_64 generator(device());
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i) {
        // `i` counts digits, not characters: dashes before digits 8, 12, 16 and 20 land at text
        // positions 8, 13, 18 and 23.
        if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
        int digit = static_cast<int>(generator() & 15);
        if (i == 12) digit = 4;                   // version 4: random
        // Keeps the two low bits, so the digit is 8, 9, a or b: 14 & 3 is 2, giving 10, "a".
        if (i == 16) digit = 8 | (digit & 3);     // the variant bits
        out += hex[digit];
    }
    return out;
}

}  // namespace services
