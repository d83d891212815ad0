/*
 * Drag and wheel input becomes canvas-unit steps that go through AddOffset into a short history
 * and through MoveContent onto the content. Releasing the pointer turns that history into a
 * velocity, which Step spends frame by frame. Step also notices size changes and clamps the
 * content again.
 */
#include "ui/scroll/Scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace ui {

VIALMIX_REGISTER_TYPE(Scroll);

void Scroll::Awake() {
    if (engine::SceneObject* tagged = engine::Engine::Current().Scenes().FindWithTag(cameraTag))
        mainCamera_ = tagged->GetComponent<engine::Camera>();
}

// A 1920 high canvas on a 960 high screen turns pointer y 100 into 200. The pointer comes back
// unscaled when there is no canvas or the screen size is zero.
engine::Vec2 Scroll::ToCanvas(engine::Vec2 pointer) const {
    const engine::RectTransform* canvas = canvasRect.Get();
    const engine::Camera* camera = mainCamera_.Get();
    if (!canvas) return pointer;
    const engine::Vec2 size = canvas->Size();
    const engine::ScreenInfo screen = engine::Engine::Current().GetBackend().Screen();
    const float w = camera ? static_cast<float>(camera->PixelWidth()) : static_cast<float>(screen.width);
    const float h = camera ? static_cast<float>(camera->PixelHeight()) : static_cast<float>(screen.height);
    if (w <= 0.f || h <= 0.f) return pointer;
    return {size.x * pointer.x / w, size.y * pointer.y / h};
}

float Scroll::DeltaSize() const {
    const engine::RectTransform* c = content.Get();
    const engine::RectTransform* v = viewport.Get();
    if (!c || !v) return 0.f;
    return std::max(0.f, c->Size().y - v->Size().y);
}

void Scroll::MoveContent(float d) {
    if (engine::RectTransform* c = content.Get()) {
        const engine::Vec2 at = c->AnchoredPosition();
        // Content no taller than the viewport has a range of 0, so it is held at the top.
        const float target = std::clamp(d + at.y, 0.f, DeltaSize());
        if (std::fabs(target - at.y) > 0.1f) c->SetAnchoredPosition({at.x, target});
    }
    // Fires on every call, even when the step was too small to write or the content was already at
    // an end.
    onValueChanged.Invoke();
}

void Scroll::AddOffset(float offset) {
    offsets_.push_back(offset);
    if (offsets_.size() > OFFSETS_AVERAGED) offsets_.erase(offsets_.begin());
}

void Scroll::AddDrag(engine::Vec2 pointer) {
    const engine::Vec2 at = ToCanvas(pointer);
    // A drag with no recorded press starts from its own position, so its first step is 0 and the
    // content doesn't jump.
    const float previous = dragCoordinates_.empty() ? at.y : dragCoordinates_.back().y;
    dragCoordinates_.push_back(at);
    AddOffset(at.y - previous);
    MoveContent(offsets_.back());
}

void Scroll::OnPointerDown(engine::PointerEventData& data) {
    velocity_ = 0.f;
    dragCoordinates_.clear();
    offsets_.clear();
    dragCoordinates_.push_back(ToCanvas(data.position));
}

void Scroll::OnDrag(engine::PointerEventData& data) { AddDrag(data.position); }

void Scroll::OnPointerUp(engine::PointerEventData& data) {
    // The release point counts as a last step. Steps of 10, 20 and 30 and a release on the spot
    // give 60 / 4 = 15.
    AddDrag(data.position);
    float sum = 0.f;
    for (float o : offsets_) sum += o;
    // Divided by four even when fewer steps are held: a short flick coasts less.
    velocity_ = sum * 0.25f;
    dragCoordinates_.clear();
    offsets_.clear();
}

void Scroll::OnScroll(engine::PointerEventData& data) {
    const engine::Vec2 wheel = ToCanvas(data.scrollDelta);
    AddOffset(wheel.y * scrollSensitivity);
    MoveContent(offsets_.back());
}

void Scroll::Step() {
    const engine::RectTransform* v = viewport.Get();
    const engine::RectTransform* c = content.Get();
    if (v && c) {
        const engine::Rect vr = v->GetRect(), cr = c->GetRect();
        const auto same = [](const engine::Rect& a, const engine::Rect& b) {
            return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
        };
        // A resize alone leads to MoveContent(0), which brings the content back inside a range
        // that may have shrunk.
        if (!same(vr, viewportOld_) || !same(cr, contentOld_)) {
            viewportOld_ = vr;
            contentOld_ = cr;
            changesMade_ = true;
        }
    }
    if (velocity_ != 0.f) {
        const float sign = velocity_ > 0.f ? 1.f : -1.f;
        // Rounding down ends the coast: at 0.135, 100 becomes 86, then 74, and 1 becomes 0. The
        // loss is per frame, whatever the frame time.
        velocity_ = sign * std::floor(std::fabs(velocity_) * (1.f - deceleration));
        offset_ = velocity_;
        changesMade_ = true;
    }
    if (changesMade_) {
        MoveContent(offset_);
        changesMade_ = false;
        offset_ = 0.f;
    }
}

float Scroll::VerticalNormalizedPosition() const {
    const float delta = DeltaSize();
    const engine::RectTransform* c = content.Get();
    if (delta <= 0.f || !c) return 0.f;
    // With a range of 1000, y 250 gives 0.75; 1 is the top and 0 the bottom.
    return 1.f - c->AnchoredPosition().y / delta;
}

void Scroll::SetVerticalNormalizedPosition(float value) {
    value = std::clamp(value, 0.f, 1.f);
    const float before = VerticalNormalizedPosition();
    if (engine::RectTransform* c = content.Get())
        c->SetAnchoredPosition({c->AnchoredPosition().x, std::max(0.f, (1.f - value) * DeltaSize())});
    // Compared in normalized units: the event needs a move of more than a tenth of the whole
    // range.
    if (std::fabs(VerticalNormalizedPosition() - before) > 0.1f) onValueChanged.Invoke();
}

}  // namespace ui
