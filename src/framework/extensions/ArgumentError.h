#pragma once
// The errors the extension operations raise for a bad argument: each names the
// argument, so a caller's log says which one was wrong.

#include <stdexcept>
#include <string>

namespace framework {

class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"), param_(std::move(paramName)) {}
    const std::string& ParamName() const { return param_; }

private:
    std::string param_;
};

class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(const std::string& message, std::string paramName)
        : std::out_of_range(message + " (Parameter '" + paramName + "')"), param_(std::move(paramName)) {}
    const std::string& ParamName() const { return param_; }

private:
    std::string param_;
};

}  // namespace framework
