/*
 * Turns the JSON object that Fields() binds to data_ into the map that texts() serves, so
 * OnLoaded() must run after the fields are read.
 */
#include "framework/systems/LanguageTable.h"

#include "engine/core/EngineLog.h"

namespace framework {

VIALMIX_REGISTER_TYPE(LanguageTable);

void LanguageTable::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("texts", data_);
}

void LanguageTable::OnLoaded() {
    // Emptied first, so loading again keeps no text whose key is gone.
    texts_.clear();
    if (!data_.is_object()) {
        engine::LogError("Language table '" + Name() + "': texts is not an object of key to text; no texts");
        return;
    }
    for (const auto& [key, text] : data_.items()) {
        if (text.is_string()) texts_[key] = text.get<std::string>();
        else engine::LogError("Language table '" + Name() + "': the text of \"" + key + "\" is not a string; left out");
    }
}

}  // namespace framework
