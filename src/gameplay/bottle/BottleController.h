#pragma once
// The handle every part of the game uses for one bottle: it applies the rules
// of BottleRules to its Bottle and announces what happened.
//
// A pour, from this bottle S into a target T:
// - StartColorTransfer(T): T takes the layers at once (so a later pour into T
//   sees the room left), S keeps its layers until the end; both are
//   transferring; the sprites are raised (S by 4, T by 3 unless already
//   raised by another pour into it); OnTransferStarted(T, amount, end) hands
//   the end operation to whoever animates, then the shared pour-start event.
// - The end operation (EndTransfer(T)): S loses the layers and a hidden layer
//   now on top is revealed; S's sprites go down, T's only when this was the
//   last pour into it; the counters drop; both go through the completion rule
//   (BottleFilledEvent for a newly complete bottle); OnCommandCompleted gets
//   the move; then the shared pour-end event.
// A source pours once at a time; a target may receive several pours at once.

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "framework/events/Action.h"
#include "framework/events/BottleFilledEvent.h"
#include "framework/events/SimpleEvent.h"
#include "gameplay/bottle/Bottle.h"
#include "gameplay/bottle/Command.h"

namespace gameplay {

class BottleController : public engine::Component {
    VIALMIX_TYPE(BottleController, engine::Component)
public:
    static constexpr int STATIC_BOTTLE_SPRITE_ORDER_ADDITION = 3;
    static constexpr int MOVING_BOTTLE_SPRITE_ORDER_ADDITION = 4;

    // Called by the animator with the pour's target when the pour animation ends.
    using EndOperation = std::function<void(BottleController* target)>;

    // Scene wiring.
    struct Wiring {
        Bottle* bottle = nullptr;
        framework::SimpleEvent* onTransferStarted = nullptr;
        framework::SimpleEvent* onTransferCompleted = nullptr;
        framework::BottleFilledEvent* onBottleFilled = nullptr;
    } wiring;

    // Raised when this bottle starts a pour: (target, layers moved, end operation).
    framework::Action<BottleController*, int, EndOperation> OnTransferStarted;
    // Raised when a pour of this bottle ends or it is inverted.
    framework::Action<const Command&> OnCommandCompleted;

    // Bottle::Initialize with the same arguments, then UpdateTopColorValues.
    void Initialize(const LevelModel& levelModel, const std::vector<engine::Color>& colors, int currentBottle,
                    bool isFilled);

    // Whether `colorToCheck` may be poured into this bottle: an empty bottle
    // takes any colour, a bottle of four none, otherwise only its top colour
    // (colours compared within the palette tolerance).
    bool CanFillBottle(const engine::Color& colorToCheck) const;
    // This bottle starts pouring into `target`. Does nothing when this bottle
    // is already transferring. A target that is pouring out itself, or one the
    // rules refuse, is refused with a logged error.
    void StartColorTransfer(BottleController* target);
    // The end of this bottle's pour into `target`; handed to the animation as
    // the end operation, never called by others. Without a pour running it is
    // refused with a logged error.
    void EndTransfer(BottleController* target);

    // Undo primitives: put n layers of `color` on top / take the top n off.
    // Refused, with the logged errors the game uses, beyond four or below zero.
    // Add by colour cannot bring back hidden layers: they come back as layers
    // of that colour (the hide colour gives hidden layers with no real colour).
    void Add(int amountOfElements, const engine::Color& color);
    void Clear(int amountOfElements);
    // Undo of a pour with the layers it moved (Command::LayersTransferred, or
    // LayersPouredInto(target's layers, amount) before the target is
    // cleared): they go back on top in their old order with
    // their shown and real colours, so a hidden run returns hidden and keeps
    // its true colours. Same refusals and messages as Add by colour.
    void Add(const LayerRun& layers);

    // Moves the bottom run to the top and raises OnCommandCompleted with
    // Command{this, this, run, bottom colour}. Nothing for an empty bottle.
    void InvertColors();
    void RevertColorsInversion(int nrOfColorsToInvert);
    // The bottle exists and holds more than one distinct colour.
    static bool CanInvert(const BottleController* bottleController);
    int CountDifferentColors() const;
    // The same rotation on colour numbers, index 0 the bottom (the first
    // `numberOfColors` entries are the layers). Returns the run moved.
    static int InvertColors(std::span<int> colors, int numberOfColors);

    // Recomputes the top colour and the top run and pushes the layers to the material.
    void UpdateTopColorValues();
    // Completion rule: not filled clears IsFilled; a newly complete bottle
    // (four layers, not transferring) sets it and, with `raise`, raises the
    // wired BottleFilledEvent. Returns true when the bottle became complete.
    bool CheckBottleFilled(bool raise = true);

    // Tweens the liquid's alpha / the outline's alpha to `value`.
    void FadeBottleContent(float value, float duration);
    void FadeBottleMargin(float value, float duration);

    // --- read side -------------------------------------------------------
    Bottle* GetBottle() const { return wiring.bottle; }
    // The top layer's colour; kept when the bottle empties.
    engine::Color TopColor() const { return data_.topColor; }
    int NumberOfTopColorLayers() const { return data_.numberOfTopColorLayers; }
    // Pouring out: a pour of this bottle has started and not yet ended.
    bool IsPouringOut() const { return data_.pouringOut; }
    int NumberOfColorsToTransfer() const { return data_.numberOfColorsToTransfer; }
    engine::Color TransferredColor() const { return data_.transferredColor; }

    const std::array<engine::Color, kMaxColorsInBottle>& BottleColors() const { return wiring.bottle->BottleColors(); }
    int NumberOfColorsInBottle() const { return wiring.bottle->NumberOfColorsInBottle(); }
    bool IsTransferring() const { return wiring.bottle->IsTransferring(); }
    bool IsFilled() const { return wiring.bottle->IsFilled(); }
    int BottlesTransferringLiquid() const { return wiring.bottle->BottlesTransferringLiquid(); }
    void SetBottlesTransferringLiquid(int v) { wiring.bottle->SetBottlesTransferringLiquid(v); }
    int CurrentColorsInBottle() const { return wiring.bottle->CurrentColorsInBottle(); }
    void SetCurrentColorsInBottle(int v) { wiring.bottle->SetCurrentColorsInBottle(v); }
    int BottlesDroppingLiquid() const { return wiring.bottle->BottlesDroppingLiquid(); }
    void SetBottlesDroppingLiquid(int v) { wiring.bottle->SetBottlesDroppingLiquid(v); }
    const BottleLayers& Layers() const { return wiring.bottle->Layers(); }

protected:
    void Awake() override;

private:
    void RaiseSprites(int amount);
    void RefreshAfterChange();

    struct Data {
        engine::Color topColor{};
        int numberOfTopColorLayers = 0;
        int numberOfColorsToTransfer = 0;
        engine::Color transferredColor{};
        bool pouringOut = false;
        LayerRun moved;           // the layers the running pour takes
        BottleLayers afterPour;  // this bottle's layers once the running pour ends
        engine::Handle<BottleController> pourTarget;
    } data_;
};

}  // namespace gameplay
