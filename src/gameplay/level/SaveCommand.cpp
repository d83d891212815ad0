/*
 * Converts a pour command to four plain integers and back, so that it can be stored as JSON.
 * FromCommand replaces bottle pointers and the colour by their positions in the pool and the
 * palette; GetSavingCommand turns the positions back after Check has accepted them. Both
 * directions therefore need the same pool and palette order. The JSON functions check only form
 * and int range, not whether an index fits the board.
 */
#include "gameplay/level/SaveCommand.h"

#include <iterator>
#include <limits>
#include <stdexcept>

#include "framework/runtime/Log.h"
#include "gameplay/bottle/BottleRules.h"
#include "gameplay/bottle/ColorsHandler.h"

namespace gameplay {

namespace {

constexpr const char* kIndexNotFoundMessage = "Index not found.";

// Bottles are matched by address, not by content, so two bottles with equal colours remain
// distinct.
int IndexOf(std::span<BottleController* const> pool, const BottleController* b) {
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (pool[i] == b) return static_cast<int>(i);
    return -1;
}

// The order must match the fields array in from_json, which pairs names and members by position.
constexpr const char* kFieldNames[] = {"StartBottleControllerIndex", "EndBottleControllerIndex",
                                       "ColorsAmountTransferred", "ColorTransferred"};

int ReadNumber(const nlohmann::ordered_json& v, const char* key) {
    if (!v.is_number_integer()) throw std::invalid_argument(std::string("\"") + key + "\" is not an integer");
    // Must come before the signed read below: an unsigned value above the signed 64-bit range
    // could wrap and slip through the later test.
    if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
        throw std::out_of_range(std::string("\"") + key + "\" is out of range");
    const long long n = v.get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        throw std::out_of_range(std::string("\"") + key + "\" is out of range");
    return static_cast<int>(n);
}

int ReadField(const nlohmann::ordered_json& j, const char* key) {
    return j.contains(key) ? ReadNumber(j.at(key), key) : 0;
}

}  // namespace

SaveCommand SaveCommand::FromCommand(const Command& command, std::span<const engine::Color> availableColors,
                                     std::span<BottleController* const> bottleControllers) {
    SaveCommand saved;
    saved.StartBottleControllerIndex = IndexOf(bottleControllers, command.StartBottleController);
    saved.EndBottleControllerIndex = IndexOf(bottleControllers, command.EndBottleController);
    saved.ColorsAmountTransferred = command.ColorsAmountTransferred;
    saved.ColorTransferred = -1;
    // The first match wins, so a colour that occurs twice in the palette is saved under its lower
    // index.
    for (std::size_t i = 0; i < availableColors.size(); ++i) {
        if (ColorsHandler::IsSameColor(availableColors[i], command.ColorTransferred)) {
            saved.ColorTransferred = static_cast<int>(i);
            break;
        }
    }
    const LayerRun& run = command.LayersTransferred;
    // When the colour is not in the palette and the last layer of the run was shown as hidden, its
    // real number is used instead. Real numbers start at 1 and palette indices at 0, so a real 3
    // is saved as 2.
    if (saved.ColorTransferred < 0 && !command.IsInversion() && run.count > 0 && run.shown[run.count - 1] == kHiddenColor) {
        const int real = run.real[run.count - 1];
        if (real >= 1 && real <= static_cast<int>(availableColors.size())) saved.ColorTransferred = real - 1;
    }
    bool missing = false;
    for (int* field : {&saved.StartBottleControllerIndex, &saved.EndBottleControllerIndex}) {
        if (*field < 0) {
            *field = kIndexNotFound;
            missing = true;
        }
    }
    // An inversion may lack a palette colour, so this alone does not count as missing for it.
    if (saved.ColorTransferred < 0) {
        saved.ColorTransferred = kIndexNotFound;
        missing |= !command.IsInversion();
    }
    // Logged once, however many fields are missing, and the command is still returned with its
    // marks in place.
    if (missing) framework::Log::Error(kIndexNotFoundMessage);
    return saved;
}

// Takes the number of bottles and of colours, and answers an empty text when the command fits.
// With six colours, index 5 passes and 6 is refused.
std::string SaveCommand::Check(int bottles, int colors) const {
    const auto in = [](int v, int n) { return v >= 0 && v < n; };
    if (!in(StartBottleControllerIndex, bottles) || !in(EndBottleControllerIndex, bottles))
        return "bottle index outside the board";
    if (ColorsAmountTransferred < 1 || ColorsAmountTransferred > kMaxColorsInBottle) return "amount outside 1..4";
    // Equal start and end mark an inversion, whose colour is not checked; its bottle indices and
    // amount still are.
    const bool inversion = StartBottleControllerIndex == EndBottleControllerIndex;
    if (!inversion && !in(ColorTransferred, colors)) return "colour outside the palette";
    return {};
}

std::optional<Command> SaveCommand::GetSavingCommand(std::span<const engine::Color> availableColors,
                                                     std::span<BottleController* const> bottleControllers) const {
    // Has to come first: the pool is indexed below without further tests.
    if (!Check(static_cast<int>(bottleControllers.size()), static_cast<int>(availableColors.size())).empty())
        return std::nullopt;
    Command c;
    c.StartBottleController = bottleControllers[StartBottleControllerIndex];
    c.EndBottleController = bottleControllers[EndBottleControllerIndex];
    c.ColorsAmountTransferred = ColorsAmountTransferred;
    // Tested again because Check lets an inversion through with any colour index. Outside the
    // palette, the command keeps its default colour. The layer run is not among the saved fields,
    // so it stays at its default too.
    if (ColorTransferred >= 0 && ColorTransferred < static_cast<int>(availableColors.size()))
        c.ColorTransferred = availableColors[ColorTransferred];
    return c;
}

void to_json(nlohmann::ordered_json& j, const SaveCommand& c) {
    // Written by position, for example [0,2,1,3] for one layer of palette colour 3 poured from
    // bottle 0 into bottle 2. Changing the order would change the meaning of stored texts.
    j = nlohmann::ordered_json::array(
        {c.StartBottleControllerIndex, c.EndBottleControllerIndex, c.ColorsAmountTransferred, c.ColorTransferred});
}

void from_json(const nlohmann::ordered_json& j, SaveCommand& c) {
    int* fields[] = {&c.StartBottleControllerIndex, &c.EndBottleControllerIndex, &c.ColorsAmountTransferred,
                     &c.ColorTransferred};
    // Both forms are read, though to_json writes only the array. The array must have exactly four
    // numbers, while the object form may leave out members, which then read as 0.
    if (j.is_array()) {
        if (j.size() != std::size(fields)) throw std::invalid_argument("a saved command has not four fields");
        for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = ReadNumber(j[i], kFieldNames[i]);
    } else if (j.is_object()) {
        for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = ReadField(j, kFieldNames[i]);
    } else {
        throw std::invalid_argument("a saved command is neither an array nor an object");
    }
}

}  // namespace gameplay
