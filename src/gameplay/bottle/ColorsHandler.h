#pragma once
// The liquid palette, one for the game. Palette entry i is level colour
// number i + 1 (0 is an empty slot, -1 a hidden layer).
//
// Data: "_availableColors" is an array whose entries are "#RRGGBB" /
// "#RRGGBBAA" texts or [r, g, b, a] arrays of 0..1 floats (alpha optional).
// An unreadable entry is reported by name and index and becomes opaque black,
// so the numbers of the entries after it do not shift. Problems are load
// errors of the asset (LoadErrors() keeps them too).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"

namespace gameplay {

class ColorsHandler : public engine::Asset {
    VIALMIX_TYPE(ColorsHandler, engine::Asset)
public:
    // Two liquid colours are one colour when every channel differs by less than this.
    static constexpr float kColorTolerance = 0.01f;
    // Colour numbers of the level set run from 1 to 12 (the level validator's
    // last colour index), so a loaded palette needs that many entries.
    static constexpr std::size_t kLevelColors = 12;

    const std::vector<engine::Color>& AvailableColors() const { return availableColors_; }
    void SetAvailableColors(std::vector<engine::Color> colors) { availableColors_ = std::move(colors); }

    // Level colour number of `color`: the first palette entry that is the same
    // colour (within the tolerance) gives its index + 1; none gives 0.
    int GetColorIndex(const engine::Color& color) const;
    static int GetColorIndex(const std::vector<engine::Color>& palette, const engine::Color& color);
    static bool IsSameColor(const engine::Color& a, const engine::Color& b);

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    // Problems found reading the data, one text each (also logged).
    const std::vector<std::string>& LoadErrors() const { return loadErrors_; }

private:
    nlohmann::ordered_json colorsData_;
    std::vector<engine::Color> availableColors_;
    std::vector<std::string> loadErrors_;
};

}  // namespace gameplay
