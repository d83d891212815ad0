#pragma once
// Base of the small text elements: ThisText is its own `text`, or the text
// component on its own object (found once).

#include <string>

#include "engine/core/Component.h"
#include "engine/gui/Text.h"

namespace ui {

class TextElement : public engine::Component {
    VIALMIX_TYPE(TextElement, engine::Component)
public:
    engine::Text* ThisText() {
        if (!text_ && Owner()) text_ = Owner()->GetComponent<engine::Text>();
        return text_.Get();
    }
    void SetTextComponent(engine::Text* text) { text_ = text; }
    virtual void SetText(const std::string& text) {
        if (auto* t = ThisText()) t->text = text;
    }

protected:
    TextElement() = default;

private:
    engine::Handle<engine::Text> text_;
};

}  // namespace ui
