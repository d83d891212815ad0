/*
 * Reads a JSON table of sprites into a catalogue and returns the problems it met, one message
 * each. Load takes the whole file as text and passes it to Read, which checks the document's
 * shape, then the shared pixels per unit, then each sprite. An unusable document ends the read,
 * while a bad sprite loses only its own entry.
 */
#include "engine/render/SpriteTable.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonKind.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// `count` non-negative numbers into `out`; false when `j` is not that.
bool Numbers(const Json& j, std::size_t count, float* out) {
    if (!j.is_array() || j.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
        // The negated comparison also refuses NaN, and the second test refuses numbers too large
        // for a float. `out` may be partly filled on failure, so callers use it only after true.
        if (!(out[i] >= 0.f) || !std::isfinite(out[i])) return false;
    }
    return true;
}

// Describes a wrong value for a message: arrays of up to 4 items are quoted, longer ones only
// counted, to keep the line short.
std::string Got(const Json& j) {
    if (j.is_array() && j.size() <= 4) return j.dump();
    if (j.is_array()) return "an array of " + std::to_string(j.size()) + (j.size() == 1 ? " value" : " values");
    return JsonKind(j);
}

}  // namespace

std::vector<std::string> SpriteTable::Load(const std::filesystem::path& file, SpriteCatalog& catalog) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {file.string() + ": sprite table not found"};
    std::ostringstream text;
    text << in.rdbuf();
    return Read(text.str(), file.string(), catalog);
}

std::vector<std::string> SpriteTable::Read(std::string_view text, const std::string& file, SpriteCatalog& catalog) {
    std::vector<std::string> errors;
    // The last two arguments mean no callback and no exceptions; a syntax error comes back as a
    // discarded value, tested next.
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return {file + ": malformed JSON"};
    if (!doc.is_object()) return {file + ": expected an object, got " + JsonKind(doc)};

    float ppu = 100.f;
    if (auto it = doc.find("pixelsPerUnit"); it != doc.end()) {
        // Sign is tested as a double and range as a float, so 1e39 is reported as out of range and
        // not as non-positive. After either error ppu stays 100 and the sprites are still read.
        if (!it->is_number() || !(it->get<double>() > 0))
            errors.push_back(file + ": field 'pixelsPerUnit': expected a positive number, got " +
                             (it->is_number() ? it->dump() : JsonKind(*it)));
        else if (!std::isfinite(it->get<float>()))
            errors.push_back(file + ": field 'pixelsPerUnit': " + it->dump() + " is out of range");
        else
            ppu = it->get<float>();
    }
    const auto sprites = doc.find("sprites");
    if (sprites == doc.end()) {
        errors.push_back(file + ": field 'sprites' is missing");
        return errors;
    }
    if (!sprites->is_object()) {
        errors.push_back(file + ": field 'sprites': expected an object of sprite name to entry, got " +
                         JsonKind(*sprites));
        return errors;
    }
    for (const auto& [name, entry] : sprites->items()) {
        const std::string where = file + ": sprite '" + name + "'";
        if (!entry.is_object()) {
            errors.push_back(where + ": expected an object, got " + JsonKind(entry));
            continue;
        }
        SpriteInfo info;
        info.pixelsPerUnit = ppu;
        float size[2] = {0.f, 0.f};
        const auto s = entry.find("size");
        // The size is required, but zeros pass: [0, 0] is accepted.
        if (s == entry.end() || !Numbers(*s, 2, size)) {
            errors.push_back(where + " field 'size': expected [width, height] in pixels, got " +
                             (s == entry.end() ? std::string("nothing") : Got(*s)));
            continue;
        }
        info.width = size[0];
        info.height = size[1];
        // The border is optional and stays zero when absent. A malformed one drops the whole
        // sprite, even with a good size, because registering comes last.
        if (auto b = entry.find("border"); b != entry.end()) {
            float border[4];
            if (!Numbers(*b, 4, border)) {
                errors.push_back(where + " field 'border': expected [left, bottom, right, top] in pixels, got " +
                                 b->dump());
                continue;
            }
            info.border = {border[0], border[1], border[2], border[3]};
        }
        // Takes effect at once, so sprites accepted before a later error remain in the catalogue.
        catalog.Register(name, info);
    }
    return errors;
}

}  // namespace engine
