/*
 * Pushes values one way, from the bottle's graphics to its sprites, so an order or alpha set
 * directly on a sprite lasts only until the next Sync. Each sprite is optional, and without a
 * bottle nothing is touched.
 */
#include "gameplay/bottle/BottleRenderers.h"

#include "engine/core/WorldTransform.h"
#include "gameplay/bottle/Bottle.h"
#include "gameplay/bottle/BottleSettings.h"
#include "gameplay/bottle/BottleWavesSettings.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(BottleRenderers);

engine::Vec2 BottleRenderers::OutlineSpriteSize() const {
    return wiring.outline ? wiring.outline->SpriteSize() : engine::Vec2{};
}

// A 2 by 4 sprite under a world scale of 0.5 gives 1 by 2.
engine::Vec2 BottleRenderers::OutlineDrawnSize() const {
    if (!wiring.outline) return {};
    const engine::Vec2 scale = engine::WorldTransform::LossyScale(*wiring.outline->Owner());
    const engine::Vec2 size = wiring.outline->SpriteSize();
    return {size.x * scale.x, size.y * scale.y};
}

void BottleRenderers::Sync() {
    if (!wiring.bottle) return;
    const BottleGraphics& g = wiring.bottle->Graphics();
    if (auto* liquid = wiring.liquid) {
        auto& p = liquid->Properties();
        // Property name i takes slot i, so the graphics arrays need at least as many entries as
        // the name lists.
        for (std::size_t i = 0; i < BottleSettings::COLORS.size(); ++i) p.SetColor(BottleSettings::COLORS[i], g.colorSlots[i]);
        for (std::size_t i = 0; i < BottleSettings::COLORS_RANGE.size(); ++i)
            p.SetFloat(BottleSettings::COLORS_RANGE[i], g.colorsRange[i]);
        p.SetFloat(BottleSettings::FILL_AMOUNT, g.fillAmount);
        p.SetFloat(BottleSettings::SCALE_MULTIPLIER, g.scaleMultiplier);
        p.SetFloat(BottleSettings::ALPHA, g.alpha);
        p.SetVector(BottleWavesSettings::WAVE, g.wave);
        liquid->color = g.tint;
        liquid->sortingOrder = g.contentSortingOrder;
    }
    if (auto* outline = wiring.outline) {
        outline->SetAlpha(g.marginAlpha);
        outline->sortingOrder = g.marginSortingOrder;
    }
    if (auto* glass = wiring.glass) {
        glass->SetAlpha(g.marginAlpha);
        // A content order of 10 puts the glass at 9, behind the liquid.
        glass->sortingOrder = g.contentSortingOrder - 1;
    }
}

}  // namespace gameplay
