// The downloadable content's catalogue. Background 1 ships with the game (its
// pictures are built-in sprites); background 2 is remote: its pictures are
// copied into OUTPUT/remote, the folder a content server serves, and the
// catalogue records each file's size and SHA-256 so the game accepts only
// those exact bytes.

#include "Art.h"

#include <openssl/sha.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace art {

namespace {
std::string Sha256Hex(const std::string& bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char b : digest) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}
}  // namespace

bool WriteContent(const std::string& outFolder, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path out = outFolder, sprites = out / "sprites", remote = out / "remote";
    std::error_code ec;
    fs::create_directories(remote, ec);
    if (ec) {
        error = "cannot create " + remote.string();
        return false;
    }
    struct Local { const char* address; const char* sprite; };
    struct Remote { const char* address; const char* sprite; };
    const Local locals[] = {{"Backgrounds/1[1]", "bg_ocean"}, {"Backgrounds/1[2]", "bg_mint"}};
    const Remote remotes[] = {{"Backgrounds/2[1]", "bg_night"}, {"Backgrounds/2[2]", "bg_dusk"}};
    std::ostringstream o;
    o << "{\n  \"entries\": [\n";
    for (const Local& l : locals)
        o << "    {\"address\": \"" << l.address << "\", \"sprite\": \"" << l.sprite << "\"},\n";
    bool first = true;
    for (const Remote& r : remotes) {
        const fs::path from = sprites / (std::string(r.sprite) + ".png");
        std::ifstream in(from, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            error = "cannot read " + from.string();
            return false;
        }
        const fs::path to = remote / from.filename();
        std::ofstream copy(to, std::ios::binary | std::ios::trunc);
        copy.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!copy) {
            error = "cannot write " + to.string();
            return false;
        }
        o << (first ? "" : ",\n") << "    {\"address\": \"" << r.address << "\", \"file\": \"" << from.filename().string()
          << "\", \"size\": " << bytes.size() << ", \"sha256\": \"" << Sha256Hex(bytes) << "\"}";
        first = false;
    }
    o << "\n  ]\n}\n";
    const fs::path catalogue = out / "addressables.json";
    std::ofstream file(catalogue, std::ios::binary | std::ios::trunc);
    const std::string text = o.str();
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file) {
        error = "cannot write " + catalogue.string();
        return false;
    }
    return true;
}

}  // namespace art
