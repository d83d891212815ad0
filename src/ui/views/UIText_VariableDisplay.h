#pragma once
// Shows a variable's value as text and follows its changes while enabled.
// Without a format context the text is the value's own text in the current
// culture; with one, the context formatted with the value as {0}. A context
// that is malformed (an unmatched brace, a bad index) is shown as written;
// it never throws.

#include <string>
#include <type_traits>

#include "engine/io/CompositeFormat.h"
#include "framework/variables/FloatVariable.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/StringVariable.h"
#include "ui/views/TextElement.h"

namespace ui {

template <class T, class U>
class UIText_VariableDisplay : public TextElement {
    using Base = TextElement;
    VIALMIX_TYPE(UIText_VariableDisplay, Base)
public:
    T* variable = nullptr;
    std::string context;

    virtual void UpdateText() {
        if (!variable) return;
        U value = variable->Value();
        if constexpr (std::is_constructible_v<engine::FormatArg, U>) {
            if (context.empty()) SetText(ValueText(value));
            else SetText(engine::Format(context, {engine::FormatArg(value)}));
        } else {
            // Values the formatter does not take (a language) show their display text.
            const std::string shown = variable->DisplayValue();
            SetText(context.empty() ? shown : engine::Format(context, {engine::FormatArg(shown)}));
        }
    }

protected:
    UIText_VariableDisplay() = default;
    void OnEnable() override {
        if (!variable) return;
        variable->Subscribe(ChangeListener());
        UpdateText();
    }
    void OnDisable() override {
        if (variable) variable->Unsubscribe(ChangeListener());
    }

    static std::string ValueText(const U& value) {
        if constexpr (std::is_same_v<U, std::string>) return value;
        else if constexpr (std::is_constructible_v<engine::FormatArg, U>) return engine::Format("{0}", {engine::FormatArg(value)});
        else return {};
    }

private:
    framework::Listener<> ChangeListener() {
        return framework::Listener<>::ForTarget(this, &kTag, [this] { UpdateText(); });
    }
    static constexpr char kTag = 0;
};

class UIText_VariableDisplay_Int : public UIText_VariableDisplay<framework::IntVariable, int> {
    using Base = UIText_VariableDisplay<framework::IntVariable, int>;
    VIALMIX_TYPE(UIText_VariableDisplay_Int, Base)
};

// Kept as its own kind for scenes that name it; behaves as the Int display.
class UI_TextVariableDisplayInt : public UIText_VariableDisplay<framework::IntVariable, int> {
    using Base = UIText_VariableDisplay<framework::IntVariable, int>;
    VIALMIX_TYPE(UI_TextVariableDisplayInt, Base)
};

class UIText_VariableDisplay_Float : public UIText_VariableDisplay<framework::FloatVariable, float> {
    using Base = UIText_VariableDisplay<framework::FloatVariable, float>;
    VIALMIX_TYPE(UIText_VariableDisplay_Float, Base)
};

class UIText_VariableDisplay_String : public UIText_VariableDisplay<framework::StringVariable, std::string> {
    using Base = UIText_VariableDisplay<framework::StringVariable, std::string>;
    VIALMIX_TYPE(UIText_VariableDisplay_String, Base)
};

}  // namespace ui
