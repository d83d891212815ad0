/*
 * Switches between the picture and the loading image, reading the popup's preview afresh at each
 * view update rather than keeping a copy of its state.
 */
#include "economy/rewards/UI_UnlockBackgroundPreview.h"

#include "economy/rewards/UI_UnlockBackground.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_UnlockBackgroundPreview);

namespace {
constexpr char kRefreshTag = 0;

void Show(engine::Image* image, bool on) {
    if (image) image->Owner()->SetActive(on);
}
}  // namespace

void UI_UnlockBackgroundPreview::Awake() {
    if (UI_UnlockBackground* popup = uiUnlockBackground.Get())
        popup->OnUpdateView += framework::Listener<>::ForTarget(this, &kRefreshTag, [this] { Refresh(); });
    // Catches up with a preview that was set before this listener was attached, and sets the first
    // state when there is no popup.
    Refresh();
}

void UI_UnlockBackgroundPreview::OnDestroy() {
    if (UI_UnlockBackground* popup = uiUnlockBackground.Get())
        popup->OnUpdateView -= framework::Listener<>::ForTarget(this, &kRefreshTag, [] {});
}

void UI_UnlockBackgroundPreview::Refresh() {
    UI_UnlockBackground* popup = uiUnlockBackground.Get();
    const bool shown = popup && !popup->BackgroundPreview.empty();
    // The sprite is replaced before the image is activated, so an old picture does not show first.
    if (shown)
        if (engine::Image* i = image.Get()) i->sprite = popup->BackgroundPreview;
    Show(image.Get(), shown);
    Show(loadingImage.Get(), !shown);
}

}  // namespace economy
