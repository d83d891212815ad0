#pragma once
// Part of a view whose button pays with a rewarded ad: each time the view
// opens, `obj` shows only when the rewarded format has something to play
// (an interstitial in its place counts, as the format serves one).

#include "engine/core/SceneObject.h"
#include "ui/views/UIBehaviour_Component.h"

namespace monetization {

class AdsSystem;

class NoRewardedDisable : public ui::UIBehaviour_Component {
    VIALMIX_TYPE(NoRewardedDisable, ui::UIBehaviour_Component)
public:
    AdsSystem* adsSystem = nullptr;
    engine::Handle<engine::SceneObject> obj;

    void Activated() override;
};

}  // namespace monetization
