#pragma once
// The consent popup of the main scene: over every screen, invisible and
// without input until the consent flow shows it.

#include "engine/core/SceneObject.h"

namespace monetization {
class GDPRPopup;
}

namespace app {

monetization::GDPRPopup* BuildConsentPopup(engine::SceneObject* ui);

}  // namespace app
