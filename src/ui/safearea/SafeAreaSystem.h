#pragma once
// The free part of the screen: the device's safe area with the banner's
// height taken off the bottom while a banner shows. Re-read when the screen
// turns (polled on the slow-update segment) and when the banner is shown or
// hidden; each change is announced once through onSafeAreaChanged.
//
// A turn while a banner shows keeps the banner's share: dropping it until the
// next show would let the banner cover the UI.

#include <optional>

#include "engine/core/Backend.h"
#include "engine/core/Routine.h"
#include "framework/systems/ZamrockSystem.h"

namespace gameplay { class IBannerHeightSource; }

namespace ui {

class SafeAreaSystem : public framework::ZamrockSystem {
    VIALMIX_TYPE(SafeAreaSystem, framework::ZamrockSystem)
public:
    static constexpr const char* BANNER_MESSAGE = "Adding Banner to unsafe area";

    SafeAreaSystem() = default;
    explicit SafeAreaSystem(std::string name) : framework::ZamrockSystem(std::move(name)) {}

    // Data: "_bannerAds" (the banner handler; none: no banner ever).
    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { SetBannerSource(bannerAds); }

    void Initialize() override;
    void Reset() override;

    // Follows this banner handler's visibility (assets made in code call it).
    void SetBannerSource(engine::Asset* source);
    void OnBannerVisibilityChanged(bool shown);
    void VerifyOrientation();

    engine::ScreenRect safeArea;
    framework::Action<> onSafeAreaChanged;
    engine::Asset* bannerAds = nullptr;

private:
    gameplay::IBannerHeightSource* Banner() const;
    void Recompute();

    engine::Asset* subscribed_ = nullptr;
    bool bannerShown_ = false;
    engine::RoutineHandle checkOrientationRoutine_;
    std::optional<engine::ScreenOrientation> lastOrientation_;
};

}  // namespace ui
