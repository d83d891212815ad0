#pragma once
// One bottle's data: its layers, its counters and what it draws. The rules
// live in BottleRules; BottleController applies them and is the handle every
// other part uses. The layers are held as rule values (colour numbers, index 0
// the bottom); BottleColors() is their colour form for drawing and for
// callers that think in colours.

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "gameplay/bottle/BottleRules.h"
#include "gameplay/level/LevelModel.h"

namespace gameplay {

class BottleFill;
class ColorHide;

// What the liquid sprite's material and the two sprites (liquid and glass
// outline) hold. The bottle copies these values to its wired sprite renderers
// after every frame's updates (LateUpdate), so rules, tweens and animations
// write here only.
struct BottleGraphics {
    std::array<engine::Color, kMaxColorsInBottle> colorSlots{};  // BottleSettings::COLORS
    float fillAmount = 0.f;                                      // BottleSettings::FILL_AMOUNT
    float alpha = 1.f;                                           // BottleSettings::ALPHA
    float scaleMultiplier = 1.f;                                 // BottleSettings::SCALE_MULTIPLIER
    std::array<float, 3> colorsRange{0.25f, 0.5f, 0.75f};        // BottleSettings::COLORS_RANGE
    engine::Vec4 wave{0.f, 0.f, 1.f, 0.f};                       // BottleWavesSettings::WAVE
    int contentSortingOrder = 0;
    int marginSortingOrder = 0;
    float marginAlpha = 1.f;  // the outline sprite's tint alpha
    engine::Color tint{1.f, 1.f, 1.f, 1.f};  // the liquid sprite's tint
};

class Bottle : public engine::Component {
    VIALMIX_TYPE(Bottle, engine::Component)
public:
    static constexpr engine::Color kClearColor{0.f, 0.f, 0.f, 0.f};

    // Sets the bottle up from entry `currentBottle` of the level with
    // `colors` as the palette. `isFilled` false (or an index past the level's
    // bottles, or entries the rules reject, which is logged) sets up an empty
    // bottle. Hidden layers are handed to ColorHide, which keeps their colours.
    // The layer count becomes the drawn count here and in the fill part, so a
    // pool bottle taken again (for a level or as an extra bottle) draws exactly
    // its new layers, whatever it drew before.
    void Initialize(const LevelModel& levelModel, const std::vector<engine::Color>& colors, int currentBottle,
                    bool isFilled);

    // Complete for the win: empty and not transferring, or four layers of one
    // shown colour (never hidden) and not transferring.
    bool IsBottleFilled() const;
    // Filled and holding four layers.
    bool IsBottleFull() const;

    void SetToMaxFillAmount();
    void SetVisibility(bool isOn);

    void SetBottleFillAmounts(const std::vector<float>& values);
    void SetBottleRotations(const std::vector<float>& values);
    void SetLeftRotationPointPosition(engine::Vec3 position) { data_.leftRotationPoint = position; }
    void SetRightRotationPointPosition(engine::Vec3 position) { data_.rightRotationPoint = position; }
    void SetBottleTopPointPositions(engine::Vec2 left, engine::Vec2 right);

    // --- state -----------------------------------------------------------
    const BottleLayers& Layers() const { return data_.layers; }
    // Replaces the layers and redraws their colours (the controller's only way in).
    void SetLayers(const BottleLayers& layers);
    // Layers as colours, index 0 the bottom; empty slots hold kClearColor.
    const std::array<engine::Color, kMaxColorsInBottle>& BottleColors() const { return data_.colors; }
    int NumberOfColorsInBottle() const { return LayerCount(data_.layers); }

    bool IsTransferring() const { return data_.isTransferring; }
    void SetIsTransferring(bool value) { data_.isTransferring = value; }
    // Pours currently running into this bottle; sets IsTransferring to value > 0.
    int BottlesTransferringLiquid() const { return data_.bottlesTransferringLiquid; }
    void SetBottlesTransferringLiquid(int value);
    bool IsFilled() const { return data_.isFilled; }
    void SetIsFilled(bool value) { data_.isFilled = value; }
    // Display counters kept in step by the pour animation.
    int CurrentColorsInBottle() const { return data_.currentColorsInBottle; }
    void SetCurrentColorsInBottle(int value) { data_.currentColorsInBottle = value; }
    int BottlesDroppingLiquid() const { return data_.bottlesDroppingLiquid; }
    void SetBottlesDroppingLiquid(int value) { data_.bottlesDroppingLiquid = value; }
    int DefaultSpriteOrder() const { return data_.defaultSpriteOrder; }

    const std::vector<float>& FillAmounts() const { return data_.fillAmounts; }
    const std::vector<float>& RotationValues() const { return data_.rotationValues; }
    engine::Vec3 LeftRotationPoint() const { return data_.leftRotationPoint; }
    engine::Vec3 RightRotationPoint() const { return data_.rightRotationPoint; }
    engine::Vec3 TopLeftPoint() const { return data_.topLeftPoint; }
    engine::Vec3 TopRightPoint() const { return data_.topRightPoint; }

    BottleGraphics& Graphics() { return data_.graphics; }
    const BottleGraphics& Graphics() const { return data_.graphics; }

    // Scene wiring: the liquid sprite (material properties by BottleSettings
    // names) and the glass outline. Their sorting orders are taken into the
    // graphics when the bottle wakes.
    engine::SpriteRenderer* bottleRenderer = nullptr;
    engine::SpriteRenderer* bottleMarginRenderer = nullptr;
    // Copies the graphics values to the wired renderers now.
    void PushGraphicsToRenderers();

    // The fill part beside this bottle (scene wiring); may be null.
    BottleFill* GetBottleFill() const { return data_.bottleFill; }
    void SetBottleFill(BottleFill* fill) { data_.bottleFill = fill; }

    // The hidden-layer keeper beside this bottle (scene wiring); may be null.
    ColorHide* GetColorHide() const { return data_.colorHide; }
    void SetColorHide(ColorHide* colorHide) { data_.colorHide = colorHide; }

    // Colour of a colour number under this bottle's palette: 0 is kClearColor,
    // -1 the hide colour, unknown numbers their registered colour.
    engine::Color ColorOf(int number) const;
    // Colour number of a colour (within the colour tolerance): palette first,
    // then the hide colour; a colour in neither gets a number of its own so
    // that it still forms runs with itself.
    int NumberOf(const engine::Color& color) const;
    const std::vector<engine::Color>& Palette() const { return data_.palette; }

    // Pushes the colour of layer slot i to the material (i in 0..3).
    void PushColorSlot(int i);
    // Fill amount for `count` layers (last entry when out of range; 0 with none set).
    float FillAmountFor(int count) const;

protected:
    void Awake() override;
    void LateUpdate(const engine::Time&) override { PushGraphicsToRenderers(); }

private:
    struct Data {
        BottleLayers layers;
        std::array<engine::Color, kMaxColorsInBottle> colors{kClearColor, kClearColor, kClearColor, kClearColor};
        std::vector<engine::Color> palette;
        bool isTransferring = false;
        int bottlesTransferringLiquid = 0;
        bool isFilled = false;
        int currentColorsInBottle = 0;
        int bottlesDroppingLiquid = 0;
        int defaultSpriteOrder = 0;
        std::vector<float> fillAmounts{0.f, 0.25f, 0.5f, 0.75f, 1.f};
        std::vector<float> rotationValues;
        engine::Vec3 leftRotationPoint, rightRotationPoint, topLeftPoint, topRightPoint;
        BottleGraphics graphics;
        ColorHide* colorHide = nullptr;
        BottleFill* bottleFill = nullptr;
    } data_;
};

}  // namespace gameplay
