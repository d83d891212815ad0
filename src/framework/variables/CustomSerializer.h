#pragma once
// Turns one value into the one text a persistent variable is saved as, and
// back. One subclass per value kind fixes the text form; the forms are stored
// data, so they never change. Serialisers keep no state.
//
// Stored texts are culture-neutral: numbers and dates are written and read in
// the invariant culture. DeserializeLegacy reads texts older builds wrote in
// the device culture of their day (current culture first, then invariant).

#include <optional>
#include <string>

namespace framework {

// A stored text, which may be missing altogether (not the same as empty).
using StoredText = std::optional<std::string>;

template <class T>
class CustomSerializer {
public:
    using Value = T;
    virtual ~CustomSerializer() = default;

    // The base writes the empty text for any value.
    virtual std::string Serialize(const T&) const { return {}; }
    // The base reads every text as the default value.
    virtual T Deserialize(const StoredText&) const { return T{}; }
    // Kinds whose texts depend on culture override this; the rest read legacy
    // text as their own.
    virtual T DeserializeLegacy(const StoredText& data) const { return Deserialize(data); }
};

}  // namespace framework
