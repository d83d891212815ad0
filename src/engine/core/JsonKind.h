#pragma once
// What a JSON value is, in the words load errors use: "a string", "an array",
// "null", ... ("expected an integer, got a string").

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

template <class BasicJson>
std::string JsonKind(const BasicJson& j) {
    switch (j.type()) {
        case BasicJson::value_t::null: return "null";
        case BasicJson::value_t::boolean: return "a boolean";
        case BasicJson::value_t::number_integer:
        case BasicJson::value_t::number_unsigned: return "an integer";
        case BasicJson::value_t::number_float: return "a number";
        case BasicJson::value_t::string: return "a string";
        case BasicJson::value_t::array: return "an array";
        case BasicJson::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

}  // namespace engine
