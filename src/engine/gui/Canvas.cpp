/*
 * Computes canvas scale and size from the screen, sorts enabled canvases into layers and lays them
 * out. Enabling and disabling keep a registry, which Layers filters and sorts afresh on each call;
 * UpdateAll then runs UpdateLayout on the result. A root canvas is fitted to the screen before its
 * layout groups run, because the rectangles below derive from it. Clip serves the walk, narrowing
 * the state handed down to a mask's children.
 */
#include "engine/gui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/LayoutGroup.h"

namespace engine {

VIALMIX_REGISTER_TYPE(Canvas);
VIALMIX_REGISTER_TYPE(CanvasGroup);
VIALMIX_REGISTER_TYPE(RectMask2D);
VIALMIX_REGISTER_TYPE(GraphicRaycaster);

void Canvas::OnEnable() { ComponentRegistry<Canvas>::Add(this); }
void Canvas::OnDisable() { ComponentRegistry<Canvas>::Remove(this); }

ScreenRect Canvas::PixelRect() const {
    const ScreenInfo s = Engine::Current().GetBackend().Screen();
    return {0.f, 0.f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Canvas::ScaleFactor() const {
    // A zero or negative factor counts as 1, which keeps the divisions by the scale in Size and
    // UpdateLayout defined.
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
    const ScreenRect r = PixelRect();
    // An empty screen or reference has no usable ratio, and the logarithms below need positive
    // input.
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || r.width <= 0.f || r.height <= 0.f) return 1.f;
    const float logW = std::log2(r.width / referenceResolution.x);
    const float logH = std::log2(r.height / referenceResolution.y);
    if (screenMatchMode == ScreenMatchMode::Expand) return std::exp2(std::min(logW, logH));
    const float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // For a 2160 x 1920 screen and a 1080 x 1920 reference, logW is 1 and logH is 0: match 0 gives
    // 2, match 0.5 about 1.41, match 1 gives 1. Expand would give 1.
    return std::exp2(logW + (logH - logW) * m);
}

Vec2 Canvas::Size() const {
    const ScreenRect r = PixelRect();
    const float s = ScaleFactor();
    return {r.width / s, r.height / s};
}

bool Canvas::IsRootCanvas() const {
    // A disabled canvas above does not count, so switching a parent canvas off can turn this one
    // into a root.
    for (SceneObject* p = Owner()->Parent(); p; p = p->Parent())
        if (const Canvas* c = p->GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

int Canvas::SortingOrder() const {
    if (IsRootCanvas() || overrideSorting) return sortingOrder;
    // Nested canvases that are not layers are skipped; the nearest enabled layer above decides the
    // order.
    for (SceneObject* p = Owner()->Parent(); p; p = p->Parent())
        if (const Canvas* c = p->GetComponent<Canvas>(); c && c->Enabled() && c->IsLayer()) return c->SortingOrder();
    return sortingOrder;
}

RectTransform* Canvas::GetRectTransform() const { return Owner()->GetComponent<RectTransform>(); }

void Canvas::UpdateLayout() {
    RectTransform* rt = GetRectTransform();
    if (!rt) rt = Owner()->AddComponent<RectTransform>();
    if (IsRootCanvas()) {
        const ScreenRect r = PixelRect();
        const float s = ScaleFactor();
        Transform& t = Owner()->transform;
        // The pivot set below is the centre, so the object sits mid-screen: (540, 960) on 1080 x
        // 1920.
        t.x = r.x + r.width * 0.5f;
        t.y = r.y + r.height * 0.5f;
        t.rotationZ = 0.f;
        t.scaleX = t.scaleY = t.scaleZ = s;
        rt->anchorMin = rt->anchorMax = {0.f, 0.f};
        rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = {r.width / s, r.height / s};
        rt->Sync();
    }
    // The walk visits a parent before computing its children's rectangles, so what a group changes
    // on them is picked up in the same pass.
    Walk([](SceneObject& object, const CanvasWalkState&) {
        if (LayoutGroup* g = object.GetComponent<LayoutGroup>(); g && g->Enabled()) g->Apply();
    });
}

const std::vector<Canvas*>& Canvas::Layers() {
    // One vector is shared by all callers and refilled on each call. Copy the result if Layers may
    // run again while it is in use.
    static std::vector<Canvas*> layers;
    layers.clear();
    for (Canvas* c : ComponentRegistry<Canvas>::Items())
        if (c->IsLayer()) layers.push_back(c);
    // Insertion sort: stable without the temporary buffer stable_sort takes,
    // and there are only a handful of layers.
    for (std::size_t i = 1; i < layers.size(); ++i)
        for (std::size_t j = i; j > 0 && layers[j]->SortingOrder() < layers[j - 1]->SortingOrder(); --j)
            std::swap(layers[j], layers[j - 1]);
    return layers;
}

void Canvas::UpdateAll() {
    const auto& layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i) layers[i]->UpdateLayout();
}

void Canvas::Clip(CanvasWalkState& s) {
    // All four corners are needed because the object may be rotated. The clip is their upright
    // bounding box, so a 100 x 100 mask turned 45 degrees clips to about 141 x 141.
    Vec2 c[4] = {s.world.Apply({s.rect.x, s.rect.y}), s.world.Apply({s.rect.x + s.rect.width, s.rect.y}),
                 s.world.Apply({s.rect.x + s.rect.width, s.rect.y + s.rect.height}),
                 s.world.Apply({s.rect.x, s.rect.y + s.rect.height})};
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    if (s.clipped) {
        x0 = std::max(x0, s.clip.x), y0 = std::max(y0, s.clip.y);
        x1 = std::min(x1, s.clip.x + s.clip.width), y1 = std::min(y1, s.clip.y + s.clip.height);
    }
    s.clipped = true;
    // Masks that do not overlap give a zero size instead of a negative one: edges x0 = 60 and x1 =
    // 40 yield width 0, and clipped stays true.
    s.clip = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace engine
