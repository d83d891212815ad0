#pragma once
// A text that shows "v" and the application's version, written on its first frame.

#include "ui/views/TextElement.h"

namespace ui {

class UI_VersionText : public TextElement {
    VIALMIX_TYPE(UI_VersionText, TextElement)
protected:
    void Start() override;
};

}  // namespace ui
