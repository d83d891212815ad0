#include "ui/animation/UI_CustomFader.h"

#include "engine/core/SceneObject.h"
#include "ui/animation/GraphicProperties.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_CustomFader);
VIALMIX_REGISTER_TYPE(Rotate);

void UI_CustomFader::Activate(std::function<void()> onComplete) { FadeTo(activatedAlpha, true, std::move(onComplete)); }

void UI_CustomFader::Deactivate(std::function<void()> onComplete) {
    FadeTo(deactivatedAlpha, false, std::move(onComplete));
}

void UI_CustomFader::FadeTo(float alpha, bool raycasts, std::function<void()> onComplete) {
    engine::Image* image = TargetElement();
    if (!image) return;
    engine::Handle<engine::Image> h(image);
    bool toggle = toggleRaycasts;
    FadeGraphic(image, alpha, duration).OnComplete([h, toggle, raycasts, onComplete] {
        if (onComplete) onComplete();
        if (auto* i = h.Get(); i && toggle) i->raycastTarget = raycasts;
    });
}

void Rotate::Update(const engine::Time& time) {
    if (Owner()) Owner()->transform.rotationZ += speed * static_cast<float>(time.deltaTime);
}

}  // namespace ui
