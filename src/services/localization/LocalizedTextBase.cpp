/*
 * Keeps a text element showing its key's text in the current language. OnEnable applies it at once
 * if the localization system is initialized, or else waits for the initialized event; either way
 * it follows the language variable until OnDisable. ApplyLocalization sets the font, then the
 * text.
 */
#include "services/localization/LocalizedTextBase.h"

#include "services/localization/LanguageVariable.h"

namespace services {

namespace {
// Its address, with the object, identifies the listener, so each ApplyListener() result can remove
// an earlier one.
constexpr char kApplyTag = 0;
}  // namespace

framework::Listener<> LocalizedTextBase::ApplyListener() {
    return framework::Listener<>::ForTarget(this, &kApplyTag, [this] { ApplyLocalization(); });
}

void LocalizedTextBase::Awake() {
    TextElement::Awake();
    if (engine::Text* t = ThisText()) {
        // Recorded before CheckFont can replace the font; later, a substitute could be mistaken
        // for the default.
        state_.defaultFont = t->font;
        state_.fontKnown = true;
    }
}

void LocalizedTextBase::OnEnable() {
    TextElement::OnEnable();
    if (!localizationSystem) return;
    if (!localizationSystem->Initialized()) {
        state_.subscribed = true;
        // Removing first keeps a single subscription when the element is enabled again before the
        // system is initialized.
        localizationSystem->onSystemInitialized -= ApplyListener();
        localizationSystem->onSystemInitialized += ApplyListener();
    } else if (state_.isApplied) {
        // The language may have changed while the element was disabled and not listening. Elements
        // that do not record their language apply again on each enable.
        if (!RecordsLanguage() || localizationSystem->CurrentLanguageValue() != state_.lastLanguageApplied)
            ApplyLocalization();
    } else {
        state_.isApplied = true;
        ApplyLocalization();
    }
    if (localizationSystem->CurrentLanguage) localizationSystem->CurrentLanguage->Subscribe(ApplyListener());
}

void LocalizedTextBase::OnDisable() {
    TextElement::OnDisable();
    if (!localizationSystem) return;
    if (state_.subscribed) localizationSystem->onSystemInitialized -= ApplyListener();
    if (localizationSystem->CurrentLanguage) localizationSystem->CurrentLanguage->Unsubscribe(ApplyListener());
}

void LocalizedTextBase::CheckFont() {
    engine::Text* t = ThisText();
    if (!changeFont || !t || !localizationSystem) return;
    if (!state_.fontKnown) {
        state_.defaultFont = t->font;
        state_.fontKnown = true;
    }
    // Looked up from the default font, not the one now shown, so substitutes do not build on each
    // other across language changes.
    const std::string substitute = localizationSystem->GetFont(state_.defaultFont);
    t->font = substitute.empty() ? state_.defaultFont : substitute;
}

// Needs a localizationSystem; ApplyLocalization checks for it before calling.
std::string LocalizedTextBase::LocalizedString() { return localizationSystem->Localize(Key(), textCase); }

std::string LocalizedTextBase::LocalizedWith(const std::string& value) {
    return localizationSystem->LocalizeFormatted(Key(), textCase, {engine::FormatArg(value)});
}

void LocalizedTextBase::ApplyLocalization() {
    if (!localizationSystem) return;
    CheckFont();
    if (RecordsLanguage()) state_.lastLanguageApplied = localizationSystem->CurrentLanguageValue();
    SetText(LocalizedString());
}

}  // namespace services
