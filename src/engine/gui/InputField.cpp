#include "engine/gui/InputField.h"

#include <cctype>

#include "engine/gui/EventSystem.h"

namespace engine {

VIALMIX_REGISTER_TYPE(InputField);

namespace {
InputField* gFocused = nullptr;

std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

InputField* InputField::Focused() { return gFocused; }

std::string InputField::Filter(std::string_view in, const std::string& existing) const {
    std::string out;
    std::size_t count = CodePoints(existing);
    std::string sofar = existing;
    for (std::size_t i = 0; i < in.size();) {
        std::size_t len = 1;
        while (i + len < in.size() && (static_cast<unsigned char>(in[i + len]) & 0xC0) == 0x80) ++len;
        const std::string_view cp = in.substr(i, len);
        i += len;
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        const unsigned char c = static_cast<unsigned char>(cp[0]);
        bool ok = true;
        switch (contentType) {
            case ContentType::IntegerNumber:
                ok = len == 1 && (std::isdigit(c) || (c == '-' && sofar.empty()));
                break;
            case ContentType::DecimalNumber:
                ok = len == 1 && (std::isdigit(c) || (c == '-' && sofar.empty()) ||
                                  (c == '.' && sofar.find('.') == std::string::npos));
                break;
            case ContentType::Alphanumeric:
                ok = len == 1 && std::isalnum(c);
                break;
            case ContentType::Standard:
            case ContentType::Password:
                ok = (c == '\n' && multiLine) || (c != '\n' && c != '\r' && c != '\t' && (len > 1 || c >= 0x20));
                break;
        }
        if (!ok) continue;
        out.append(cp);
        sofar.append(cp);
        ++count;
    }
    return out;
}

void InputField::Show() {
    if (Text* t = textComponent.Get())
        t->text = contentType == ContentType::Password ? std::string(CodePoints(text_), '*') : text_;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Filter(text, {});
    Show();
}

void InputField::SetText(std::string text) {
    const std::string before = text_;
    SetTextWithoutNotify(std::move(text));
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable() || readOnly) return;
    if (gFocused && gFocused != this) gFocused->DeactivateInputField();
    gFocused = this;
}

void InputField::DeactivateInputField() {
    if (gFocused != this) return;
    gFocused = nullptr;
    onEndEdit.Invoke(text_);
}

void InputField::InsertText(std::string_view utf8) {
    if (!IsFocused()) return;
    const std::string add = Filter(utf8, text_);
    if (add.empty()) return;
    text_ += add;
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (!IsFocused() || text_.empty()) return;
    std::size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
    if (gFocused == this) DeactivateInputField();
}

}  // namespace engine
