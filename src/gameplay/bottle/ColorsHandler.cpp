/*
 * Turns the palette's JSON into colours and maps a colour back to its level number. Fields hands
 * the raw JSON member to the visitor. OnLoaded then checks that JSON and fills the palette through
 * ReadColor, recording problems without giving up on the remaining entries. GetColorIndex searches
 * the resulting palette with a tolerance, so it depends on OnLoaded or SetAvailableColors having
 * run first.
 */
#include "gameplay/bottle/ColorsHandler.h"

#include <stdexcept>

#include "framework/extensions/ColorExtensions.h"
#include "engine/core/JsonKind.h"
#include "framework/runtime/Log.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(ColorsHandler);

bool ColorsHandler::IsSameColor(const engine::Color& a, const engine::Color& b) {
    return framework::ColorExtensions::IsIdentical(a, b, kColorTolerance);
}

int ColorsHandler::GetColorIndex(const std::vector<engine::Color>& palette, const engine::Color& color) {
    // The first match wins: if entries 2 and 5 lie within the tolerance of each other, a colour
    // equal to entry 5 gives 3, not 6.
    for (std::size_t i = 0; i < palette.size(); ++i)
        if (IsSameColor(palette[i], color)) return static_cast<int>(i) + 1;
    return 0;
}

int ColorsHandler::GetColorIndex(const engine::Color& color) const {
    return GetColorIndex(availableColors_, color);
}

void ColorsHandler::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_availableColors", colorsData_);
}

namespace {
engine::Color ReadColor(const nlohmann::ordered_json& entry) {
    if (entry.is_string()) return framework::ColorExtensions::HexStringToColor(entry.get<std::string>());
    // The size is checked before any indexing. An element that is not a number makes get<float>()
    // throw, which OnLoaded handles like the throw below.
    if (entry.is_array() && (entry.size() == 3 || entry.size() == 4)) {
        engine::Color c;
        c.r = entry[0].get<float>();
        c.g = entry[1].get<float>();
        c.b = entry[2].get<float>();
        c.a = entry.size() == 4 ? entry[3].get<float>() : 1.f;
        return c;
    }
    throw std::invalid_argument("expected \"#RRGGBB\" or [r, g, b, a]");
}
}  // namespace

void ColorsHandler::OnLoaded() {
    // With no data the palette and the errors stay as they are, so colours given through
    // SetAvailableColors survive.
    if (colorsData_.is_null()) return;
    availableColors_.clear();
    loadErrors_.clear();
    auto fail = [this](std::string field, std::string problem) {
        // Copied into the list first, because the next line moves both strings away.
        loadErrors_.push_back(Name() + ": " + field + ": " + problem);
        ReportLoadError(std::move(field), std::move(problem));
    };
    if (!colorsData_.is_array()) return fail("_availableColors", "expected an array of colours, got " + engine::JsonKind(colorsData_));
    // Without colours no level can be shown; with fewer than the level set's
    // colour numbers, the levels that use the others cannot.
    if (colorsData_.size() < kLevelColors)
        fail("_availableColors", "the level set uses " + std::to_string(kLevelColors) + " colours, the palette has " +
                                     std::to_string(colorsData_.size()));
    for (std::size_t i = 0; i < colorsData_.size(); ++i) {
        try {
            availableColors_.push_back(ReadColor(colorsData_[i]));
        } catch (const std::exception& e) {
            fail("_availableColors[" + std::to_string(i) + "]", e.what());
            // ReadColor throws before push_back adds anything, so this adds exactly one entry for
            // the failed index. If entry 4 fails, entry 5 is still number 6.
            availableColors_.push_back(engine::Color{0.f, 0.f, 0.f, 1.f});
        }
    }
}

}  // namespace gameplay
