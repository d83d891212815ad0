#pragma once
// A text entry, one line unless multiLine. A click while interactable focuses it; typing goes
// to the focused field (InsertText and Backspace, fed by the platform's text
// input or by tests); focus ends with Submit, DeactivateInputField or a press
// elsewhere, which invokes onEndEdit with the text. Every change of the text
// invokes onValueChanged. Characters the content type refuses, and those past
// characterLimit (in code points; 0 = no limit), are dropped. A multi-line
// field keeps line breaks ('\n') in standard content, and Return types one
// (Submit) instead of ending the edit.
// `textComponent` shows the text (asterisks for Password); `placeholder` is
// shown only while the text is empty.

#include <string>

#include "engine/gui/PointerEventData.h"
#include "engine/gui/Selectable.h"
#include "engine/gui/Text.h"
#include "engine/gui/UIEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
    VIALMIX_TYPE(InputField, Selectable)
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    bool readOnly = false;
    bool multiLine = false;
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    // The field that has focus now, or null.
    static InputField* Focused();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);  // filtered; notifies on change
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const { return Focused() == this; }

    void ActivateInputField();
    void DeactivateInputField();
    void InsertText(std::string_view utf8);
    void Backspace();
    // Return: a line break in a multi-line field, else the end of the edit.
    void Submit() {
        if (multiLine) InsertText("\n");
        else DeactivateInputField();
    }

    void OnPointerClick(PointerEventData&) override;
    void OnDeselect() override { DeactivateInputField(); }

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override;

private:
    std::string Filter(std::string_view utf8, const std::string& existing) const;
    void Show();
    std::string text_;
};

}  // namespace engine
