// The saved level state of a slot and its undo list on any stored text, as
// the game reads them back at start: reading rejects bad text by throwing a
// standard exception, never by crashing; what reads back is written again
// as an equal record; the checks the level manager runs on a saved board and
// on saved moves never crash. Input: a form byte, a pool-size byte, then the
// text. (The game-data store catches any std::exception a reader throws and
// keeps the slot's default.)

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "gameplay/bottle/BottleRules.h"
#include "gameplay/level/CommandsRegisteredVariable.h"
#include "gameplay/level/GameStateVariable.h"
#include "gameplay/level/LevelValidator.h"

namespace {

using namespace gameplay;

template <class T>
std::shared_ptr<T> Read(const std::string& text) {
    try {
        return OrderedRecordSerializer<T>().Deserialize(text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

template <class T>
void RoundTrip(const T& record) {
    const OrderedRecordSerializer<T> serializer;
    const std::string text = serializer.Serialize(std::make_shared<T>(record));
    const auto again = serializer.Deserialize(text);
    if (!again || !(*again == record)) fuzz::Fail("a saved record does not read back as itself: " + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const bool board = in.Pick(2) == 0;
    const int pool = in.Byte() % 20;
    const std::string text = in.Rest();
    if (board) {
        const auto state = Read<GameStateData>(text);
        if (!state) return 0;
        RoundTrip(*state);
        if (state->BottleColors) {
            for (const auto& entries : *state->BottleColors) BottleFromLevelEntries(entries);
            LevelValidator::Check(*state->BottleColors);
        }
    } else {
        const auto commands = Read<SaveCommandList>(text);
        if (!commands) return 0;
        RoundTrip(*commands);
        for (const SaveCommand& c : *commands) c.Check(pool, 12);
    }
    return 0;
}
