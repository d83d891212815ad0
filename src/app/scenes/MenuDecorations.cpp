/*
 * Builds two decorations of the main menu from engine objects and shared assets: a field of
 * drifting bubbles in the world scene, and a lock over the map button. Each function creates its
 * objects, then hands them to an enabler component that decides when they show. The bubbles follow
 * the screen state, while the lock follows the player's level compared with a shared unlock level.
 */
#include "app/scenes/MenuDecorations.h"

#include <string>

#include "app/scenes/SceneAssets.h"
#include "app/scenes/UiKit.h"
#include "engine/core/Random.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "framework/runtime/MoveAndReset.h"
#include "framework/variables/IntVariable.h"
#include "ui/views/NumberBasedObjectEnabler.h"
#include "ui/views/StateBasedObjectEnabler.h"

namespace app {
namespace {
// Above the background pictures (from -104), below the bottles.
constexpr int kBubbleOrder = -90;
constexpr int kBubbles = 9;
// World units of the main camera's view (its orthographic size is about 5).
constexpr float kTop = 6.f, kBottom = -6.f, kHalfWidth = 3.2f;
}  // namespace

void BuildMenuBubbles(engine::Scene& scene, ui::UIStateBase* menu, ui::UIStateBase* map) {
    engine::SceneObject* root = scene.CreateObject("MenuBubbles");
    // The root stays inactive while it is built, so the components wake at the last SetActive with
    // their fields already set.
    root->SetActive(false);
    engine::SceneObject* content = root->CreateChild("Bubbles");
    for (int i = 0; i < kBubbles; ++i) {
        engine::SceneObject* o = content->CreateChild("Bubble" + std::to_string(i));
        // Sizes repeat in four steps, 0.25, 0.33, 0.41 and 0.49: bubble 5 has 5 % 4 = 1 and gets
        // 0.33.
        const float size = 0.25f + 0.08f * static_cast<float>(i % 4);
        o->transform.SetLocalScale({size, size, 1.f});
        o->transform.SetLocalPosition({engine::Random::Range(-kHalfWidth, kHalfWidth),
                                       kBottom + (kTop - kBottom) * static_cast<float>(i) / kBubbles, 0.f});
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sprite = "bubble";
        r->sortingOrder = kBubbleOrder;
        r->color = {1.f, 1.f, 1.f, 0.35f};
        auto* drift = o->AddComponent<framework::MoveAndReset>();
        drift->direction = {0.f, -1.f, 0.f};
        drift->speedRange = {0.25f, 0.6f};
        drift->resetXRange = {-kHalfWidth, kHalfWidth};
        drift->yReset = kBottom;
        drift->resetY = kTop;
    }
    // The enabler sits on the root and switches the child, so hiding the bubbles does not switch
    // off the component that has to show them again.
    auto* enabler = root->AddComponent<ui::StateBasedObjectEnabler>();
    enabler->content = content;
    enabler->states = {menu, map};
    root->SetActive(true);
}

void LockMapButtonBelowItsLevel(engine::Button* mapButton) {
    engine::SceneObject* b = mapButton->Owner();
    engine::Image* lock = kit::MakeImage(b, "Lock", kit::At({0.5f, 0.5f}, {0, 0}, {90, 90}), "glyph_lock");
    lock->raycastTarget = false;
    auto* unlockLevel = engine::Engine::Current().Assets().Find<framework::IntVariable>("MapUnlockLevel");
    // A variable that already exists keeps its value; only a newly created one starts at
    // kMapUnlockLevel.
    if (!unlockLevel) {
        unlockLevel = engine::Engine::Current().Assets().Create<framework::IntVariable>("MapUnlockLevel");
        unlockLevel->SetValue(kMapUnlockLevel);
    }
    auto* enabler = b->AddComponent<ui::NumberBasedObjectEnabler>();
    // The button's child must be named "Label" to be found here; it is the counterpart of the
    // lock, which is the disabled content.
    enabler->content = b->FindChild("Label");
    enabler->disabledContent = lock->Owner();
    enabler->interactability = mapButton;
    enabler->currentLevel = SceneAsset<framework::IntVariable>("PlayerData_CurrentLevel");
    enabler->unlockLevel = unlockLevel;
}

}  // namespace app
