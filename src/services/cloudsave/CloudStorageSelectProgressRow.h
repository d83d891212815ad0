#pragma once
// One line of a progress column: "<localised key>: <value>".

#include <string>

#include "engine/core/Component.h"
#include "engine/gui/Text.h"

namespace services {

class CloudStorageSelectProgressRow : public engine::Component {
    VIALMIX_TYPE(CloudStorageSelectProgressRow, engine::Component)
public:
    engine::Text* text = nullptr;

    void Init(const std::string& valueToDisplay) {
        if (text) text->text = valueToDisplay;
    }
};

}  // namespace services
