#pragma once
// Base of the scene components that exist once (the dispatcher above all).
//
// Contract:
// - Instance(): when no instance is stored or it died, searches the loaded
//   scenes (and the objects kept across loads) for a component of type T on an
//   active object and stores it; null when there is none (nothing is created).
//   Main thread only.
// - Waking: a component becomes the instance when there is none; a second one
//   logs the warning "Destroying this instance {0} because I found another."
//   with the type name of the instance found and destroys its own scene object
//   at the end of the frame. With dontDestroyOnLoad its object is kept across
//   scene loads (also a duplicate's, as it goes anyway).
// - Destroying any T clears the stored instance; the next Instance() searches
//   again and finds the survivor.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "framework/extensions/SceneObjectExtensions.h"
#include "framework/runtime/Log.h"

namespace framework {

inline constexpr std::string_view kSingletonDuplicateMessage =
    "Destroying this instance {0} because I found another.";

template <class T>
class Singleton : public engine::Component {
    using Base = engine::Component;
    VIALMIX_TYPE(Singleton, Base)
public:
    static T* Instance() {
        auto& stored = State().instance;
        if (!stored.IsAlive()) stored = Find();
        return stored.Get();
    }

    // Scene data: keep this component's object across scene loads.
    bool dontDestroyOnLoad = false;

    // Forgets the stored instance (tests start from a clean state).
    static void ResetForTests() { State().instance = nullptr; }

protected:
    void Awake() override {
        if (!Instance()) State().instance = static_cast<T*>(this);
        T* found = Instance();
        if (found != this) {
            Log::Warning(detail::SimpleFormat(kSingletonDuplicateMessage, {std::string(found->Type().name)}));
            if (Owner()) SceneObjectExtensions::Destroy(*Owner());
        }
        if (dontDestroyOnLoad && Owner()) Owner()->KeepAcrossLoads();
    }

    void OnDestroy() override { State().instance = nullptr; }

private:
    struct Shared {
        engine::Handle<T> instance;
    };
    static Shared& State() {
        static Shared shared;
        return shared;
    }

    static T* Find() {
        auto& scenes = engine::Engine::Current().Scenes();
        std::vector<engine::Scene*> all = scenes.LoadedScenes();
        all.push_back(&scenes.PersistentScene());
        for (engine::Scene* scene : all) {
            for (engine::SceneObject* root : scene->Roots()) {
                for (T* candidate : root->template GetComponentsInChildren<T>(false)) {
                    if (candidate->IsAlive() && !candidate->IsDestroyPending() &&
                        !candidate->Owner()->IsDestroyPending())
                        return candidate;
                }
            }
        }
        return nullptr;
    }
};

}  // namespace framework
