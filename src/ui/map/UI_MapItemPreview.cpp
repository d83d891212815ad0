#include "ui/map/UI_MapItemPreview.h"

#include "ui/map/UI_MapUnlockItem.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_MapItemPreview);

namespace {
const int kUpdateTag = 0;
}

void UI_MapItemPreview::Awake() { item_ = GetComponentInParent<UI_MapUnlockItem>(true); }

void UI_MapItemPreview::OnEnable() {
    if (UI_MapUnlockItem* item = item_.Get())
        item->OnUpdateView += framework::Listener<>::ForTarget(this, &kUpdateTag, [this] { Refresh(); });
}

void UI_MapItemPreview::OnDisable() {
    if (UI_MapUnlockItem* item = item_.Get())
        item->OnUpdateView -= framework::Listener<>::ForTarget(this, &kUpdateTag, [] {});
}

void UI_MapItemPreview::Refresh() {
    UI_MapUnlockItem* item = item_.Get();
    if (engine::Image* i = image.Get(); i && item) i->sprite = item->ItemSprite();
}

}  // namespace ui
