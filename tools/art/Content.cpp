// The downloadable content's catalogue. Every skin ("Bottles/<n>[1]" its
// outline, "[2]" its body) and every background ("Backgrounds/<n>[1]" the
// board's picture, "[2]" the home screen's) ships with the game as built-in
// sprites, so the running game shows them without a content server.
// Background 2's pictures are also copied into OUTPUT/remote, the folder a
// content server serves: the loader's remote path is tested and measured on
// them.

#include "Art.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace art {


bool WriteContent(const std::string& outFolder, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path out = outFolder, sprites = out / "sprites", remote = out / "remote";
    std::error_code ec;
    fs::create_directories(remote, ec);
    if (ec) {
        error = "cannot create " + remote.string();
        return false;
    }
    struct Local { std::string address; std::string sprite; };
    std::vector<Local> locals = {{"Bottles/1[1]", "bottle_outline"}, {"Bottles/1[2]", "bottle_glass"}};
    for (int n = 2; n <= kSkinCount; ++n) {
        const std::string skin = "skin" + std::to_string(n);
        locals.push_back({"Bottles/" + std::to_string(n) + "[1]", skin + "_outline"});
        locals.push_back({"Bottles/" + std::to_string(n) + "[2]", skin + "_body"});
    }
    const auto backgrounds = BackgroundSprites();
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        const std::string address = "Backgrounds/" + std::to_string(i + 1);
        locals.push_back({address + "[1]", backgrounds[i].first});
        locals.push_back({address + "[2]", backgrounds[i].second});
    }
    const char* remotes[] = {"bg_night", "bg_dusk"};
    std::ostringstream o;
    o << "{\n  \"entries\": [\n";
    for (std::size_t i = 0; i < locals.size(); ++i)
        o << "    {\"address\": \"" << locals[i].address << "\", \"sprite\": \"" << locals[i].sprite << "\"}"
          << (i + 1 < locals.size() ? ",\n" : "\n");
    o << "  ]\n}\n";
    for (const char* sprite : remotes) {
        const fs::path from = sprites / (std::string(sprite) + ".png");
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
    }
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
