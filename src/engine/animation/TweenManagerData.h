#pragma once
// Internal to the tween library (TweenManager.cpp, TweenHandle.cpp,
// Sequence.cpp): the pooled tween record and the manager's state. Game code
// includes TweenManager.h instead.

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <variant>
#include <vector>

#include "engine/animation/TweenManager.h"

namespace engine {
namespace tweendetail {

template <class T>
struct Access {
    std::function<T()> get;
    std::function<void(T)> set;
};
using AnyAccess = std::variant<std::monostate, Access<float>, Access<Vec2>, Access<Vec3>, Access<Color>>;

enum class Behaviour : std::uint8_t { To, Rotate, Punch, Shake };

// One element of a sequence's timeline: a nested tween/sequence, or a callback.
struct Entry {
    double start = 0.0;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    std::function<void()> callback;  // set for a callback entry
};

struct Node {
    std::uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    bool paused = false;
    bool started = false;
    bool completed = false;
    bool nested = false;
    bool manual = false;
    bool unscaled = false;
    bool speedBased = false;
    bool useCurve = false;
    bool isSequence = false;
    bool cycleFresh = false;  // a sequence's playhead sits at a fresh cycle start
    Behaviour behaviour = Behaviour::To;
    RotateMode rotateMode = RotateMode::Shortest;
    LoopType loopType = LoopType::Restart;
    int dims = 1;
    int loops = 1;
    double delay = 0.0;
    double delayElapsed = 0.0;
    double duration = 0.0;  // one loop (the speed until a speed-based tween starts)
    double position = 0.0;  // delay excluded, loops included
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    AnimationCurve curve;
    float from[4] = {};
    float end[4] = {};  // end value; the punch or shake strength for those kinds
    float change[4] = {};
    int vibrato = 10;
    float elasticity = 1.f;
    float randomness = 90.f;
    bool snapping = false;
    bool fadeOut = true;
    std::uint32_t seed = 0;
    AnyAccess access;
    TweenTarget target;
    std::function<void()> onStart, onUpdate, onComplete;
    std::vector<Entry> entries;  // sequences only, sorted by start
    double lastInsert = 0.0;
};

}  // namespace tweendetail

struct TweenManager::Data {
    std::deque<tweendetail::Node> nodes;  // deque: references stay valid while callbacks create tweens
    std::vector<std::uint32_t> freeList;
    std::vector<std::uint32_t> running;   // roots in creation order
    float timeScale = 1.f;
    bool advancing = false;

    // Null when the handle's tween was released or never existed.
    tweendetail::Node* Lookup(std::uint32_t index, std::uint32_t generation);
    tweendetail::Node* LookupActive(std::uint32_t index, std::uint32_t generation);
    std::uint32_t Create();

    static double Full(const tweendetail::Node& n);
    void AdvanceRoot(std::uint32_t index, double dt);
    void Goto(std::uint32_t index, double position, bool fireCallbacks);
    void Kill(std::uint32_t index, bool complete);
    void MarkKilled(std::uint32_t index);
    void Compact();
    void Release(std::uint32_t index);
    bool TargetAlive(const tweendetail::Node& n) const;

    // Sequence building.
    bool AddChild(std::uint32_t seq, const TweenManager* owner, std::uint32_t index, std::uint32_t generation,
                  double& lengthOut);
    void InsertEntry(tweendetail::Node& seq, tweendetail::Entry entry);

private:
    void Startup(std::uint32_t index);
    void TweenGoto(std::uint32_t index, double position);
    void SequenceGoto(std::uint32_t index, double position, bool fireCallbacks);
    void RunCycle(std::uint32_t index, long long loop, double a, double b, bool fireCallbacks);
    void PlayTimeline(std::uint32_t index, double from, double to, bool fireCallbacks);
    void GotoChild(const tweendetail::Entry& entry, double local, bool fireCallbacks);
    void SetChildrenSilently(std::uint32_t index, bool toEnd);
    void Shift(std::uint32_t index, double times);
    void ApplyValue(tweendetail::Node& n);
};

}  // namespace engine
