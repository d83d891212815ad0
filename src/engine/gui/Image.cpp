#include "engine/gui/Image.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/render/SpriteCatalog.h"

namespace engine {

VIALMIX_REGISTER_TYPE(Image);

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

void Image::SetNativeSize() {
    const SpriteInfo* info = SpriteCatalog::Main().Find(sprite);
    RectTransform* rt = GetRectTransform();
    if (!info || !rt) return;
    const float k = 100.f / info->pixelsPerUnit;
    const Vec2 anchored = rt->AnchoredPosition();
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {info->width * k, info->height * k};
    rt->SetAnchoredPosition(anchored);
}

void Image::Populate(DrawList& list, const CanvasWalkState& state) {
    if (!Visible(state)) return;
    DrawCommand& c = Begin(list, DrawKind::Image, state);
    c.texture.assign(sprite);
    c.imageType = type;
    if (type == ImageType::Sliced)
        if (const SpriteInfo* info = SpriteCatalog::Main().Find(sprite)) c.border = info->border;
    c.fillMethod = fillMethod;
    c.fillAmount = type == ImageType::Filled ? fillAmount_ : 1.f;
    c.fillOrigin = fillOrigin;
    c.fillClockwise = fillClockwise;
}

}  // namespace engine
