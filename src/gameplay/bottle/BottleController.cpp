/*
 * Runs a bottle's part in a pour and its direct layer edits. StartColorTransfer works the pour out
 * on copies, gives the target its new layers at once and holds the source's result back;
 * EndTransfer, reached through the callback handed to the start listeners, stores that result,
 * checks both bottles for being filled and reports the finished command. Add, Clear and the
 * inversions also change a copy of the layers, store it, then bring the shader slots and the
 * cached top colour up to date. That cache must be refreshed after a layer change, as the next
 * pour takes its colour from it.
 */
#include "gameplay/bottle/BottleController.h"

#include <algorithm>

#include "engine/animation/TweenManager.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "gameplay/bottle/ColorHide.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(BottleController);

namespace {
constexpr const char* kAddTooManyMessage = "You can't add more colors than the maximum number.";
constexpr const char* kClearTooManyMessage = "You are trying to remove more colors than the bottle already has.";
}  // namespace

// Wired references win; the components of this object are a fallback.
void BottleController::Awake() {
    if (!wiring.bottle) wiring.bottle = GetComponent<Bottle>();
    if (wiring.bottle && !wiring.bottle->GetColorHide()) wiring.bottle->SetColorHide(GetComponent<ColorHide>());
}

void BottleController::Initialize(const LevelModel& levelModel, const std::vector<engine::Color>& colors,
                                  int currentBottle, bool isFilled) {
    wiring.bottle->Initialize(levelModel, colors, currentBottle, isFilled);
    UpdateTopColorValues();
}

bool BottleController::CanFillBottle(const engine::Color& colorToCheck) const {
    return CanReceive(Layers(), wiring.bottle->NumberOf(colorToCheck));
}

// Index 0 is the bottom, so the top colour sits at count - 1: red, blue, blue gives blue with a
// run of 2. An empty bottle gets a run of 0, keeps its former topColor and returns before the
// slots are pushed.
void BottleController::UpdateTopColorValues() {
    Bottle& b = *wiring.bottle;
    const int count = b.NumberOfColorsInBottle();
    if (count == 0) {
        data_.numberOfTopColorLayers = 0;
        return;
    }
    data_.topColor = b.BottleColors()[count - 1];
    data_.numberOfTopColorLayers = TopRun(b.Layers());
    for (int i = 0; i < kMaxColorsInBottle; ++i) b.PushColorSlot(i);
}

// The change is relative, so a raise has to be undone later by the same amount negated.
void BottleController::RaiseSprites(int amount) {
    auto& g = wiring.bottle->Graphics();
    g.contentSortingOrder += amount;
    g.marginSortingOrder += amount;
}

void BottleController::StartColorTransfer(BottleController* target) {
    if (IsTransferring()) return;
    if (!target || target == this) {
        framework::Log::Error("A bottle cannot pour into itself or into nothing.");
        return;
    }
    // A pouring bottle overwrites its layers with afterPour when it ends, so anything it received
    // in between would be lost.
    if (target->IsPouringOut()) {
        framework::Log::Error("A bottle that is pouring out cannot receive a pour.");
        return;
    }
    BottleLayers source = Layers();
    BottleLayers receiver = target->Layers();
    // The moved layers must be read before Pour, which changes both copies. A refused pour returns
    // 0, and neither bottle has been touched by then.
    const LayerRun moved = TopLayers(source, PourAmount(source, receiver));
    const int amount = Pour(source, receiver);
    if (amount == 0) {
        framework::Log::Error("This pour is not allowed by the rules; nothing is poured.");
        return;
    }

    wiring.bottle->SetIsTransferring(true);
    target->SetBottlesTransferringLiquid(target->BottlesTransferringLiquid() + 1);
    data_.numberOfColorsToTransfer = amount;
    // Saved now because EndTransfer refreshes topColor before it builds the command.
    data_.transferredColor = data_.topColor;
    data_.moved = moved;
    data_.afterPour = source;
    data_.pourTarget = target;
    data_.pouringOut = true;

    // The target's layers count from the start of the pour, so a second bottle pouring into it
    // meanwhile is judged by the room really left. The source's stored layers stay as they are
    // until EndTransfer.
    target->wiring.bottle->SetLayers(receiver);
    target->UpdateTopColorValues();

    RaiseSprites(MOVING_BOTTLE_SPRITE_ORDER_ADDITION);
    Bottle& t = *target->wiring.bottle;
    // Several pours may share a target, and it is raised for the first one; later pours find it
    // above its default order.
    if (t.Graphics().contentSortingOrder <= t.DefaultSpriteOrder())
        target->RaiseSprites(STATIC_BOTTLE_SPRITE_ORDER_ADDITION);

    // Fired after the whole pour state is set, so a listener may even end the pour straight away.
    // The callback holds a bare this, so the bottle must still exist when it runs.
    framework::ActionExtensions::Fire(OnTransferStarted, target, amount,
                                      EndOperation([this](BottleController* t) { EndTransfer(t); }));
    if (wiring.onTransferStarted) wiring.onTransferStarted->Invoke();
}

void BottleController::EndTransfer(BottleController* target) {
    // The flag makes the end count once: a repeated callback stops here, before orders and
    // counters are lowered a second time.
    if (!data_.pouringOut) {
        framework::Log::Error("A pour end arrived for a bottle that is not pouring.");
        return;
    }
    BottleController* pourTarget = data_.pourTarget.Get();
    if (target != data_.pourTarget.Raw())
        framework::Log::Error("A pour end named another target than the pour's; the pour's own target is used.");
    const int amount = data_.numberOfColorsToTransfer;

    data_.pouringOut = false;
    data_.pourTarget = nullptr;
    RaiseSprites(-MOVING_BOTTLE_SPRITE_ORDER_ADDITION);
    // The counter still includes this pour, so 1 means it is the last. With two pours, the first
    // end sees 2 and leaves the target raised; the second sees 1 and lowers it.
    if (pourTarget && pourTarget->BottlesTransferringLiquid() <= 1)
        pourTarget->RaiseSprites(-STATIC_BOTTLE_SPRITE_ORDER_ADDITION);

    // The rules already revealed a hidden layer left on top; ColorHide drops
    // its record and draws the revealed colour.
    wiring.bottle->SetLayers(data_.afterPour);
    if (ColorHide* hide = wiring.bottle->GetColorHide()) hide->ShowColor(*this, NumberOfColorsInBottle());
    UpdateTopColorValues();

    // The flag and the counter drop before the checks below, because CheckBottleFilled does not
    // mark a bottle that is still transferring.
    wiring.bottle->SetIsTransferring(false);
    if (pourTarget) pourTarget->SetBottlesTransferringLiquid(pourTarget->BottlesTransferringLiquid() - 1);

    CheckBottleFilled();
    if (pourTarget) pourTarget->CheckBottleFilled();

    // Reported last, when both bottles are settled, with the colour and layers saved at the start.
    // The target in the command may be null.
    framework::ActionExtensions::Fire(OnCommandCompleted,
                                      Command{this, pourTarget, amount, data_.transferredColor, data_.moved});
    if (wiring.onTransferCompleted) wiring.onTransferCompleted->Invoke();
}

// True means the bottle has just become filled, not that it is filled: a second call on the same
// full bottle gives false and raises nothing. The mark is cleared once the bottle no longer counts
// as filled, so it can be raised again later. With raise false the mark is set silently.
bool BottleController::CheckBottleFilled(bool raise) {
    Bottle& b = *wiring.bottle;
    if (!b.IsBottleFilled()) {
        b.SetIsFilled(false);
        return false;
    }
    if (!b.IsFilled() && b.NumberOfColorsInBottle() == kMaxColorsInBottle && !b.IsTransferring()) {
        b.SetIsFilled(true);
        if (raise && wiring.onBottleFilled) wiring.onBottleFilled->Invoke(this);
        return true;
    }
    return false;
}

void BottleController::RefreshAfterChange() {
    Bottle& b = *wiring.bottle;
    const int count = b.NumberOfColorsInBottle();
    b.SetCurrentColorsInBottle(count);
    b.Graphics().fillAmount = b.FillAmountFor(count);
    // Slots are pushed here as well because UpdateTopColorValues returns early for an empty
    // bottle, which would leave the old colours in place after a full Clear.
    for (int i = 0; i < kMaxColorsInBottle; ++i) b.PushColorSlot(i);
    UpdateTopColorValues();
}

void BottleController::Add(int amountOfElements, const engine::Color& color) {
    Bottle& b = *wiring.bottle;
    if (b.NumberOfColorsInBottle() + amountOfElements > kMaxColorsInBottle) {
        framework::Log::Error(kAddTooManyMessage);
        return;
    }
    // The rules work on a copy, so a refusal leaves the bottle as it was.
    BottleLayers layers = b.Layers();
    if (!AddLayers(layers, amountOfElements, b.NumberOf(color))) {
        framework::Log::Error("Cannot add " + std::to_string(amountOfElements) + " layers.");
        return;
    }
    b.SetLayers(layers);
    RefreshAfterChange();
}

// Takes a ready run of layers instead of one colour repeated; limit, copy and refresh work as in
// the overload above.
void BottleController::Add(const LayerRun& layers) {
    Bottle& b = *wiring.bottle;
    if (b.NumberOfColorsInBottle() + layers.count > kMaxColorsInBottle) {
        framework::Log::Error(kAddTooManyMessage);
        return;
    }
    BottleLayers next = b.Layers();
    if (!AddLayers(next, layers)) {
        framework::Log::Error("Cannot add " + std::to_string(layers.count) + " layers.");
        return;
    }
    b.SetLayers(next);
    RefreshAfterChange();
}

void BottleController::Clear(int amountOfElements) {
    Bottle& b = *wiring.bottle;
    // Removing exactly what is there passes: 2 held less 2 is 0, while 2 less 3 is refused.
    if (b.NumberOfColorsInBottle() - amountOfElements < 0) {
        framework::Log::Error(kClearTooManyMessage);
        return;
    }
    BottleLayers layers = b.Layers();
    if (!ClearLayers(layers, amountOfElements)) {
        framework::Log::Error("Cannot clear " + std::to_string(amountOfElements) + " layers.");
        return;
    }
    b.SetLayers(layers);
    RefreshAfterChange();
}

void BottleController::InvertColors() {
    Bottle& b = *wiring.bottle;
    if (b.NumberOfColorsInBottle() == 0) return;
    // Read before the inversion moves it; the command reports this colour, with the bottle as both
    // source and target.
    const engine::Color bottom = b.BottleColors()[0];
    BottleLayers layers = b.Layers();
    // The qualifier is needed, as the member functions of the same name hide the free one.
    const int run = gameplay::InvertColors(layers);
    b.SetLayers(layers);
    for (int i = 0; i < kMaxColorsInBottle; ++i) b.PushColorSlot(i);
    UpdateTopColorValues();
    framework::ActionExtensions::Fire(OnCommandCompleted, Command{this, this, run, bottom});
}

// Unlike InvertColors it reports no command, so taking an inversion back does not count as a new
// move.
void BottleController::RevertColorsInversion(int nrOfColorsToInvert) {
    Bottle& b = *wiring.bottle;
    BottleLayers layers = b.Layers();
    gameplay::RevertColorsInversion(layers, nrOfColorsToInvert);
    b.SetLayers(layers);
    for (int i = 0; i < kMaxColorsInBottle; ++i) b.PushColorSlot(i);
    UpdateTopColorValues();
}

bool BottleController::CanInvert(const BottleController* bottleController) {
    return bottleController && bottleController->wiring.bottle && gameplay::CanInvert(bottleController->Layers());
}

int BottleController::CountDifferentColors() const { return gameplay::CountDifferentColors(Layers()); }

int BottleController::InvertColors(std::span<int> colors, int numberOfColors) {
    LayerArray layers{};
    // The count is held between 0 and the smaller of the bottle's limit and the span's length: 9
    // asked of a span of 2 gives 2. Numbers past that are not written back.
    const int n = std::clamp(numberOfColors, 0, std::min<int>(kMaxColorsInBottle, static_cast<int>(colors.size())));
    std::copy_n(colors.begin(), n, layers.begin());
    const int run = gameplay::InvertColors(layers);
    std::copy_n(layers.begin(), n, colors.begin());
    return run;
}

// The lambdas hold a bare Bottle pointer, so the Bottle must outlive the tween. The bottle is also
// the tween's target, shared with the margin fade below.
void BottleController::FadeBottleContent(float value, float duration) {
    Bottle* b = wiring.bottle;
    engine::TweenManager::Main()
        .To([b] { return b->Graphics().alpha; }, [b](float a) { b->Graphics().alpha = a; }, value, duration)
        .SetTarget(engine::TweenTarget(static_cast<engine::Object*>(b)));
}

// The margin has an alpha of its own, so glass and content can fade at different times.
void BottleController::FadeBottleMargin(float value, float duration) {
    Bottle* b = wiring.bottle;
    engine::TweenManager::Main()
        .To([b] { return b->Graphics().marginAlpha; }, [b](float a) { b->Graphics().marginAlpha = a; }, value,
            duration)
        .SetTarget(engine::TweenTarget(static_cast<engine::Object*>(b)));
}

}  // namespace gameplay
