/*
 * Turns a bottle pool into positions on screen. A layout pass measures the bars once, parks unused
 * bottles, asks BottleLayout for positions and a camera size, applies both, and then records where
 * every bottle stands. Those recorded positions, not the live ones, answer the position queries,
 * so a bottle that has moved since still reports its resting place. Awake has to run first,
 * because it captures the parking places and the safe-area strips that the passes read. Fading is
 * independent of layout and only touches the two alphas of each bottle's graphics.
 */
#include "gameplay/bottle/BottleDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/animation/TweenManager.h"
#include "engine/core/WorldTransform.h"
#include "framework/runtime/ActionExtensions.h"
#include "gameplay/bottle/BottleRenderers.h"
#include "gameplay/bottle/BottleSettings.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(BottleDisplay);

namespace {
// Alpha gap up to which a bottle counts as already at its target: at 0.995 no fade to 1 starts, at
// 0.5 one does.
constexpr float kFadeTolerance = 0.01f;
}

// Returns a reference, so without a manager it needs a vector that outlives the call; the static
// empty one lets callers loop or test the size with no null check.
const std::vector<BottleController*>& BottleDisplay::Pool() const {
    static const std::vector<BottleController*> none;
    return wiring.bottleManager ? wiring.bottleManager->BottleControllers() : none;
}

void BottleDisplay::Awake() {
    const auto& pool = Pool();
    // Faders and parking places are indexed like the pool, so entry i belongs to pool bottle i.
    data_.contentFaders.assign(pool.size(), {});
    data_.marginFaders.assign(pool.size(), {});
    data_.defaultOffScreenPositions.clear();
    for (BottleController* c : pool) data_.defaultOffScreenPositions.push_back(c->Owner()->transform.LocalPosition());
    const engine::ScreenInfo screen = engine::Engine::Current().GetBackend().Screen();
    // The safe area's y counts up from the bottom edge. With a height of 2400, y 60 and a safe
    // height of 2220, the top strip is 2400 - 2280 = 120 pixels and the bottom strip 60.
    data_.safeTop = screen.height - (screen.safeArea.y + screen.safeArea.height);
    data_.safeBottom = screen.safeArea.y;
    data_.safeAreaDistance = data_.safeTop + data_.safeBottom;

    if (wiring.bottleManager) {
        wiring.bottleManager->OnBottlesInitialized() +=
            framework::Listener<>::Bind(this, &BottleDisplay::SetDefaultInitializedPosition);
        wiring.bottleManager->OnBottlesRepositioning() +=
            framework::Listener<const std::vector<BottleController*>&, int>::Bind(this, &BottleDisplay::SetPosition);
    }
    if (wiring.onHideBottles) wiring.onHideBottles->Subscribe(framework::Listener<>::Bind(this, &BottleDisplay::HideBottles));
    if (wiring.onShowBottles) wiring.onShowBottles->Subscribe(framework::Listener<>::Bind(this, &BottleDisplay::ShowBottles));
    if (wiring.onBottleModelChanged)
        wiring.onBottleModelChanged->Subscribe(framework::Listener<const int&>::Bind(this, &BottleDisplay::OnModelChanged));
}

// Mirrors the subscriptions of Awake one for one, under the same null checks, so no event keeps a
// listener bound to a destroyed display. Removal works by binding the same object and method
// again, so a listener added in Awake needs its counterpart here.
void BottleDisplay::OnDestroy() {
    if (wiring.bottleManager) {
        wiring.bottleManager->OnBottlesInitialized() -=
            framework::Listener<>::Bind(this, &BottleDisplay::SetDefaultInitializedPosition);
        wiring.bottleManager->OnBottlesRepositioning() -=
            framework::Listener<const std::vector<BottleController*>&, int>::Bind(this, &BottleDisplay::SetPosition);
    }
    if (wiring.onHideBottles) wiring.onHideBottles->Unsubscribe(framework::Listener<>::Bind(this, &BottleDisplay::HideBottles));
    if (wiring.onShowBottles) wiring.onShowBottles->Unsubscribe(framework::Listener<>::Bind(this, &BottleDisplay::ShowBottles));
    if (wiring.onBottleModelChanged)
        wiring.onBottleModelChanged->Unsubscribe(
            framework::Listener<const int&>::Bind(this, &BottleDisplay::OnModelChanged));
}

// Calls both layouts, yet only one acts: each tests the automatic-layout switch and returns when
// it is not its turn. With the switch off, the last developer grid is applied again from its
// stored rows and columns, and the given bottle count is not used.
void BottleDisplay::SetPosition(const std::vector<BottleController*>& controllers, int activeBottles) {
    SetCustomPosition(data_.customPositionRowsAmount, data_.customPositionColumnsAmount);
    SetPositionWithCameraOrthographicSizeWithLimits(controllers, activeBottles);
}

// The model number is ignored because LayoutInput reads the outline size from the bottle again on
// every pass. With the automatic layout off this changes nothing.
void BottleDisplay::RepositionBottles(int) {
    if (!wiring.bottleManager) return;
    SetPositionWithCameraOrthographicSizeWithLimits(wiring.bottleManager->BottleControllers(),
                                                    wiring.bottleManager->ActiveBottles());
}

// Gathers what BottleLayout needs. Bottle 0 stands for the whole pool in size, lips and tilt.
// CalculateVerticalUISpace has to run before it, since the bar shares and the banner ratio come
// from there.
BottleLayoutInput BottleDisplay::LayoutInput(int activeBottles) const {
    BottleLayoutInput in;
    in.activeBottles = activeBottles;
    const auto& pool = Pool();
    if (!pool.empty()) {
        if (const auto* r = pool[0]->GetComponent<BottleRenderers>()) in.bottleSize = r->OutlineSpriteSize();
        if (const Bottle* b = pool[0]->GetBottle()) {
            const auto& tilts = b->RotationValues();
            // The largest tilt in the table goes into the pour reach; an empty table counts as no
            // tilt, which also keeps max_element's end iterator from being dereferenced.
            const float maxTilt = tilts.empty() ? 0.f : *std::max_element(tilts.begin(), tilts.end());
            const engine::Vec3 lip = b->TopLeftPoint();
            in.headroom = BottleLayout::PourReach(in.bottleSize, {lip.x, lip.y}, maxTilt,
                                                  BottleSettings::WATER_POUR_DISTANCE);
        }
    }
    // The larger need wins: a pour reach of 1.4 with a lift of 0.5 keeps 1.4 free above the top
    // row.
    in.headroom = std::max(in.headroom, liftHeight);
    // This is the value left by the previous ApplyCamera, so it is zero on the first layout; the
    // two shares below do not depend on the camera size.
    in.verticalUISpace = data_.verticalUISpace;
    in.topBarShare = data_.topBarShare;
    in.bottomBarShare = data_.bottomBarShare;
    if (wiring.camera) {
        in.screenWidth = static_cast<float>(wiring.camera->PixelWidth());
        in.screenHeight = static_cast<float>(wiring.camera->PixelHeight());
    } else {
        const engine::ScreenInfo s = engine::Engine::Current().GetBackend().Screen();
        in.screenWidth = static_cast<float>(s.width);
        in.screenHeight = static_cast<float>(s.height);
    }
    in.bannerRatio = data_.banner.Ratio();
    in.spacePercentX = settings.spacePercentX;
    if (wiring.playingLevel) {
        // A level listed in the map replaces the general horizontal gap; other levels keep the one
        // from the settings.
        auto it = spacePercentConfigurations.find(wiring.playingLevel->Value());
        if (it != spacePercentConfigurations.end()) in.spacePercentX = it->second;
    }
    return in;
}

void BottleDisplay::ParkFrom(int index) {
    const auto& pool = Pool();
    // The clamp matters because a negative index would turn into a huge unsigned value and park
    // nothing; clamped to 0 it parks the whole pool.
    for (std::size_t i = std::max(index, 0); i < pool.size() && i < data_.defaultOffScreenPositions.size(); ++i)
        engine::WorldTransform::SetPosition(*pool[i]->Owner(), data_.defaultOffScreenPositions[i]);
}

void BottleDisplay::SetPositionWithCameraOrthographicSizeWithLimits(const std::vector<BottleController*>& bottles,
                                                                    int activeBottles) {
    if (!AutoLayout()) return;
    CalculateVerticalUISpace();
    ParkFrom(activeBottles);
    const BottleLayoutResult layout = BottleLayout::Automatic(LayoutInput(activeBottles), settings);
    data_.maxBottlesPerRow = layout.maxBottlesPerRow;
    data_.rowsNumber = layout.rowsNumber;
    ApplyCamera(layout.orthographicSize);
    for (std::size_t i = 0; i < layout.positions.size() && i < bottles.size(); ++i)
        engine::WorldTransform::SetPosition(*bottles[i]->Owner(), layout.positions[i]);
    // Has to come after the moves, since it reads the positions back from the transforms, parked
    // bottles included.
    SetDefaultInitializedPosition();
}

void BottleDisplay::SetCustomPosition(int rowsAmount, int columnsAmount) {
    if (AutoLayout()) return;
    CalculateVerticalUISpace();
    data_.customPositionRowsAmount = rowsAmount;
    data_.customPositionColumnsAmount = columnsAmount;
    // A grid of 3 rows and 4 columns claims 12 bottles, so parking starts at index 12.
    // ToggleBottlesDisplay uses the same count to decide how many to show.
    data_.customPositionActiveBottles = rowsAmount * columnsAmount;
    ParkFrom(data_.customPositionActiveBottles);
    // The active count is passed as 0 because the grid's size comes from the rows and columns.
    const BottleLayoutResult layout = BottleLayout::Custom(rowsAmount, columnsAmount, LayoutInput(0), settings);
    data_.maxBottlesPerRow = layout.maxBottlesPerRow;
    data_.rowsNumber = layout.rowsNumber;
    ApplyCamera(layout.orthographicSize);
    const auto& pool = Pool();
    for (std::size_t i = 0; i < layout.positions.size() && i < pool.size(); ++i)
        engine::WorldTransform::SetPosition(*pool[i]->Owner(), layout.positions[i]);
    SetDefaultInitializedPosition();
    framework::ActionExtensions::Fire(OnCustomPositionSet);
}

void BottleDisplay::CalculateVerticalUISpace() {
    if (data_.isUiVerticalSpaceCalculated) return;
    // Set before the measuring, so the early returns below also count as done and later layouts
    // keep the values found here.
    data_.isUiVerticalSpaceCalculated = true;

    const float canvasHeight = wiring.gameplayCanvas ? wiring.gameplayCanvas->Size().y : 0.f;
    const float handlerHeight = wiring.banner ? wiring.banner->GetBannerHeight(canvasHeight) : 0.f;
    data_.banner = BottleLayout::Banner(handlerHeight);
    if (wiring.canvasHeight) wiring.canvasHeight->SetValue(canvasHeight);
    if (wiring.maxBannerHeight) wiring.maxBannerHeight->SetValue(data_.banner.maxBannerHeight);

    const float top = wiring.topBarSpace ? wiring.topBarSpace->Size().y : 0.f;
    const float bottom = wiring.bottomBarSpace ? wiring.bottomBarSpace->Size().y : 0.f;
    // Lifts the bottom bar by the banner's height; this happens even when there is no top bar and
    // the shares stay zero.
    if (wiring.bottomBarSpace) wiring.bottomBarSpace->SetAnchoredPosition({0.f, data_.banner.bannerHeight});
    if (!wiring.topBarSpace) return;
    // Through the bar's transform canvas units become screen pixels; the
    // unsafe strips are pixels already.
    const auto pixels = [this](float canvasUnits) {
        return std::fabs(engine::WorldTransform::TransformDirection(*wiring.topBarSpace->Owner(), {0.f, canvasUnits}).y);
    };
    const float screenHeight = wiring.camera ? static_cast<float>(wiring.camera->PixelHeight())
                                             : static_cast<float>(engine::Engine::Current().GetBackend().Screen().height);
    if (screenHeight <= 0.f) return;
    // A bar hanging below its anchor has a negative y, which adds to its height. For example, a
    // height of 200 at y -20 gives 220 units; at 1.5 pixels per unit that is 330, plus a 120 pixel
    // strip is 450, and on a 2400 pixel screen the share is 0.1875.
    data_.topBarShare = (data_.safeTop + pixels(top - wiring.topBarSpace->AnchoredPosition().y)) / screenHeight;
    data_.bottomBarShare = (data_.safeBottom + pixels(bottom + data_.banner.bannerHeight)) / screenHeight;
}

void BottleDisplay::ApplyCamera(float orthographicSize) {
    if (wiring.camera) wiring.camera->orthographicSize = orthographicSize;
    // The orthographic size is half the visible height, hence the factor 2: shares of 0.15 and
    // 0.10 at size 6 give 0.25 * 12 = 3 world units.
    data_.verticalUISpace = (data_.topBarShare + data_.bottomBarShare) * 2.f * orthographicSize;
}

// Takes the bottles' world positions as they are at this moment, so it belongs after a layout, not
// in the middle of a move. The new list is stored before the event fires, so listeners can already
// query it.
void BottleDisplay::SetDefaultInitializedPosition() {
    std::vector<engine::Vec3> positions;
    for (BottleController* c : Pool()) positions.push_back(engine::WorldTransform::Position(*c->Owner()));
    data_.defaultInitializedPosition = std::move(positions);
    framework::ActionExtensions::Fire(OnBottlesPositionInitialized);
}

engine::Vec3 BottleDisplay::GetBottlePosition(const BottleController& bottle) const {
    return GetBottlePosition(bottle.GetBottle());
}

engine::Vec3 BottleDisplay::GetBottlePosition(const Bottle* bottle) const {
    const auto& pool = Pool();
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (bottle && pool[i]->GetBottle() == bottle && i < data_.defaultInitializedPosition.size())
            return data_.defaultInitializedPosition[i];
    engine::LogError(NOT_FOUND_MESSAGE);
    return {};
}

// The null test on the sprite comes first so that a null argument cannot match a bottle whose
// liquid sprite is not wired.
engine::Vec3 BottleDisplay::GetBottlePosition(const engine::SpriteRenderer* sprite) const {
    const auto& pool = Pool();
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const auto* r = pool[i]->GetComponent<BottleRenderers>();
        if (sprite && r && r->wiring.liquid == sprite && i < data_.defaultInitializedPosition.size())
            return data_.defaultInitializedPosition[i];
    }
    engine::LogError(NOT_FOUND_MESSAGE);
    return {};
}

// Indices fill the top row first: with 5 per row and two rows, index 4 is on the top row and 5 on
// the bottom one. A single row counts as the bottom row for every index.
bool BottleDisplay::IsOnBottomRow(int bottleIndex) const {
    return bottleIndex >= data_.maxBottlesPerRow || data_.rowsNumber == 1;
}

// Sets both alphas directly instead of fading; an index outside the pool is ignored.
void BottleDisplay::ShowBottle(int index) {
    const auto& pool = Pool();
    if (index < 0 || index >= static_cast<int>(pool.size())) return;
    BottleGraphics& g = pool[index]->GetBottle()->Graphics();
    g.marginAlpha = 1.f;
    g.alpha = 1.f;
}

// Hiding covers the whole pool, while showing covers only the bottles in use, so spare ones keep
// the alpha they have. With 9 active bottles and a custom grid of 12, 12 are shown, capped by the
// pool size.
void BottleDisplay::ToggleBottlesDisplay(bool isActive) {
    const auto& pool = Pool();
    int count = static_cast<int>(pool.size());
    if (isActive) {
        count = wiring.bottleManager ? wiring.bottleManager->ActiveBottles() : 0;
        if (wiring.isCustomPosition && wiring.isCustomPosition->Value())
            count = std::max(count, data_.customPositionActiveBottles);
    }
    count = std::min(count, static_cast<int>(pool.size()));
    // Resizing keeps the existing handles, which the loop needs in order to kill a fade that is
    // still running.
    data_.contentFaders.resize(pool.size());
    data_.marginFaders.resize(pool.size());
    const float target = isActive ? 1.f : 0.f;
    const float duration = wiring.bottlesFadeDuration ? wiring.bottlesFadeDuration->Value() : 0.f;
    for (int i = 0; i < count; ++i) {
        BottleGraphics* g = &pool[i]->GetBottle()->Graphics();
        if (std::fabs(g->alpha - target) > kFadeTolerance) {
            // The old fade is killed before the new one starts, otherwise two tweens would write
            // the same alpha. The lambdas copy the pointer g, because the loop variable is gone by
            // the time the tween runs.
            data_.contentFaders[i].Kill();
            data_.contentFaders[i] = engine::TweenManager::Main()
                                         .To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, target, duration)
                                         .SetTarget(pool[i]);
        }
        if (std::fabs(g->marginAlpha - target) > kFadeTolerance) {
            data_.marginFaders[i].Kill();
            data_.marginFaders[i] =
                engine::TweenManager::Main()
                    .To([g] { return g->marginAlpha; }, [g](float a) { g->marginAlpha = a; }, target, duration)
                    .SetTarget(pool[i]);
        }
    }
}

// A popup leaves the bottles as they are. With an empty state list, every other screen change
// hides them.
void BottleDisplay::TriggerBottleDisplay(const engine::Asset* newState, bool isPopup) {
    if (isPopup) return;
    const auto& states = wiring.showBottlesStates;
    ToggleBottlesDisplay(std::find(states.begin(), states.end(), newState) != states.end());
}

}  // namespace gameplay
