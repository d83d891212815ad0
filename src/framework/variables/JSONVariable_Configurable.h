#pragma once
// A remotely configurable text holding a JSON record: after the text kind's
// step, objectValue becomes the JSON reading of the (new or kept) text as a T
// (members absent from the text keep their defaults). An empty text leaves
// objectValue alone; unreadable JSON is logged and objectValue kept.
// T provides to_json / from_json.

#include "framework/variables/StringVariable_Configurable.h"

#include <nlohmann/json.hpp>

namespace framework {

template <class T>
class JSONVariable_Configurable : public StringVariable_Configurable {
    VIALMIX_TYPE(JSONVariable_Configurable, StringVariable_Configurable)
public:
    T objectValue{};

    // The JSON text of objectValue.
    std::string DefaultValueText() const override { return nlohmann::json(objectValue).dump(); }

    void Sync(bool activated) override {
        StringVariable_Configurable::Sync(activated);
        const std::string text = Value();
        if (text.empty()) return;
        Guarded(text, [&] {
            T next{};
            nlohmann::json::parse(text).get_to(next);
            objectValue = std::move(next);
        });
    }

protected:
    JSONVariable_Configurable() = default;
};

}  // namespace framework
