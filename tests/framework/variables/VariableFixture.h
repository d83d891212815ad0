#pragma once
// A fresh headless engine with a dispatcher in a loaded scene; Frame() runs
// one real frame (the dispatcher drains in EarlyUpdate).

#include "engine/core/Engine.h"
#include "framework/runtime/Dispatcher.h"

#include <gtest/gtest.h>

namespace framework::testing {

class VariableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Dispatcher::ResetForTests();
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("start");
    }
    void TearDown() override {
        engine::Engine::Reset();
        Dispatcher::ResetForTests();
    }
    static Dispatcher& AddDispatcher() { return *engine::NewObject("Dispatcher")->AddComponent<Dispatcher>(); }
    static void Frame() { engine::Engine::Current().Loop().RunFrame(); }
    template <class T>
    static T& Make(std::string name = "var", std::string key = "key") {
        T* v = engine::Engine::Current().Assets().Create<T>(std::move(name));
        v->SetKey(std::move(key));
        return *v;
    }
};

// Counts change and display callbacks, and what the change callback read.
template <class V>
struct Recorder {
    explicit Recorder(V& variable) : v(variable) {
        v.Subscribe([this] { seen.push_back(v.Value()); });
        v.OnDisplayValueChanged += [this] { ++displays; };
    }
    V& v;
    std::vector<typename V::ValueType> seen;
    int displays = 0;
};

}  // namespace framework::testing
