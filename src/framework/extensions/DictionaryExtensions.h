#pragma once
// Dictionary and collection helpers. A dictionary here is any range of
// key/value pairs: OrderedDictionary or a std::map kind.

#include <string>
#include <utility>

#include "engine/io/CompositeFormat.h"
#include "framework/extensions/ArgumentError.h"
#include "framework/runtime/Log.h"

namespace framework {

class DictionaryExtensions {
public:
    // Adds every element of `source` to `target`, in order. A missing target
    // or source is an argument error naming it.
    template <class Target, class Source>
    static void AddRange(Target* target, const Source* source) {
        if (!target) throw ArgumentError("Value cannot be null.", "target");
        if (!source) throw ArgumentError("Value cannot be null.", "source");
        for (const auto& element : *source) {
            if constexpr (requires { target->push_back(element); }) target->push_back(element);
            else target->insert(element);
        }
    }

    // Adds each entry of `source` whose key `target` lacks, in the order of
    // `source`; with no target or no source nothing changes.
    template <class Dictionary>
    static void AddUnique(Dictionary* target, const Dictionary* source) {
        if (!target || !source) return;
        for (const auto& [key, value] : *source) {
            if constexpr (requires { target->TryAdd(key, value); }) target->TryAdd(key, value);
            else target->emplace(key, value);
        }
    }

    // "{" + each entry as "\"key\": [value]", joined by line feeds, + "}".
    // A readable dump, not JSON: there are no commas between entries.
    template <class Dictionary>
    static std::string Jsonize(const Dictionary& dict) {
        return "{" + Joined(dict, "\"{0}\": [{1}]", "\n") + "}";
    }

    // Each entry as "key: value", one per line.
    template <class Dictionary>
    static std::string Print(const Dictionary& dictionary) {
        return Joined(dictionary, "{0}: {1}", "\n");
    }

private:
    template <class Dictionary>
    static std::string Joined(const Dictionary& dict, std::string_view entryFormat, std::string_view separator) {
        std::string out;
        bool first = true;
        for (const auto& [key, value] : dict) {
            if (!first) out += separator;
            first = false;
            out += engine::Format(entryFormat, {detail::ToFormatArg(key), detail::ToFormatArg(value)});
        }
        return out;
    }
};

}  // namespace framework
