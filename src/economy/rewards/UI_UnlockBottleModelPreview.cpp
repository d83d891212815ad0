/*
 * Draws the popup's two sprites, or a loading image while either is absent, and redraws whenever
 * the popup raises OnUpdateView. Awake records the size each image has in the layout, and every
 * Refresh fits the sprites into those recorded boxes.
 */
#include "economy/rewards/UI_UnlockBottleModelPreview.h"

#include <algorithm>

#include "economy/rewards/UI_UnlockBottleModel.h"
#include "engine/render/SpriteCatalog.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_UnlockBottleModelPreview);

namespace {
// The listener tag is this constant's address; its value plays no part.
constexpr char kRefreshTag = 0;

engine::Vec2 BoxOf(engine::Image* image) {
    engine::RectTransform* r = image ? image->GetRectTransform() : nullptr;
    return r ? r->sizeDelta : engine::Vec2{};
}

// Shows `sprite` in `image`, as large as `box` allows at the sprite's own
// proportions (a sprite of unknown size fills the box).
void ShowFitted(engine::Image* image, const std::string& sprite, engine::Vec2 box) {
    if (!image) return;
    image->sprite = sprite;
    image->Owner()->SetActive(true);
    engine::RectTransform* r = image->GetRectTransform();
    const engine::SpriteInfo* info = engine::SpriteCatalog::Main().Find(sprite);
    if (!r) return;
    if (!info || info->width <= 0.f || info->height <= 0.f || box.x <= 0.f || box.y <= 0.f) {
        r->sizeDelta = box;
        return;
    }
    // The smaller ratio keeps both sides inside the box: a 200 by 400 sprite in a 100 by 100 box
    // gets min(0.5, 0.25) = 0.25 and becomes 50 by 100.
    const float scale = std::min(box.x / info->width, box.y / info->height);
    r->sizeDelta = {info->width * scale, info->height * scale};
}

void Hide(engine::Image* image) {
    if (image) image->Owner()->SetActive(false);
}
}  // namespace

void UI_UnlockBottleModelPreview::Awake() {
    if (!uiUnlockBottleModel.Get() && Owner()) uiUnlockBottleModel = Owner()->GetComponentInParent<UI_UnlockBottleModel>();
    // The boxes must be read before the first Refresh, because ShowFitted overwrites sizeDelta;
    // measured later, they would shrink to the last sprite shown.
    contentBox_ = BoxOf(contentImage.Get());
    marginBox_ = BoxOf(marginImage.Get());
}

void UI_UnlockBottleModelPreview::OnEnable() {
    if (UI_UnlockBottleModel* popup = uiUnlockBottleModel.Get())
        popup->OnUpdateView += framework::Listener<>::ForTarget(this, &kRefreshTag, [this] { Refresh(); });
    // Updates raised while this was disabled were not heard, so the picture catches up here.
    Refresh();
}

void UI_UnlockBottleModelPreview::OnDisable() {
    if (UI_UnlockBottleModel* popup = uiUnlockBottleModel.Get())
        popup->OnUpdateView -= framework::Listener<>::ForTarget(this, &kRefreshTag, [] {});
}

void UI_UnlockBottleModelPreview::Refresh() {
    UI_UnlockBottleModel* popup = uiUnlockBottleModel.Get();
    if (popup && popup->HasBothPreviews()) {
        ShowFitted(contentImage.Get(), popup->BottleContentPreview, contentBox_);
        ShowFitted(marginImage.Get(), popup->BottleMarginPreview, marginBox_);
        Hide(loadingImage.Get());
        return;
    }
    Hide(contentImage.Get());
    Hide(marginImage.Get());
    if (engine::Image* l = loadingImage.Get()) l->Owner()->SetActive(true);
}

}  // namespace economy
