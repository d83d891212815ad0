// The level-set reader and validator on any text: a deciphered set, a stored
// (enciphered) set and a remote override document. Nothing crashes; a level
// that reads as Ok passes the validator and has a bottle form the rules take.
// Input: a form byte, a level byte, then the text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzInput.h"
#include "gameplay/bottle/BottleRules.h"
#include "gameplay/level/EncryptionSettings.h"
#include "gameplay/level/LevelSetCipher.h"
#include "gameplay/level/LevelValidator.h"
#include "gameplay/level/LevelsDeserialization.h"
#include "gameplay/level/OverwroteLevels.h"

namespace {

using namespace gameplay;

void CheckPlayable(const LevelModel& model) {
    if (LevelValidator::Check(model.Bottles) != LevelFault::None) fuzz::Fail("a level read as Ok fails the validator");
    for (const BottlesModel& b : model.Bottles)
        if (!BottleFromLevelEntries(b.Colors)) fuzz::Fail("a level read as Ok holds a bottle the rules refuse");
}

void ReadLevels(const LevelsDeserialization& reader, int chosen) {
    for (int level : {1, 2, 11, chosen, chosen + 2500, 3000}) {
        LevelModel model;
        if (reader.ReadLevel(level, model) == LevelReadStatus::Ok) CheckPlayable(model);
        else if (!model.Bottles.empty()) fuzz::Fail("a failed read left a board in the model");
    }
}

const EncryptionSettings& Key() {
    static const EncryptionSettings key = *EncryptionSettings::Load(EncryptionSettings::DefaultFile());
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const std::size_t form = in.Pick(3);
    const int chosen = 1 + in.Byte();
    const std::string text = in.Rest();
    if (form == 0) {
        LevelModel model;
        LevelsDeserialization::ParseRecord(text, chosen, model);
        ReadLevels(LevelsDeserialization(text), chosen);
    } else if (form == 1) {
        if (auto set = LevelSetCipher::Decipher(text, Key())) ReadLevels(LevelsDeserialization(*set), chosen);
    } else {
        const std::optional<OverwroteLevels> overrides = OverwroteLevels::Parse(text);
        if (!overrides) return 0;
        for (const OverwroteLevel& level : overrides->overwroteLevels) LevelValidator::IsValidLevel(level);
        // Overrides in front of a set with no records: what reads is an override.
        ReadLevels(LevelsDeserialization("no records", [&] { return &*overrides; }), chosen);
    }
    return 0;
}
