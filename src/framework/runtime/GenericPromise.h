#pragma once
// A data asset holding a value provider that one component installs and
// others call.
//
// - Set(func): stores the provider; when one was stored already, first logs
//   "The func was already initialized" to the engine console. The new one wins.
// - Get(): the provider's value. Without a provider it logs "The func is not
//   initialized" and gives T's default value.

#include "engine/core/Asset.h"
#include "engine/core/EngineLog.h"

#include <functional>

namespace framework {

inline constexpr std::string_view kPromiseAlreadySetMessage = "The func was already initialized";
inline constexpr std::string_view kPromiseNotSetMessage = "The func is not initialized";

template <class T>
class GenericPromise : public engine::Asset {
    VIALMIX_TYPE(GenericPromise, engine::Asset)
public:
    void Set(std::function<T()> newFunc) {
        if (func_) engine::LogError(kPromiseAlreadySetMessage);
        func_ = std::move(newFunc);
    }
    T Get() const {
        if (!func_) {
            engine::LogError(kPromiseNotSetMessage);
            return T{};
        }
        return func_();
    }
    bool IsInitialized() const { return static_cast<bool>(func_); }

protected:
    GenericPromise() = default;

private:
    std::function<T()> func_;
};

}  // namespace framework
