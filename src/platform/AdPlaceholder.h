#pragma once
// What the mediation stand-in puts on screen for a full-screen ad: no network
// content exists here, so a plain placeholder canvas above everything else
// (it takes every tap), reading "Ad · <format> · <unit id>". An interstitial
// has its close button at once; a rewarded one counts down to its reward and
// shows the button once the reward is granted. A tap on the button ends the
// ad (the SDK's hidden follows); headless, the stand-in closes it itself
// after the unit's scripted time.
//
// Its texts stand for network content: they are not localised, and the
// game's check of localisation keys passes over everything under this
// component.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace platform {

class AdPlaceholder : public engine::Component {
    VIALMIX_TYPE(AdPlaceholder, engine::Component)
public:
    static constexpr const char* kObjectName = "AdPlaceholder";
    static constexpr const char* kCloseButton = "CloseButton";
    // Above every canvas the game makes.
    static constexpr int kSortingOrder = 30000;

    // Builds the placeholder as a root of the active scene; `rewardAfter` < 0
    // for an interstitial. `onClose` runs once, at the button's tap.
    static AdPlaceholder* Open(const std::string& format, const std::string& unitId, double rewardAfter,
                              std::function<void()> onClose);

    void Update(const engine::Time& time) override;
    // The reward was granted: the countdown ends and the button shows.
    void RewardGranted();
    // Removes it without its close callback (the SDK ended the ad).
    void Dismiss();
    bool CloseOffered() const;
    engine::SceneObject* CloseButton() const { return close_.Get(); }
    // The one on screen, if any.
    static AdPlaceholder* Current();
    void OnDestroy() override;

    std::string unitId;

private:
    void Close();
    std::function<void()> onClose_;
    double remaining_ = -1.0;
    engine::Handle<engine::Text> countdown_;
    engine::Handle<engine::SceneObject> close_;
};

}  // namespace platform
