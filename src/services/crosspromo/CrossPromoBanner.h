#pragma once
// A cross-promotion banner: the cached picture at its configured size (each
// side clamped to 1..2048), a tap runs the click action. The picture is
// decoded on a worker and shown when ready, as a run-time sprite dropped
// again when the banner goes.

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/gui/Image.h"
#include "engine/render/RuntimeSprites.h"
#include "services/crosspromo/CrossPromoRecords.h"

namespace services {

class CrossPromoBanner : public engine::Component {
    VIALMIX_TYPE(CrossPromoBanner, engine::Component)
public:
    static constexpr int kMaxSide = 2048;

    engine::Handle<engine::SceneObject> content;
    engine::Handle<engine::Image> rawImage;

    void Load(const std::string& path, Vector2Int resolution, std::function<void()> click);
    void Show();
    void Click();
    const std::string& SpriteName() const { return sprite_; }

protected:
    void Update(const engine::Time&) override;
    void OnDestroy() override;

private:
    std::function<void()> clickAction_;
    std::shared_ptr<std::future<engine::DecodedImage>> decoding_;
    std::string pendingName_;
    std::string sprite_;
};

}  // namespace services
