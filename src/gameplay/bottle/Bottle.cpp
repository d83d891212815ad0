/*
 * Keeps a bottle's layers as colour numbers and derives from them the colours, counters and
 * graphics values that get drawn. Initialize parses a level entry into layers, SetLayers turns
 * them into colours through ColorOf, and NumberOf goes the other way, from a colour to its number.
 * Drawing is a separate step: values gather in the graphics struct and PushGraphicsToRenderers
 * copies them to the sprites. Awake has to run before Initialize, because Initialize records the
 * sorting order that Awake read from the sprite.
 */
#include "gameplay/bottle/Bottle.h"

#include <algorithm>

#include "framework/runtime/Log.h"
#include "gameplay/bottle/BottleFill.h"
#include "gameplay/bottle/BottleSettings.h"
#include "gameplay/bottle/ColorHide.h"
#include "gameplay/bottle/ColorsHandler.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(Bottle);

namespace {
// Colours met outside the palette are numbered from here, well clear of the
// palette's numbers, so the rules treat each as a colour of its own.
constexpr int kForeignColorBase = 1000;
// Shared by every bottle, so a foreign colour keeps its number when it is poured
// from one bottle into another (main thread only).
std::vector<engine::Color>& ForeignColors() {
    static std::vector<engine::Color> colors;
    return colors;
}
}  // namespace

// Without this seed the first push would overwrite the sprites' scene sorting orders with the
// struct's default of 0.
void Bottle::Awake() {
    if (bottleRenderer) data_.graphics.contentSortingOrder = bottleRenderer->sortingOrder;
    if (bottleMarginRenderer) data_.graphics.marginSortingOrder = bottleMarginRenderer->sortingOrder;
}

// A sorting order or liquid tint set directly on a renderer is lost at the next push. On the
// outline only the tint's alpha is replaced, so its RGB stays as the renderer has it.
void Bottle::PushGraphicsToRenderers() {
    const BottleGraphics& g = data_.graphics;
    if (bottleRenderer) {
        auto& p = bottleRenderer->Properties();
        for (int i = 0; i < kMaxColorsInBottle; ++i) p.SetColor(BottleSettings::COLORS[i], g.colorSlots[i]);
        p.SetFloat(BottleSettings::FILL_AMOUNT, g.fillAmount);
        p.SetFloat(BottleSettings::ALPHA, g.alpha);
        p.SetFloat(BottleSettings::SCALE_MULTIPLIER, g.scaleMultiplier);
        bottleRenderer->sortingOrder = g.contentSortingOrder;
        bottleRenderer->color = g.tint;
    }
    if (bottleMarginRenderer) {
        bottleMarginRenderer->sortingOrder = g.marginSortingOrder;
        bottleMarginRenderer->color.a = g.marginAlpha;
    }
}

void Bottle::Initialize(const LevelModel& levelModel, const std::vector<engine::Color>& colors, int currentBottle,
                        bool isFilled) {
    // The palette goes in first because SetLayers below resolves colour numbers through it.
    data_.palette = colors;
    BottleLayers layers;
    const bool inLevel = currentBottle >= 0 && currentBottle < static_cast<int>(levelModel.Bottles.size());
    if (isFilled && inLevel) {
        const auto& entries = levelModel.Bottles[currentBottle].Colors;
        std::string error;
        if (auto parsed = BottleFromLevelEntries(entries, &error)) {
            layers = *parsed;
            // Hidden layers: ColorHide keeps their colours under the entry index.
            for (int k = 0; k < kMaxColorsInBottle; ++k)
                if (entries[k] == kHiddenColor && data_.colorHide)
                    data_.colorHide->HideColor(levelModel, colors, currentBottle, k);
        } else {
            framework::Log::Error("Bottle " + std::to_string(currentBottle) + " of the level is unreadable (" +
                                  error + "); it is set up empty.");
        }
    }
    data_.defaultSpriteOrder = data_.graphics.contentSortingOrder;
    SetLayers(layers);
    const int count = NumberOfColorsInBottle();
    data_.currentColorsInBottle = count;
    if (data_.bottleFill) data_.bottleFill->SetCurrentColorsInBottle(count);
    data_.isFilled = IsBottleFilled();
    // Three layers with the default table give fillAmounts[3], which is 0.75.
    data_.graphics.fillAmount = FillAmountFor(count);
}

// Refreshes the colour copies but leaves the material's colorSlots alone; PushColorSlot copies a
// slot across, so the layers can change ahead of the picture.
void Bottle::SetLayers(const BottleLayers& layers) {
    data_.layers = layers;
    for (int i = 0; i < kMaxColorsInBottle; ++i) data_.colors[i] = ColorOf(layers.shown[i]);
}

// The qualified call is needed, since the member IsFilled() would hide the free function. That
// member returns a stored flag, while this result is worked out from the layers on each call.
bool Bottle::IsBottleFilled() const { return !data_.isTransferring && gameplay::IsFilled(data_.layers); }

// An empty bottle at rest passes IsBottleFilled, so the count check is what rules it out here.
bool Bottle::IsBottleFull() const { return IsBottleFilled() && NumberOfColorsInBottle() == kMaxColorsInBottle; }

void Bottle::SetToMaxFillAmount() {
    if (!data_.fillAmounts.empty()) data_.graphics.fillAmount = data_.fillAmounts.back();
}

void Bottle::SetVisibility(bool isOn) { data_.graphics.alpha = isOn ? 1.f : 0.f; }

void Bottle::SetBottleFillAmounts(const std::vector<float>& values) {
    if (data_.fillAmounts.size() < values.size()) data_.fillAmounts.resize(values.size());
    std::copy(values.begin(), values.end(), data_.fillAmounts.begin());
}

void Bottle::SetBottleRotations(const std::vector<float>& values) {
    if (data_.rotationValues.size() < values.size()) data_.rotationValues.resize(values.size());
    std::copy(values.begin(), values.end(), data_.rotationValues.begin());
}

void Bottle::SetBottleTopPointPositions(engine::Vec2 left, engine::Vec2 right) {
    data_.topLeftPoint = {left.x, left.y, 0.f};
    data_.topRightPoint = {right.x, right.y, 0.f};
}

void Bottle::SetBottlesTransferringLiquid(int value) {
    data_.bottlesTransferringLiquid = value;
    data_.isTransferring = value > 0;
}

// With a palette of 6, number 3 gives palette[2], 1001 gives the second registered foreign colour,
// and 7 falls through to clear.
engine::Color Bottle::ColorOf(int number) const {
    if (number == kEmptyColor) return kClearColor;
    if (number == kHiddenColor)
        return data_.colorHide ? data_.colorHide->HidenColor() : ColorHide::kDefaultHideColor;
    if (number >= 1 && number <= static_cast<int>(data_.palette.size())) return data_.palette[number - 1];
    const int foreign = number - kForeignColorBase;
    if (foreign >= 0 && foreign < static_cast<int>(ForeignColors().size())) return ForeignColors()[foreign];
    return kClearColor;
}

int Bottle::NumberOf(const engine::Color& color) const {
    if (const int n = ColorsHandler::GetColorIndex(data_.palette, color)) return n;
    const engine::Color hide = data_.colorHide ? data_.colorHide->HidenColor() : ColorHide::kDefaultHideColor;
    if (ColorsHandler::IsSameColor(hide, color)) return kHiddenColor;
    for (std::size_t i = 0; i < ForeignColors().size(); ++i)
        if (ColorsHandler::IsSameColor(ForeignColors()[i], color)) return kForeignColorBase + static_cast<int>(i);
    // Although the method is const, it extends the shared list here. Entries are appended and not
    // removed, so a number handed out stays valid: the first foreign colour gets 1000, the next
    // 1001.
    ForeignColors().push_back(color);
    return kForeignColorBase + static_cast<int>(ForeignColors().size()) - 1;
}

void Bottle::PushColorSlot(int i) {
    if (i >= 0 && i < kMaxColorsInBottle) data_.graphics.colorSlots[i] = data_.colors[i];
}

float Bottle::FillAmountFor(int count) const {
    if (data_.fillAmounts.empty()) return 0.f;
    const int last = static_cast<int>(data_.fillAmounts.size()) - 1;
    // With five entries a count of 7 reads index 4 and a count of -1 reads index 0.
    return data_.fillAmounts[std::clamp(count, 0, last)];
}

}  // namespace gameplay
