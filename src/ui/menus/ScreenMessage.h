#pragma once
// A short floating text: each ShowMessage places a copy of the template text
// under the parent at `startPosition`, lets it drift `movingSize` along
// `direction` for `movingTime` seconds and fade to `endAlpha` over the first
// (1 - fadePercent) of that time, then to 0 over the rest, and destroys it.
// Several messages live side by side. The template and the parent come from
// a ScreenMessageReferencer (or Initialize) before the first message; without
// them a message is only logged.

#include <optional>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Text.h"

namespace ui {

class ScreenMessage : public engine::Asset {
    VIALMIX_TYPE(ScreenMessage, engine::Asset)
public:
    static constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};

    explicit ScreenMessage(std::string name = {}) : engine::Asset(std::move(name)) {}

    engine::Vec3 startPosition{0.f, 0.f, 0.f};
    float movingSize = 150.f;
    engine::Vec3 direction{0.f, 1.f, 0.f};
    float startAlpha = 1.f;
    float endAlpha = 0.8f;
    float movingTime = 2.f;
    float fadePercent = 0.25f;
    engine::Color color{1.f, 1.f, 1.f, 1.f};
    int fontSize = 56;

    void Initialize(engine::SceneObject* parent, engine::Text* messageObject);
    // Shows `message`; returns the asset, so calls can be chained.
    ScreenMessage& ShowMessage(const std::string& message, std::optional<engine::Color> colour = std::nullopt,
                               std::optional<int> size = std::nullopt);
    ScreenMessage& ShowRedMessage(const std::string& message) { return ShowMessage(message, kRed); }

    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Handle<engine::SceneObject> parent_;
    engine::Handle<engine::Text> messageObject_;
};

}  // namespace ui
