// Every text serialiser of the persistent variables, on any stored text:
// reading never crashes, and only the kinds documented to reject text
// (dates, colours, dictionaries of lists, JSON records) throw; what a kind
// writes it reads back as the same text. Input: a kind byte, a flags byte
// (bit 0: the text is missing, bit 1: legacy read, bit 2: the current culture
// is de-DE), then the text.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/io/Culture.h"
#include "framework/variables/CustomSerializer_BigInteger.h"
#include "framework/variables/CustomSerializer_Bool.h"
#include "framework/variables/CustomSerializer_Color.h"
#include "framework/variables/CustomSerializer_DateTime.h"
#include "framework/variables/CustomSerializer_Dictionary.h"
#include "framework/variables/CustomSerializer_DictionaryCollection.h"
#include "framework/variables/CustomSerializer_Double.h"
#include "framework/variables/CustomSerializer_Float.h"
#include "framework/variables/CustomSerializer_GuardedBigInteger.h"
#include "framework/variables/CustomSerializer_GuardedInt.h"
#include "framework/variables/CustomSerializer_Int.h"
#include "framework/variables/CustomSerializer_IntArray.h"
#include "framework/variables/CustomSerializer_JSON_Full.h"
#include "framework/variables/CustomSerializer_ListString.h"
#include "framework/variables/CustomSerializer_Long.h"
#include "framework/variables/CustomSerializer_String.h"
#include "framework/variables/CustomSerializer_StringArray.h"
#include "framework/variables/HashsetStringVariable.h"
#include "framework/variables/SystemLanguageNames.h"

namespace {

using framework::StoredText;

// `rejects`: the kind may throw on text it cannot read.
template <class S>
void Exercise(const StoredText& text, bool legacy, bool rejects) {
    const S serializer;
    typename S::Value value{};
    try {
        value = legacy ? serializer.DeserializeLegacy(text) : serializer.Deserialize(text);
    } catch (const std::exception&) {
        if (!rejects) throw;
        return;
    }
    const std::string once = serializer.Serialize(value);
    const std::string twice = serializer.Serialize(serializer.Deserialize(once));
    if (twice != once) fuzz::Fail("written \"" + once + "\" reads back as \"" + twice + "\"");
}

using Kind = std::function<void(const StoredText&, bool)>;

template <class S>
Kind Reads(bool rejects) {
    return [rejects](const StoredText& text, bool legacy) { Exercise<S>(text, legacy, rejects); };
}

const std::vector<Kind>& Kinds() {
    using namespace framework;
    static const std::vector<Kind> kinds = {
        Reads<CustomSerializer_Int>(false),
        Reads<CustomSerializer_GuardedInt>(false),
        Reads<CustomSerializer_Long>(false),
        Reads<CustomSerializer_Float>(false),
        Reads<CustomSerializer_Double>(false),
        Reads<CustomSerializer_Bool>(false),
        Reads<CustomSerializer_BigInteger>(false),
        Reads<CustomSerializer_GuardedBigInteger>(false),
        Reads<CustomSerializer_String>(false),
        Reads<CustomSerializer_IntArray>(false),
        Reads<CustomSerializer_ListString>(false),
        Reads<CustomSerializer_StringArray>(false),
        Reads<CustomSerializer_Dictionary<int, int>>(false),
        Reads<CustomSerializer_Dictionary<std::string, bool>>(false),
        Reads<CustomSerializer_Dictionary<Language, bool>>(false),
        Reads<CustomSerializer_Dictionary<Language, int>>(false),
        Reads<CustomSerializer_Dictionary<Language, std::string>>(false),
        Reads<CustomSerializer_Color>(true),
        Reads<CustomSerializer_DateTime>(true),
        Reads<CustomSerializer_DictionaryCollection<Language, int>>(true),
        Reads<CustomSerializer_DictionaryCollection<Language, std::string>>(true),
        Reads<CustomSerializer_JSON_Full<StringSet>>(true),
    };
    return kinds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const Kind& kind = Kinds()[in.Pick(Kinds().size())];
    const std::uint8_t flags = in.Byte();
    // Making a culture is costly; switch only when the input asks for the other one.
    static int current = -1;
    if (current != (flags & 4)) {
        current = flags & 4;
        engine::Culture::SetCurrent(current ? "de-DE" : "en-US");
    }
    StoredText text;
    if (!(flags & 1)) text = in.Rest();
    kind(text, (flags & 2) != 0);
    return 0;
}
