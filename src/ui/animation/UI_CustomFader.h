#pragma once
// Fades the image on its own object (its GenericElement target, taken when it
// wakes) to an activated or deactivated alpha,
// then runs the given completion and, when toggleRaycasts, turns the image's
// raycasts on (activate) or off (deactivate).

#include <functional>

#include "engine/core/Component.h"
#include "engine/gui/Image.h"
#include "ui/views/GenericElement.h"

namespace ui {

class UI_CustomFader : public GenericElement<engine::Image> {
    using Base = GenericElement<engine::Image>;
    VIALMIX_TYPE(UI_CustomFader, Base)
public:
    float activatedAlpha = 0.5f;
    float deactivatedAlpha = 0.f;
    float duration = 0.2f;
    bool toggleRaycasts = true;

    void Activate(std::function<void()> onComplete = {});
    void Deactivate(std::function<void()> onComplete = {});

private:
    void FadeTo(float alpha, bool raycasts, std::function<void()> onComplete);
};

// Turns its object about z by `speed` degrees per second, every frame.
class Rotate : public engine::Component {
    VIALMIX_TYPE(Rotate, engine::Component)
public:
    float speed = 0.f;
    void SetSpeed(float degreesPerSecond) { speed = degreesPerSecond; }

protected:
    void Update(const engine::Time& time) override;
};

// Alpha of an image, the other channels kept.
struct ImageExtensions {
    static void ClearAlpha(engine::Image* image) { SetAlpha(image, 0.f); }
    static void MaxAlpha(engine::Image* image) { SetAlpha(image, 1.f); }
    static void SetAlpha(engine::Image* image, float alpha) {
        if (image) image->color.a = alpha;
    }
};

}  // namespace ui
