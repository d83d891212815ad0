/*
 * Runs one routine per component: bind and download, load, then copy the sprite name to whichever
 * display components the owner has.
 */
#include "services/assets/AddressableSprite.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Image.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "services/assets/AssetManagementSystem.h"

namespace services {

VIALMIX_REGISTER_TYPE(AddressableSprite);

void AddressableSprite::Start() {
    if (!system || address.empty()) return;
    engine::RoutineScheduler::Main().Start(Show(), {}, engine::Handle<engine::Object>(this));
}

engine::Routine AddressableSprite::Show() {
    engine::Routine create = injector_.Create(system, address);
    co_await std::move(create);
    // Set before the load starts, so destruction during the load still gives up the owner's
    // reference. Earlier there is none to give up, and OnDestroy skips the unload.
    requested_ = true;
    engine::Routine load = injector_.LoadSprite(Owner());
    co_await std::move(load);
    if (injector_.assetInMemory && !injector_.assetInMemory->asset.empty()) Apply(injector_.assetInMemory->asset);
}

void AddressableSprite::Apply(const std::string& sprite) {
    if (auto* renderer = Owner()->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
    if (auto* image = Owner()->GetComponent<engine::Image>()) image->sprite = sprite;
}

void AddressableSprite::OnDestroy() {
    if (requested_) injector_.UnloadAsset(Owner());
}

}  // namespace services
