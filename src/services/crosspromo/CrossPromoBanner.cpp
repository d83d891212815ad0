/*
 * Sizes the banner at once but fills in its picture later: Load starts a decode on a worker, and
 * Update collects the result and registers it as a sprite. `pendingName_` holds the name until
 * registration succeeds; only then does `sprite_` take it, so OnDestroy releases nothing that was
 * never registered.
 */
#include "services/crosspromo/CrossPromoBanner.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/sdl/ImageDecoder.h"
#include "framework/runtime/Log.h"

namespace services {

VIALMIX_REGISTER_TYPE(CrossPromoBanner);

void CrossPromoBanner::Load(const std::string& path, Vector2Int resolution, std::function<void()> click) {
    // The size is set before the picture is ready. A configured 0 by 5000 becomes 1 by 2048.
    if (auto* image = rawImage.Get())
        if (auto* rect = image->GetRectTransform())
            rect->sizeDelta = {static_cast<float>(std::clamp(resolution.x, 1, kMaxSide)),
                               static_cast<float>(std::clamp(resolution.y, 1, kMaxSide))};
    clickAction_ = std::move(click);
    // The file's stem makes the name, so "abc.png" registers as "crosspromo/abc".
    pendingName_ = "crosspromo/" + std::filesystem::path(path).stem().string();
    decoding_ = std::make_shared<std::future<engine::DecodedImage>>(std::async(std::launch::async, [path] {
        std::string error;
        engine::DecodedImage image = engine::ImageDecoder::DecodeFile(path, &error);
        if (!error.empty()) framework::Log::Warning("Cross-promotion banner " + path + ": " + error);
        return image;
    }));
}

void CrossPromoBanner::Update(const engine::Time&) {
    // A wait of zero seconds only polls, so a slow decode never holds up the frame.
    if (!decoding_ || decoding_->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    engine::DecodedImage image = decoding_->get();
    // A future gives its result once; dropping it makes later updates return at the null check.
    decoding_.reset();
    if (!engine::RuntimeSprites::Main().Register(pendingName_, std::move(image))) return;
    sprite_ = pendingName_;
    if (auto* i = rawImage.Get()) i->sprite = sprite_;
}

void CrossPromoBanner::OnDestroy() {
    if (!sprite_.empty()) engine::RuntimeSprites::Main().Release(sprite_);
}

void CrossPromoBanner::Show() {
    if (auto* c = content.Get()) c->SetActive(true);
}

void CrossPromoBanner::Click() {
    if (clickAction_) clickAction_();
}

}  // namespace services
