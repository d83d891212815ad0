#include "ui/map/UI_MapItemPreview.h"

#include "ui/map/UI_MapUnlockItem.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_MapItemPreview);

namespace {
const int kUpdateTag = 0;
}

void UI_MapItemPreview::Awake() { item_ = GetComponentInParent<UI_MapUnlockItem>(true); }

// Subscribed once and then only switched with the part: the item shows and
// hides its views each time its line re-indexes while the map scrolls, and
// each subscription makes a listener.
void UI_MapItemPreview::OnEnable() {
    listening_ = true;
    UI_MapUnlockItem* item = item_.Get();
    if (!item || subscribed_) return;
    subscribed_ = true;
    item->OnUpdateView += framework::Listener<>::ForTarget(this, &kUpdateTag, [this] {
        if (listening_) Refresh();
    });
}

void UI_MapItemPreview::OnDisable() { listening_ = false; }

void UI_MapItemPreview::OnDestroy() {
    if (UI_MapUnlockItem* item = item_.Get(); item && subscribed_)
        item->OnUpdateView -= framework::Listener<>::ForTarget(this, &kUpdateTag, [] {});
    subscribed_ = false;
}

void UI_MapItemPreview::Refresh() {
    UI_MapUnlockItem* item = item_.Get();
    if (engine::Image* i = image.Get(); i && item) i->sprite = item->ItemSprite();
}

}  // namespace ui
