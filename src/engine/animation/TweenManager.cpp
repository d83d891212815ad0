/*
 * Runs the tween pool and its playback. Creation takes a slot and lists it in running; Advance
 * then moves the root tweens through AdvanceRoot and Goto, which either writes a value through the
 * setter or plays a sequence's entries, recursing into its children. A finished or killed tween is
 * only flagged, and Compact frees its slot before or after the advance loop. Callbacks may kill
 * tweens at any point, so playback checks the killed flag again after running them. The engine
 * loop drives the main manager in its tween phase.
 */
#include "engine/animation/TweenManager.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <type_traits>

#include "engine/core/EngineLog.h"
#include "engine/animation/TweenManagerData.h"

namespace engine {

using tweendetail::Access;
using tweendetail::Behaviour;
using tweendetail::Entry;
using tweendetail::Node;

namespace {
constexpr double kInfinite = std::numeric_limits<double>::infinity();
// Whole loops of a sequence crossed in one step beyond this are not replayed.
constexpr long long kMaxReplayedLoops = 64;

void Store(float v, float out[4]) { out[0] = v; }
void Store(Vec2 v, float out[4]) { out[0] = v.x, out[1] = v.y; }
void Store(Vec3 v, float out[4]) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
void Store(Color v, float out[4]) { out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a; }

// Inverse of Store: builds a T from the first one to four floats, the same count as the tween's
// dims.
template <class T>
T Load(const float v[4]) {
    if constexpr (std::is_same_v<T, float>) return v[0];
    else if constexpr (std::is_same_v<T, Vec2>) return Vec2{v[0], v[1]};
    else if constexpr (std::is_same_v<T, Vec3>) return Vec3{v[0], v[1], v[2]};
    else return Color{v[0], v[1], v[2], v[3]};
}

void Read(Node& n, float out[4]) {
    std::visit(
        [&](auto& a) {
            // Sequences have no accessors and hold monostate, so there is nothing to read. An
            // empty getter leaves out unchanged.
            if constexpr (!std::is_same_v<std::decay_t<decltype(a)>, std::monostate>) {
                if (a.get) Store(a.get(), out);
            }
        },
        n.access);
}

void Write(Node& n, const float v[4]) {
    std::visit(
        [&](auto& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (!std::is_same_v<A, std::monostate>) {
                using T = std::decay_t<decltype(a.get())>;
                if (a.set) a.set(Load<T>(v));
            }
        },
        n.access);
}

// Deterministic 0..1 value for (seed, k).
float Random01(std::uint32_t seed, std::uint64_t k) {
    // The result depends on seed and k alone, so a shake looks the same when it is replayed,
    // reversed or jumped into.
    std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32) ^ (k * 0x9E3779B97F4A7C15ull);
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result stays below 1 instead of rounding up to
    // it.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float PunchFactor(const Node& n, float e) {
    const long halfSwings = std::max(1L, std::lround(2.0 * n.vibrato * n.duration));
    float f = (1.f - e) * std::sin(std::numbers::pi_v<float> * static_cast<float>(halfSwings) * e);
    // Elasticity scales just the swings to the far side: 0.5 turns -0.85 into -0.425, and 0
    // removes them.
    if (f < 0.f) f *= n.elasticity;
    return f;
}

// Offset at the k-th corner of the shake's path. The first and last corners are zero, so the value
// leaves from and returns to its start.
void ShakePoint(const Node& n, long k, long segments, float out[3]) {
    if (k <= 0 || k >= segments) {
        out[0] = out[1] = out[2] = 0.f;
        return;
    }
    const float base = Random01(n.seed, 0) * 360.f;
    // Random draw 0 is the shared base angle; corner k uses draws 2k and 2k + 1. As k is at least
    // 1 here, no draw is used twice.
    const float deviation = (2.f * Random01(n.seed, 2 * k) - 1.f) * n.randomness;
    // Adding 180 degrees per corner throws successive corners to opposite sides, and the deviation
    // bends that by up to randomness degrees either way.
    const float angle = (base + 180.f * static_cast<float>(k) + deviation) * std::numbers::pi_v<float> / 180.f;
    // With fading and 4 segments, corners 1, 2 and 3 have strengths 0.75, 0.5 and 0.25.
    const float magnitude = n.fadeOut ? 1.f - static_cast<float>(k) / static_cast<float>(segments) : 1.f;
    out[0] = std::cos(angle) * n.end[0] * magnitude;
    out[1] = std::sin(angle) * n.end[1] * magnitude;
    out[2] = (2.f * Random01(n.seed, 2 * k + 1) - 1.f) * n.end[2] * magnitude;
}

void ShakeOffset(const Node& n, float e, float out[3]) {
    // Two segments at least, because with one both corners would be the zero ends and nothing
    // would move.
    const long segments = std::max(2L, std::lround(n.vibrato * n.duration));
    const double pos = static_cast<double>(e) * static_cast<double>(segments);
    // At e = 1 the position equals segments; the cap keeps k on the last segment with f = 1, which
    // lands on the zero corner. With 10 segments, e = 0.25 gives position 2.5, halfway between
    // corners 2 and 3.
    const long k = std::min(static_cast<long>(pos), segments - 1);
    const float f = static_cast<float>(pos - static_cast<double>(k));
    float a[3], b[3];
    ShakePoint(n, k, segments, a);
    ShakePoint(n, k + 1, segments, b);
    for (int i = 0; i < 3; ++i) out[i] = a[i] + (b[i] - a[i]) * f;
}

// (loop index, position within that loop); the exact end of a loop belongs to it.
std::pair<long long, double> Split(const Node& n, double position) {
    if (n.duration <= 0.0) return {0, 0.0};
    if (position <= 0.0) return {0, 0.0};
    // With 2 s loops, position 4 gives loop 1 at 2.0 and position 5 gives loop 2 at 1.0. A tween
    // that ends therefore rests on its end value and not on the start of a next loop.
    const long long loop = static_cast<long long>(std::ceil(position / n.duration)) - 1;
    return {loop, position - static_cast<double>(loop) * n.duration};
}
}  // namespace

// ---- pool ----

Node* TweenManager::Data::Lookup(std::uint32_t index, std::uint32_t generation) {
    if (index >= nodes.size()) return nullptr;
    Node& n = nodes[index];
    // The generation differs once a slot has been released, so an old handle can't reach the
    // slot's next tween.
    return n.inUse && n.generation == generation ? &n : nullptr;
}

// Also hides killed tweens whose slot Compact has not freed yet.
Node* TweenManager::Data::LookupActive(std::uint32_t index, std::uint32_t generation) {
    Node* n = Lookup(index, generation);
    return n && !n->killed ? n : nullptr;
}

std::uint32_t TweenManager::Data::Create() {
    std::uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        nodes.emplace_back();
        index = static_cast<std::uint32_t>(nodes.size() - 1);
        // A slot is in the free list at most once, so with this room Release can push without
        // allocating.
        freeList.reserve(nodes.size());
    }
    Node& n = nodes[index];
    const std::uint32_t generation = n.generation;
    // The entry vector is carried over the reset to keep its capacity for the next sequence in
    // this slot.
    std::vector<Entry> entries = std::move(n.entries);
    entries.clear();
    n = Node{};
    // The generation must outlive the reset; starting again from the default would make old
    // handles match.
    n.generation = generation;
    n.entries = std::move(entries);
    n.inUse = true;
    running.push_back(index);
    return index;
}

// Frees a slot and, for a sequence, its children. Their generations are checked first, because a
// child may already have been released and its slot reused.
void TweenManager::Data::Release(std::uint32_t index) {
    Node& n = nodes[index];
    if (!n.inUse) return;
    for (const Entry& e : n.entries) {
        if (!e.callback && Lookup(e.index, e.generation)) Release(e.index);
    }
    n.inUse = false;
    ++n.generation;
    // Dropping the functions now frees what they captured, rather than holding it until the slot
    // is reused.
    n.access = std::monostate{};
    n.onStart = nullptr;
    n.onUpdate = nullptr;
    n.onComplete = nullptr;
    n.target = {};
    n.entries.clear();
    freeList.push_back(index);
}

// Frees killed tweens and drops nested ones from running, keeping the others in order. A dropped
// child stays in use and is released through its sequence.
void TweenManager::Data::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < running.size(); ++i) {
        const std::uint32_t index = running[i];
        Node& n = nodes[index];
        // A child listed after its killed sequence was already released with it earlier in this
        // pass.
        if (!n.inUse) continue;
        if (n.killed) {
            Release(index);
            continue;
        }
        if (n.nested) continue;
        running[kept++] = index;
    }
    running.resize(kept);
}

// Flags the tween and its children but frees nothing: the callers up the stack, often in the
// middle of a callback, still use the record.
void TweenManager::Data::MarkKilled(std::uint32_t index) {
    Node& n = nodes[index];
    if (n.killed) return;
    n.killed = true;
    for (const Entry& e : n.entries) {
        if (!e.callback && Lookup(e.index, e.generation)) MarkKilled(e.index);
    }
}

bool TweenManager::Data::TargetAlive(const Node& n) const {
    // A tween without an object target counts as alive; an opaque target does not affect this.
    if (n.target.object.Raw() == nullptr) return true;
    const Object* o = n.target.object.Get();
    return o && o->IsActiveAndEnabled();
}

double TweenManager::Data::Full(const Node& n) {
    // Tested before the endless case, so a zero-length endless tween is finite and completes at
    // once.
    if (n.duration <= 0.0) return 0.0;
    if (n.loops < 0) return kInfinite;
    return n.duration * std::max(n.loops, 1);
}

// ---- playback ----

void TweenManager::Data::AdvanceRoot(std::uint32_t index, double dt) {
    Node& n = nodes[index];
    if (!TargetAlive(n)) {
        MarkKilled(index);
        return;
    }
    double step = dt;
    if (n.delayElapsed < n.delay) {
        // The part of the step that outlasts the delay goes to playback: with a 0.5 s delay, 0.4 s
        // elapsed and a 0.3 s step, the tween moves 0.2 s.
        n.delayElapsed += step;
        if (n.delayElapsed < n.delay) return;
        step = n.delayElapsed - n.delay;
        n.delayElapsed = n.delay;
    }
    Goto(index, n.position + step, true);
}

void TweenManager::Data::Goto(std::uint32_t index, double position, bool fireCallbacks) {
    if (nodes[index].isSequence) SequenceGoto(index, position, fireCallbacks);
    else TweenGoto(index, position);
}

void TweenManager::Data::Startup(std::uint32_t index) {
    Node& n = nodes[index];
    // Set before onStart runs, so a callback that moves this tween does not start it twice.
    n.started = true;
    if (n.isSequence) {
        n.cycleFresh = true;
    } else {
        // The start value is read now and not at creation, so the tween leaves from wherever the
        // property is when it begins.
        Read(n, n.from);
        for (int i = 0; i < n.dims; ++i) n.change[i] = 0.f;
        if (n.behaviour == Behaviour::To) {
            for (int i = 0; i < n.dims; ++i) n.change[i] = n.end[i] - n.from[i];
        } else if (n.behaviour == Behaviour::Rotate) {
            const float delta = n.end[0] - n.from[0];
            // Shortest wraps the change into -180..180: from 350 to 10 the difference is -340,
            // which becomes +20.
            n.change[0] = n.rotateMode == RotateMode::Shortest ? std::remainder(delta, 360.f) : delta;
        }
        if (n.speedBased) {
            double distance = 0.0;
            for (int i = 0; i < n.dims; ++i) distance += double(n.change[i]) * n.change[i];
            distance = std::sqrt(distance);
            // For a speed-based tween, duration has held units per second up to here: a change of
            // (3, 4, 0) at speed 10 is a distance of 5 and lasts 0.5 s.
            const double speed = n.duration;
            if (speed <= 0.0) {
                LogWarning("Speed-based tween with a speed of " + std::to_string(speed) + " completes at once");
                n.duration = 0.0;
            } else {
                n.duration = distance / speed;
            }
        }
    }
    if (n.onStart) n.onStart();
}

// Computes the value from position alone, in the order loop, time, ease, value, so any jump gives
// the same result as playing there.
void TweenManager::Data::ApplyValue(Node& n) {
    const auto [loop, local] = Split(n, n.position);
    double t = n.duration > 0.0 ? local / n.duration : 1.0;
    // A zero-length tween goes straight to its end.
    if (n.duration <= 0.0) t = 1.0;
    // Odd yoyo loops run backwards: a quarter into loop 1 is read at 0.75.
    if (n.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0 - t;
    const float tf = static_cast<float>(t);
    const float e = n.useCurve ? n.curve.Evaluate(tf * n.curve.EndTime()) : EvaluateEase(n.ease, tf, n.overshoot);
    float v[4] = {};
    switch (n.behaviour) {
        case Behaviour::To:
        case Behaviour::Rotate: {
            // Incremental adds one whole change per finished loop: from 0 with change 10, halfway
            // through loop 2 under a linear ease gives 25.
            const float k = e + (n.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.f);
            for (int i = 0; i < n.dims; ++i) v[i] = n.from[i] + n.change[i] * k;
            break;
        }
        case Behaviour::Punch: {
            // Back eases leave 0..1; punch and shake are defined only inside it.
            const float f = PunchFactor(n, std::clamp(e, 0.f, 1.f));
            for (int i = 0; i < n.dims; ++i) v[i] = n.from[i] + n.end[i] * f;
            break;
        }
        case Behaviour::Shake: {
            float off[3];
            ShakeOffset(n, std::clamp(e, 0.f, 1.f), off);
            for (int i = 0; i < n.dims; ++i) {
                v[i] = n.from[i] + off[i];
                // Rounds the final value, start included, and not just the offset.
                if (n.snapping) v[i] = std::round(v[i]);
            }
            break;
        }
    }
    Write(n, v);
}

void TweenManager::Data::TweenGoto(std::uint32_t index, double position) {
    Node& n = nodes[index];
    if (!n.started) {
        Startup(index);
        if (n.killed) return;
    }
    const double full = Full(n);
    // The position never passes the full length, so a large step lands exactly on the end.
    n.position = std::clamp(position, 0.0, full);
    ApplyValue(n);
    if (n.onUpdate) {
        n.onUpdate();
        if (n.killed) return;
    }
    if (n.position >= full) {
        // Completion fires once per arrival. A nested tween stays alive, since its sequence may
        // rewind it and play it again; the else branch below clears the flag for that.
        if (!n.completed) {
            n.completed = true;
            if (n.onComplete) n.onComplete();
            if (!n.nested) MarkKilled(index);
        }
    } else {
        n.completed = false;
    }
}

// Moves a sequence to an absolute position by playing each loop between the old and new ones, so
// children and callbacks are passed in order. For a 2 s sequence at 1.5, a 1 s step plays 1.5 to 2
// in loop 0, then 0 to 0.5 in loop 1.
void TweenManager::Data::SequenceGoto(std::uint32_t index, double position, bool fire) {
    Node& s = nodes[index];
    if (!s.started) {
        Startup(index);
        if (s.killed) return;
    }
    const double full = Full(s);
    const double dur = s.duration;
    const double target = std::clamp(position, 0.0, full);
    const double old = s.position;
    // Stored before anything plays, so callbacks that ask for the elapsed time get the new
    // position.
    s.position = target;
    if (dur <= 0.0) {
        if (!s.completed) PlayTimeline(index, 0.0, 0.0, fire);
    } else {
        const auto [oldLoop, oldLocal] = Split(s, old);
        const auto [newLoop, newLocal] = Split(s, target);
        if (newLoop == oldLoop) {
            RunCycle(index, oldLoop, oldLocal, newLocal, fire);
        } else if (newLoop > oldLoop) {
            RunCycle(index, oldLoop, oldLocal, dur, fire);
            for (long long loop = oldLoop + 1; loop <= newLoop && !s.killed; ++loop) {
                // Skips the middle of a very long jump but keeps the incremental offset right:
                // going from loop 0 to 100, Shift moves 99 loops here and the usual step below
                // adds the last one.
                if (newLoop - loop > kMaxReplayedLoops) {
                    if (s.loopType == LoopType::Incremental) Shift(index, static_cast<double>(newLoop - loop));
                    loop = newLoop;
                }
                if (s.loopType != LoopType::Yoyo) {
                    // Children return to their start before Shift moves those starts on; the
                    // backward branch does the reverse, moving starts back before sending children
                    // to their ends.
                    SetChildrenSilently(index, false);
                    if (s.loopType == LoopType::Incremental) Shift(index, 1.0);
                    // Restart and incremental loops begin anew at 0, so a callback placed there
                    // must fire again. Yoyo loops turn around instead, and the pass that reached
                    // the turning point already fired it.
                    s.cycleFresh = true;
                }
                RunCycle(index, loop, 0.0, loop == newLoop ? newLocal : dur, fire);
            }
        } else {
            RunCycle(index, oldLoop, oldLocal, 0.0, fire);
            for (long long loop = oldLoop - 1; loop >= newLoop && !s.killed; --loop) {
                if (loop - newLoop > kMaxReplayedLoops) {
                    if (s.loopType == LoopType::Incremental) Shift(index, -static_cast<double>(loop - newLoop));
                    loop = newLoop;
                }
                if (s.loopType != LoopType::Yoyo) {
                    if (s.loopType == LoopType::Incremental) Shift(index, -1.0);
                    SetChildrenSilently(index, true);
                }
                RunCycle(index, loop, dur, loop == newLoop ? newLocal : 0.0, fire);
            }
        }
    }
    if (s.killed) return;
    if (s.onUpdate) {
        s.onUpdate();
        if (s.killed) return;
    }
    if (target >= full) {
        if (!s.completed) {
            s.completed = true;
            if (s.onComplete) s.onComplete();
            if (!s.nested) MarkKilled(index);
        }
    } else {
        s.completed = false;
    }
}

void TweenManager::Data::RunCycle(std::uint32_t index, long long loop, double a, double b, bool fire) {
    const Node& s = nodes[index];
    // Mirrors odd yoyo loops: in a 2 s sequence, 0 to 0.5 becomes 2 to 1.5, which PlayTimeline
    // runs backwards.
    if (s.loopType == LoopType::Yoyo && loop % 2 == 1) {
        a = s.duration - a;
        b = s.duration - b;
    }
    PlayTimeline(index, a, b, fire);
}

// Plays one stretch of the timeline, in entry order forwards and in reverse order backwards. When
// two children drive the same property, going backwards undoes the later one first, so the earlier
// one's value remains.
void TweenManager::Data::PlayTimeline(std::uint32_t index, double from, double to, bool fire) {
    Node& s = nodes[index];
    const bool fresh = s.cycleFresh;
    s.cycleFresh = false;
    const std::size_t count = s.entries.size();
    if (to >= from) {
        for (std::size_t i = 0; i < count && !s.killed; ++i) {
            const Entry& e = s.entries[i];
            if (e.callback) {
                // Forwards, a callback fires after from and up to and including to; backwards the
                // same border rule is mirrored. Two steps that meet on a callback's time therefore
                // fire it once. The fresh flag adds the one at the very start of a cycle.
                if (fire && e.start <= to && (e.start > from || (fresh && e.start == from))) e.callback();
                continue;
            }
            if (to < e.start) continue;
            GotoChild(e, to - e.start, fire);
        }
    } else {
        for (std::size_t i = count; i-- > 0 && !s.killed;) {
            const Entry& e = s.entries[i];
            if (e.callback) {
                if (fire && e.start < from && e.start >= to) e.callback();
                continue;
            }
            // The playhead had not reached this entry yet, so there is nothing to undo.
            if (from < e.start) continue;
            GotoChild(e, to - e.start, fire);
        }
    }
}

// Moves one child to a time measured from its entry's start, delay included. A child killed on its
// own is skipped, and its place in the timeline stays empty.
void TweenManager::Data::GotoChild(const Entry& e, double local, bool fire) {
    Node* c = LookupActive(e.index, e.generation);
    if (!c) return;
    if (!TargetAlive(*c)) {
        MarkKilled(e.index);
        return;
    }
    const double full = Full(*c);
    // With a 0.5 s delay and 1 s length, local 0.2 gives -0.3, still waiting, and local 5 gives 1,
    // the end.
    double p = std::clamp(local, 0.0, c->delay + full) - c->delay;
    if (p < 0.0) {
        // Still in its delay: an unstarted child must not read its start value yet, while a
        // started one is rewound to 0.
        if (!c->started) return;
        p = 0.0;
    }
    // A child already in place is not written again; otherwise a finished one would keep
    // overwriting a property that a later child now animates.
    if (c->started && c->position == p && c->completed == (p >= full)) return;
    Goto(e.index, p, fire);
}

// Puts the children at the start or end between loops. Silent covers the callbacks inserted in
// sequences; a moved child's own onUpdate still runs.
void TweenManager::Data::SetChildrenSilently(std::uint32_t index, bool toEnd) {
    Node& s = nodes[index];
    const std::size_t count = s.entries.size();
    if (toEnd) {
        for (std::size_t i = 0; i < count; ++i) {
            if (!s.entries[i].callback) GotoChild(s.entries[i], kInfinite, false);
        }
    } else {
        // Going from last to first leaves a shared property at the earliest child's start value.
        for (std::size_t i = count; i-- > 0;) {
            const Entry& e = s.entries[i];
            const Node* c = e.callback ? nullptr : LookupActive(e.index, e.generation);
            // An unstarted child is left alone, because moving it would start it and record its
            // start value too early.
            if (c && c->started) GotoChild(e, 0.0, false);
        }
    }
}

// Moves the recorded start values by whole runs, negative times going back, so an incremental
// sequence continues from where its last loop ended.
void TweenManager::Data::Shift(std::uint32_t index, double times) {
    Node& n = nodes[index];
    if (n.isSequence) {
        for (const Entry& e : n.entries) {
            if (!e.callback && LookupActive(e.index, e.generation)) Shift(e.index, times);
        }
        return;
    }
    // An unstarted tween will read its start value itself, and punch and shake end where they
    // began.
    if (!n.started || (n.behaviour != Behaviour::To && n.behaviour != Behaviour::Rotate)) return;
    const int loops = std::max(n.loops, 1);
    // Net change of one full run, in units of change: 3 for three incremental loops, 0 for an even
    // number of yoyo loops, which end at the start, and otherwise 1.
    double perRun = 1.0;
    if (n.loopType == LoopType::Incremental) perRun = loops;
    else if (n.loopType == LoopType::Yoyo) perRun = loops % 2 == 0 ? 0.0 : 1.0;
    for (int i = 0; i < n.dims; ++i) n.from[i] += static_cast<float>(n.change[i] * perRun * times);
}

void TweenManager::Data::Kill(std::uint32_t index, bool complete) {
    Node& n = nodes[index];
    if (!n.inUse || n.killed) return;
    if (complete) {
        n.delayElapsed = n.delay;
        // Starting first matters for speed-based tweens, whose duration Full can use only after
        // Startup has computed it.
        if (!n.started) {
            Startup(index);
            if (n.killed) return;
        }
        const double full = Full(n);
        if (std::isinf(full)) {
            // An endless tween goes to the end of its loop: at 2.5 with 1 s loops, that is 3. Full
            // is infinite only for a positive duration, so the division holds.
            const double endOfLoop = (std::floor(n.position / n.duration) + 1.0) * n.duration;
            Goto(index, endOfLoop, false);
            // Goto never completes an endless tween, so its callback is fired here; in the finite
            // case Goto fires it.
            if (!n.killed && n.onComplete) n.onComplete();
        } else {
            Goto(index, full, false);
        }
    }
    MarkKilled(index);
}

// ---- sequence building ----

void TweenManager::Data::InsertEntry(Node& seq, Entry entry) {
    // Keeps entries sorted by start, as playback expects. An entry goes behind those with an equal
    // start, so they play in the order they were added.
    const auto at = std::upper_bound(seq.entries.begin(), seq.entries.end(), entry.start,
                                     [](double t, const Entry& e) { return t < e.start; });
    seq.entries.insert(at, std::move(entry));
}

namespace {
// Searches a sequence and all its nested ones for a slot. The search ends because AddChild refuses
// whatever would close a circle.
bool Contains(TweenManager::Data& d, std::uint32_t seq, std::uint32_t needle) {
    if (seq == needle) return true;
    for (const Entry& e : d.nodes[seq].entries) {
        if (!e.callback && d.Lookup(e.index, e.generation) && Contains(d, e.index, needle)) return true;
    }
    return false;
}
}  // namespace

// Checks a tween and hands it over to a sequence. On success the child is already marked nested,
// so the caller must insert its entry; on failure neither one changes.
bool TweenManager::Data::AddChild(std::uint32_t seq, const TweenManager* owner, std::uint32_t childIndex,
                                  std::uint32_t generation, double& length) {
    Node& s = nodes[seq];
    if (s.started) {
        LogWarning("Sequence already started: it can no longer be changed");
        return false;
    }
    Node* c = LookupActive(childIndex, generation);
    // The lookup used this manager's pool, where a handle from another manager could match a slot
    // by chance; the owner check rules that out.
    if (!c || owner == nullptr || owner->data_.get() != this) {
        LogWarning("Only an active tween of the same manager can be added to a sequence");
        return false;
    }
    if (c->nested) {
        LogWarning("Tween is already inside a sequence");
        return false;
    }
    if (c->started) {
        LogWarning("Tween already started: it cannot be added to a sequence");
        return false;
    }
    if (c->isSequence && Contains(*this, childIndex, seq)) {
        LogWarning("A sequence cannot contain itself");
        return false;
    }
    if (c->speedBased) {
        LogWarning("Speed-based tween inside a sequence: its speed is used as its duration");
        // Its number is kept but now means seconds: 5 units per second plays for 5 s.
        c->speedBased = false;
    }
    if (c->loops < 0) {
        LogWarning("Endless loops inside a sequence play once");
        c->loops = 1;
    }
    c->nested = true;
    // A nested tween can't be paused or resumed by itself, so an earlier pause must not stay.
    c->paused = false;
    // Read once, so set delay and loops before adding: a 0.5 s delay and three 1 s loops give 3.5.
    length = c->delay + Full(*c);
    return true;
}

// ---- manager ----

TweenManager& TweenManager::Main() {
    static TweenManager main;
    return main;
}

TweenManager::TweenManager() : data_(std::make_unique<Data>()) { Reserve(64); }
// Defined here because destroying the unique_ptr needs the full Data type.
TweenManager::~TweenManager() = default;

void TweenManager::Advance(const Time& time) {
    Data& d = *data_;
    // A second advance inside a callback would compact the list and free slots that the outer loop
    // is still using.
    if (d.advancing) {
        LogWarning("TweenManager::Advance called from inside a tween callback; ignored");
        return;
    }
    // Clears the flag on every way out, including an exception from a callback.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{d.advancing};
    d.advancing = true;
    d.Compact();
    // Tweens created by callbacks are added past this count and first move in the next advance.
    // Indexing also stays valid if running reallocates.
    const std::size_t count = d.running.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = d.running[i];
        const Node& n = d.nodes[index];
        if (!n.inUse || n.killed || n.nested || n.manual || n.paused) continue;
        const float dt = (n.unscaled ? time.unscaledDeltaTime : time.deltaTime) * d.timeScale;
        d.AdvanceRoot(index, dt);
    }
    d.Compact();
}

void TweenManager::SetTimeScale(float scale) {
    // Written as a negation so that NaN is reported too; the value is stored in either case.
    if (!(scale > 0.f)) {
        LogWarning("Tween time scale set to " + std::to_string(scale) + ": tweens will stand still or run backwards");
    }
    data_->timeScale = scale;
}

float TweenManager::TimeScale() const { return data_->timeScale; }

// Takes a slot and fills in what the value tweens share, leaving index and n for the code after
// it. The getter is only stored, and a negative duration becomes 0.
#define VIALMIX_TWEEN_CREATE(T, DIMS, BEHAVIOUR)                                    \
    const std::uint32_t index = data_->Create();                                    \
    Node& n = data_->nodes[index];                                                  \
    n.access = Access<T>{std::move(getter), std::move(setter)};                     \
    n.dims = DIMS;                                                                  \
    n.behaviour = BEHAVIOUR;                                                        \
    n.duration = std::max(0.f, duration)

TweenHandle TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                             float duration) {
    VIALMIX_TWEEN_CREATE(float, 1, Behaviour::To);
    Store(endValue, n.end);
    return TweenHandle(this, index, n.generation);
}

TweenHandle TweenManager::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue,
                             float duration) {
    VIALMIX_TWEEN_CREATE(Vec2, 2, Behaviour::To);
    Store(endValue, n.end);
    return TweenHandle(this, index, n.generation);
}

TweenHandle TweenManager::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
                             float duration) {
    VIALMIX_TWEEN_CREATE(Vec3, 3, Behaviour::To);
    Store(endValue, n.end);
    return TweenHandle(this, index, n.generation);
}

TweenHandle TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                             float duration) {
    VIALMIX_TWEEN_CREATE(Color, 4, Behaviour::To);
    Store(endValue, n.end);
    return TweenHandle(this, index, n.generation);
}

TweenHandle TweenManager::RotateZ(std::function<float()> getter, std::function<void(float)> setter, float endDegrees,
                                  float duration, RotateMode mode) {
    VIALMIX_TWEEN_CREATE(float, 1, Behaviour::Rotate);
    n.end[0] = endDegrees;
    n.rotateMode = mode;
    return TweenHandle(this, index, n.generation);
}

TweenHandle TweenManager::Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch,
                                float duration, int vibrato, float elasticity) {
    VIALMIX_TWEEN_CREATE(Vec3, 3, Behaviour::Punch);
    // For punch and shake, end holds the strength of the motion and not a value to arrive at.
    Store(punch, n.end);
    n.vibrato = std::max(vibrato, 0);
    n.elasticity = std::clamp(elasticity, 0.f, 1.f);
    return TweenHandle(this, index, n.generation);
}

TweenHandle TweenManager::Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration,
                                Vec3 strength, int vibrato, float randomness, bool snapping, bool fadeOut,
                                std::uint32_t seed) {
    VIALMIX_TWEEN_CREATE(Vec3, 3, Behaviour::Shake);
    Store(strength, n.end);
    n.vibrato = std::max(vibrato, 0);
    n.randomness = std::clamp(randomness, 0.f, 180.f);
    n.snapping = snapping;
    n.fadeOut = fadeOut;
    n.seed = seed;
    return TweenHandle(this, index, n.generation);
}

#undef VIALMIX_TWEEN_CREATE

Sequence TweenManager::CreateSequence() {
    const std::uint32_t index = data_->Create();
    Node& n = data_->nodes[index];
    n.isSequence = true;
    return Sequence(this, index, n.generation);
}

int TweenManager::Kill(const TweenTarget& target, bool complete) {
    // An empty target equals that of tweens with no target set, so without this check they would
    // all be killed.
    if (target.Empty()) return 0;
    Data& d = *data_;
    int killed = 0;
    // Scans the pool and not running, because nested tweens leave running but can be killed by
    // target too.
    const std::size_t count = d.nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node& n = d.nodes[i];
        if (n.inUse && !n.killed && n.target == target) {
            d.Kill(static_cast<std::uint32_t>(i), complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    Data& d = *data_;
    int killed = 0;
    const std::size_t count = d.running.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = d.running[i];
        const Node& n = d.nodes[index];
        // Nested tweens are left to their sequence, which marks them killed with itself, so they
        // are not counted.
        if (n.inUse && !n.killed && !n.nested) {
            d.Kill(index, complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    // Counts nested tweens as well as roots.
    for (const Node& n : data_->nodes) count += n.inUse && !n.killed ? 1 : 0;
    return count;
}

void TweenManager::Reserve(std::size_t count) {
    Data& d = *data_;
    d.running.reserve(count);
    d.freeList.reserve(std::max(count, d.nodes.size()));
    // Only grows the pool. Create takes from the back of the free list, so after reserving 64 the
    // first tween gets slot 63.
    while (d.nodes.size() < count) {
        d.nodes.emplace_back();
        d.freeList.push_back(static_cast<std::uint32_t>(d.nodes.size() - 1));
    }
}

}  // namespace engine

namespace engine {
namespace {
// Tweens advance in their own phase; the ones still running when an engine
// goes are killed without completing, before the scenes they animate.
const EngineModuleRegistrar tweenModule{{10,
    [](Engine& e) { e.Loop().AddPhaseHandler(Phase::Tweens, [](const Time& t) { TweenManager::Main().Advance(t); }); },
    [](Engine&) { TweenManager::Main().KillAll(false); }}};
}  // namespace
}  // namespace engine
