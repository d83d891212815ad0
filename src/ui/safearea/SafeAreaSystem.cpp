/*
 * Publishes the free screen rectangle, which is the screen's safe area less the banner's height
 * while a banner is shown. Initialize, an orientation change and the banner's visibility event
 * each recompute it before raising onSafeAreaChanged, so listeners read the new values.
 * Orientation is polled by a scheduler routine that runs from Initialize until Reset.
 */
#include "ui/safearea/SafeAreaSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "gameplay/bottle/IBannerHeightSource.h"

namespace ui {

VIALMIX_REGISTER_TYPE(SafeAreaSystem);

namespace {
const int kBannerListenerTag = 0;
}

// No unsubscribe on destruction: assets go in any order at shutdown, and the
// listener is bound to this asset, so a dead service is skipped anyway.

void SafeAreaSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_bannerAds", bannerAds);
}

gameplay::IBannerHeightSource* SafeAreaSystem::Banner() const {
    // Uses subscribed_ and not bannerAds, so a listener is removed from the source it was added to
    // even if the field has changed since. Gives null for an asset that is no banner height
    // source.
    return dynamic_cast<gameplay::IBannerHeightSource*>(subscribed_);
}

void SafeAreaSystem::SetBannerSource(engine::Asset* source) {
    // The old source has to be detached before subscribed_ is overwritten, as Banner() reads it.
    if (auto* old = Banner(); old && old->BannerVisibilityChanged())
        *old->BannerVisibilityChanged() -= framework::Listener<bool>::ForTarget(this, &kBannerListenerTag, [](bool) {});
    bannerAds = source;
    subscribed_ = source;
    if (auto* banner = Banner(); banner && banner->BannerVisibilityChanged())
        *banner->BannerVisibilityChanged() += framework::Listener<bool>::ForTarget(
            this, &kBannerListenerTag, [this](bool shown) { OnBannerVisibilityChanged(shown); });
}

void SafeAreaSystem::Recompute() {
    const engine::ScreenInfo screen = engine::Engine::Current().GetBackend().Screen();
    // Starts from the screen's own area each time, so banner heights do not pile up. With y 100,
    // height 1800 and a banner of 150 the result is y 250, height 1650, and the top edge stays at
    // 1900.
    safeArea = screen.safeArea;
    if (!bannerShown_) return;
    gameplay::IBannerHeightSource* banner = Banner();
    const float h = banner ? banner->GetBannerHeight(static_cast<float>(screen.height)) : 0.f;
    safeArea.y += h;
    safeArea.height -= h;
}

void SafeAreaSystem::Initialize() {
    Super::Initialize();
    Recompute();
    onSafeAreaChanged();
    auto& scheduler = engine::RoutineScheduler::Main();
    // A second Initialize without a Reset would otherwise leave two polls running.
    if (checkOrientationRoutine_.IsValid()) scheduler.Stop(checkOrientationRoutine_);
    lastOrientation_.reset();
    checkOrientationRoutine_ = scheduler.CallOnSlowUpdate([this] { VerifyOrientation(); });
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void SafeAreaSystem::Reset() {
    Super::Reset();
    if (checkOrientationRoutine_.IsValid()) engine::RoutineScheduler::Main().Stop(checkOrientationRoutine_);
    checkOrientationRoutine_ = {};
    lastOrientation_.reset();
    // Listeners are not told of this clearing. bannerShown_ stays as it was, so the next
    // Initialize still counts a visible banner.
    safeArea = {};
}

void SafeAreaSystem::VerifyOrientation() {
    const engine::ScreenOrientation now = engine::Engine::Current().GetBackend().Screen().orientation;
    // An empty lastOrientation_ equals no orientation, so the first poll after Initialize
    // recomputes and notifies once more.
    if (lastOrientation_ == now) return;
    lastOrientation_ = now;
    Recompute();
    onSafeAreaChanged();
}

void SafeAreaSystem::OnBannerVisibilityChanged(bool shown) {
    // Stored before Recompute, which reads it to decide whether to take the banner's height off.
    bannerShown_ = shown;
    if (shown) framework::Log::Message(BANNER_MESSAGE);
    Recompute();
    onSafeAreaChanged();
}

}  // namespace ui
