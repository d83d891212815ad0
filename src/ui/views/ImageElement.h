#pragma once
// Base of the small image elements: ThisImage is its own `image`, or the
// first active image at or below its object (found once).

#include <string>

#include "engine/core/Component.h"
#include "engine/gui/Image.h"

namespace ui {

class ImageElement : public engine::Component {
    VIALMIX_TYPE(ImageElement, engine::Component)
public:
    engine::Image* ThisImage() {
        if (!image_ && Owner()) image_ = Owner()->GetComponentInChildren<engine::Image>(false);
        return image_.Get();
    }
    void SetImageComponent(engine::Image* image) { image_ = image; }
    virtual void SetImage(const std::string& sprite) {
        if (auto* i = ThisImage()) i->sprite = sprite;
    }

protected:
    ImageElement() = default;

private:
    engine::Handle<engine::Image> image_;
};

}  // namespace ui
