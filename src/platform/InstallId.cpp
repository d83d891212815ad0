/*
 * Returns a random id from the preference store, making and storing a new one when the stored text
 * is not well formed.
 */
#include "platform/InstallId.h"

#include <random>

#include "engine/io/PreferenceStore.h"

namespace platform {

namespace {
constexpr std::size_t kDigits = 32;

bool WellFormed(const std::string& id) {
    return id.size() == kDigits && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}
}  // namespace

std::string InstallId::Make() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string id;
    while (id.size() < kDigits) {
        const unsigned bits = device();
        // Each draw gives 32 bits, hence eight digits of four bits, so a full id takes four draws.
        for (int shift = 0; shift < 32 && id.size() < kDigits; shift += 4) id += kHex[(bits >> shift) & 0xFu];
    }
    return id;
}

std::string InstallId::Get() {
    auto& store = engine::PreferenceStore::Instance();
    std::string id = store.GetString(kKey);
    // An empty or shortened value, or one with capital digits, fails this and is replaced.
    if (WellFormed(id)) return id;
    id = Make();
    store.SetString(kKey, id);
    return id;
}

}  // namespace platform
