#pragma once
// One language's texts: a table of text key to text, one asset (and one file
// under assets/data/localization/) per language so translators edit one file.
// Data: "texts", a JSON object of key to text. A text that is not a JSON
// string is logged with the table's name and its key and left out (the key
// then shows as itself).

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"

namespace framework {

class LanguageTable : public engine::Asset {
    VIALMIX_TYPE(LanguageTable, engine::Asset)
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    const Texts& texts() const { return texts_; }
    void SetTexts(Texts texts) { texts_ = std::move(texts); }

private:
    nlohmann::ordered_json data_ = nlohmann::ordered_json::object();
    Texts texts_;
};

}  // namespace framework
