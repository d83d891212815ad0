#pragma once
// A service with a configuration asset (type T), found by the name
// configName() ("GameConfig_Storage", "GameConfig_Ads", ...) in the engine's
// asset database on first use.

#include <string>

#include "engine/core/Engine.h"
#include "framework/systems/ZamrockSystem.h"

namespace framework {

template <class T>
class ZamrockSystem_Configurable : public ZamrockSystem {
    using Base = ZamrockSystem;
    VIALMIX_TYPE(ZamrockSystem_Configurable, Base)
public:
    virtual std::string configName() const = 0;

    // The configuration; null while no asset of that name and type exists
    // (the next read looks again).
    T* config() {
        if (!config_) FetchConfig();
        return config_.Get();
    }

protected:
    ZamrockSystem_Configurable() = default;
    explicit ZamrockSystem_Configurable(std::string name) : Base(std::move(name)) {}

private:
    void FetchConfig() {
        config_ = engine::Handle<T>(engine::Engine::Current().Assets().template Find<T>(configName()));
    }
    engine::Handle<T> config_;
};

}  // namespace framework
