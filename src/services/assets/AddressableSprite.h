#pragma once
// Shows the sprite at an address on the object's sprite renderer or UI image:
// loads it through an AssetInjector when the object starts and lets it go
// when the object is destroyed. Until the load ends (and after a failed one)
// the sprite the scene set stays.

#include <string>

#include "engine/core/Component.h"
#include "services/assets/AssetInjector.h"

namespace services {

class AddressableSprite : public engine::Component {
    VIALMIX_TYPE(AddressableSprite, engine::Component)
public:
    AssetManagementSystem* system = nullptr;
    std::string address;

    const AssetInjector& Injector() const { return injector_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Show();
    void Apply(const std::string& sprite);

    AssetInjector injector_;
    bool requested_ = false;
};

}  // namespace services
