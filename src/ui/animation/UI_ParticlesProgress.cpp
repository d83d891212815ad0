#include "ui/animation/UI_ParticlesProgress.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/ActionExtensions.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_ParticlesProgress);

namespace {
constexpr std::string_view kResourceSpriteField = "Image";

// Reads one text field of an asset through its field list.
class TextFieldReader final : public engine::FieldVisitor {
public:
    explicit TextFieldReader(std::string_view wanted) : wanted_(wanted) {}
    std::string value;
    bool found = false;

    void Field(std::string_view name, std::string& v) override {
        if (name == wanted_ && !found) value = v, found = true;
    }
    void Field(std::string_view, int&) override {}
    void Field(std::string_view, std::int64_t&) override {}
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, double&) override {}
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, std::vector<int>&) override {}
    void Field(std::string_view, std::vector<float>&) override {}
    void Field(std::string_view, std::vector<double>&) override {}
    void Field(std::string_view, std::vector<bool>&) override {}
    void Field(std::string_view, std::vector<std::string>&) override {}
    void Field(std::string_view, nlohmann::ordered_json&) override {}

protected:
    void Reference(std::string_view, const engine::TypeInfo&, engine::Asset*, std::function<void(engine::Asset*)>) override {}
    void ReferenceList(std::string_view, const engine::TypeInfo&, const std::vector<engine::Asset*>&,
                       std::function<void(std::vector<engine::Asset*>)>) override {}

private:
    std::string_view wanted_;
};
}  // namespace

void UI_ParticlesProgress::Awake() {
    progressFinished_ = false;
    SetResource(defaultResource);
    if (engine::ParticleSystem* system = particleSystem.Get()) {
        engine::Handle<UI_ParticlesProgress> self(this);
        collisionListener_ = system->onParticleCollision.Add([self](engine::Vec2) {
            if (auto* progress = self.Get()) progress->OnCollision();
        });
        listened_ = system;
    }
}

void UI_ParticlesProgress::OnDestroy() {
    engine::RoutineScheduler::Main().Stop(routineHandle_);
    if (engine::ParticleSystem* system = listened_.Get()) system->onParticleCollision.Remove(collisionListener_);
}

void UI_ParticlesProgress::SetResource(framework::Guarded_IntVariable* resource) {
    engine::ParticleSystem* system = particleSystem.Get();
    if (!resource || !system) return;
    TextFieldReader reader(kResourceSpriteField);
    resource->Fields(reader);
    if (reader.found) system->texture = reader.value;
}

void UI_ParticlesProgress::SetTotalParticles(int amount) {
    framework::ActionExtensions::Fire(OnBurstStarted, amount);
    if (engine::ParticleSystem* system = particleSystem.Get()) system->SetBurstCount(amount);
    totalParticles_ = amount;
    progressFinished_ = false;
    if (coinsToAward) coinsToAward->SetValue(coinsToAward->Value() + amount);
}

void UI_ParticlesProgress::OnCollision() {
    auto& scheduler = engine::RoutineScheduler::Main();
    scheduler.Stop(routineHandle_);
    routineHandle_ = scheduler.Start(CheckRoutine(), {}, engine::Handle<engine::Object>(this));
}

engine::Routine UI_ParticlesProgress::CheckRoutine() {
    for (int i = 0; i < kCheckFrames; ++i) {
        if (!UpdateCoins()) co_return;
        co_await engine::NextFrame();
    }
}

bool UI_ParticlesProgress::UpdateCoins() {
    engine::ParticleSystem* system = particleSystem.Get();
    const int live = system ? system->ParticleCount() : 0;
    framework::ActionExtensions::Fire(OnProgressChanged, totalParticles_ - live);
    if (live == 0 && !progressFinished_) {
        progressFinished_ = true;
        framework::ActionExtensions::Fire(OnProgressFinished);
        return false;
    }
    if (live > 0 && progressFinished_) progressFinished_ = false;
    return true;
}

}  // namespace ui
