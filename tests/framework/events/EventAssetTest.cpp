/*
 * Checks event assets: listeners subscribe, Invoke calls them in order, and Unsubscribe finds them
 * again by identity. Wired listeners are added through EventHappen() and run before those added at
 * run time through Subscribe. Most tests write each call into a journal of strings, so one
 * comparison shows both which listeners ran and in what order. The last tests cover the helpers
 * that work on a list of events, and creating events by type name.
 */
#include "framework/events/AssetEventsExtensions.h"
#include "framework/events/BoolEvent.h"
#include "framework/events/IntIntEvent.h"
#include "framework/events/PopupEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/events/StringEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace framework {
namespace {

// A follower that records its calls into a shared journal, so order across
// several followers is visible.
class Recorder : public engine::Object {
public:
    // Only a reference to the journal is kept, so the journal must outlive the recorder; the tests
    // declare it first.
    Recorder(std::string tag, std::vector<std::string>& journal) : engine::Object(tag), journal_(journal) {}
    void OnRaise() { journal_.push_back(Name()); }
    void OnBool(bool value) { journal_.push_back(Name() + (value ? "=T" : "=F")); }

private:
    std::vector<std::string>& journal_;
};

TEST(EventAsset, RaiseOrderTable) {
    // Each step: who subscribes (w = wired, r = run-time) and how, then the expected raise.
    struct Case {
        const char* name;
        // Applied from left to right; a repeated tag means the same target again, not a second
        // one.
        std::vector<std::pair<char, std::string>> steps;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"wired first whatever the subscription order",
         {{'r', "r1"}, {'w', "w1"}, {'r', "r2"}, {'w', "w2"}},
         {"w1", "w2", "r1", "r2"}},
        {"run-time in subscription order", {{'r', "b"}, {'r', "a"}, {'r', "c"}}, {"b", "a", "c"}},
        {"duplicate subscription runs twice", {{'r', "a"}, {'r', "a"}}, {"a", "a"}},
        {"no listeners does nothing", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journal;
        std::vector<std::unique_ptr<Recorder>> owners;
        SimpleEvent event;
        // Returns the existing recorder for a known tag, so duplicate steps really bind the same
        // target. The recorders are held by pointer because listeners keep their addresses, which
        // must not move when the vector grows.
        auto recorder = [&](const std::string& tag) {
            for (auto& o : owners)
                if (o->Name() == tag) return o.get();
            owners.push_back(std::make_unique<Recorder>(tag, journal));
            return owners.back().get();
        };
        for (const auto& [kind, tag] : c.steps) {
            auto listener = SimpleEvent::ListenerType::Bind(recorder(tag), &Recorder::OnRaise);
            // The two kinds enter by different routes, which is what lets wired ones run first:
            // r1, w1, r2, w2 is raised as w1, w2, r1, r2.
            if (kind == 'w') event.EventHappen().AddPersistentListener(listener);
            else event.Subscribe(listener);
        }
        event.Invoke();
        EXPECT_EQ(journal, c.expected);
    }
}

TEST(EventAsset, FreshlyMadeCallbackUnsubscribesTheSameTargetAndOperation) {
    std::vector<std::string> journal;
    Recorder a("a", journal), b("b", journal);
    BoolEvent event;
    // Enable step: subscribe twice (duplicate) plus another follower.
    event.Subscribe(BoolEvent::ListenerType::Bind(&a, &Recorder::OnBool));
    event.Subscribe(BoolEvent::ListenerType::Bind(&a, &Recorder::OnBool));
    event.Subscribe(BoolEvent::ListenerType::Bind(&b, &Recorder::OnBool));
    event.Invoke(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a=T", "a=T", "b=T"}));

    // Disable step with a new callback: every registration of a's operation goes.
    journal.clear();
    // This callback was never subscribed itself. It matches because it has the same target and
    // operation, and it removes both of a's registrations at once.
    event.Unsubscribe(BoolEvent::ListenerType::Bind(&a, &Recorder::OnBool));
    event.Invoke(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"b=F"}));
    // Three registrations less a's two leave only b.
    EXPECT_EQ(event.EventHappen().ListenerCount(), 1u);
    // `listeners` drops only the first equal entry, as the asset data keeps it.
    EXPECT_EQ(event.Listeners().size(), 2u);

    // Unknown listener: ignored.
    event.Unsubscribe(BoolEvent::ListenerType([](bool) {}));
    // Unsubscribing the unknown callable must leave b in place.
    event.Invoke(true);
    EXPECT_EQ(journal.back(), "b=T");
}

class SpecialRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

// The operation belongs to the base class, and the target is bound once as the derived type and
// once through a base pointer. Both must count as the same target, so the second raise adds
// nothing to the journal.
TEST(EventAsset, BaseOperationBoundOnADerivedTargetUnsubscribesByIdentity) {
    std::vector<std::string> journal;
    SpecialRecorder derived("derived", journal);
    SimpleEvent event;
    event.Subscribe(SimpleEvent::ListenerType::Bind(&derived, &Recorder::OnRaise));
    event.Invoke();
    event.Unsubscribe(SimpleEvent::ListenerType::Bind(static_cast<Recorder*>(&derived), &Recorder::OnRaise));
    event.Invoke();
    EXPECT_EQ(journal, std::vector<std::string>{"derived"});
}

TEST(EventAsset, PlainCallableIsIdentifiedByItsCopies) {
    int calls = 0;
    SimpleEvent event;
    // A plain callable has no target or operation to compare, so only copies of the same listener
    // are equal. The lookalike does the same work but removes nothing, and the first raise still
    // counts; unsubscribing mine matches the copy held by the event.
    SimpleEvent::ListenerType mine([&] { ++calls; });
    SimpleEvent::ListenerType lookalike([&] { ++calls; });
    event.Subscribe(mine);
    event.Unsubscribe(lookalike);
    event.Invoke();
    EXPECT_EQ(calls, 1);
    event.Unsubscribe(mine);
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(EventAsset, DeadTargetIsSkipped) {
    std::vector<std::string> journal;
    auto gone = std::make_unique<Recorder>("gone", journal);
    Recorder stays("stays", journal);
    SimpleEvent event;
    // The target is registered both as wired and at run time, so the skipping is checked on both
    // routes.
    event.EventHappen().AddPersistentListener(SimpleEvent::ListenerType::Bind(gone.get(), &Recorder::OnRaise));
    event.Subscribe(SimpleEvent::ListenerType::Bind(gone.get(), &Recorder::OnRaise));
    event.Subscribe(SimpleEvent::ListenerType::Bind(&stays, &Recorder::OnRaise));
    // First the object is only marked dead while its memory remains; later the memory is freed as
    // well. Each raise must reach "stays" alone, which gives the two entries.
    gone->MarkDead();
    event.Invoke();
    gone.reset();  // memory gone too: still skipped, never touched
    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"stays", "stays"}));
}

TEST(EventAsset, ThrowingListenerStopsTheRestOfThatRaise) {
    std::vector<std::string> journal;
    IntIntEvent event;
    event.Subscribe([&](int a, int b) { journal.push_back("first " + std::to_string(a) + std::to_string(b)); });
    event.Subscribe([&](int, int) { throw std::runtime_error("boom"); });
    event.Subscribe([&](int, int) { journal.push_back("after"); });
    // The exception passes through Invoke to the caller. What ran before it stays done, and
    // "after" is never reached.
    EXPECT_THROW(event.Invoke(1, 2), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"first 12"}));
}

TEST(EventAsset, ChangesDuringARaiseCountFromTheNextRaise) {
    std::vector<std::string> journal;
    StringEvent event;
    StringEvent::ListenerType late([&](const std::string& s) { journal.push_back("late " + s); });
    StringEvent::ListenerType removed([&](const std::string& s) { journal.push_back("removed " + s); });
    // Changes made by a listener take effect from the next raise. During "1", late is added but
    // not called, and removed is taken off but still runs; during "2" it is the other way round.
    event.Subscribe([&](const std::string& s) {
        journal.push_back("adder " + s);
        // Without this check the second raise would subscribe late once more.
        if (s == "1") {
            event.Subscribe(late);
            event.Unsubscribe(removed);
        }
    });
    event.Subscribe(removed);
    event.Invoke("1");
    event.Invoke("2");
    EXPECT_EQ(journal, (std::vector<std::string>{"adder 1", "removed 1", "adder 2", "late 2"}));
}

TEST(AssetEventsExtensions, WalksInOrderAndStopsAtAThrow) {
    std::vector<std::string> journal;
    SimpleEvent a("a"), b("b"), c("c");
    // The null entry must be passed over by all three helpers, so three events give three records.
    std::vector<SimpleEvent*> events{&a, nullptr, &b, &c};
    SimpleEvent::ListenerType record([&] { journal.push_back("x"); });
    // Each event receives the same listener, so the same object can later take it off all of them.
    AssetEventsExtensions::SubscribeAll(events, record);
    AssetEventsExtensions::FireAll(events);
    EXPECT_EQ(journal.size(), 3u);

    // Subscribed after record, so b's record still runs before the throw: one from a and one from
    // b.
    b.Subscribe([] { throw std::logic_error("stop"); });
    journal.clear();
    EXPECT_THROW(AssetEventsExtensions::FireAll(events), std::logic_error);
    EXPECT_EQ(journal.size(), 2u);  // a's and b's record ran, c was not treated

    AssetEventsExtensions::UnsubscribeAll(events, record);
    journal.clear();
    // b is left out because its throwing listener is still subscribed; only record was removed.
    AssetEventsExtensions::FireAll(std::vector<SimpleEvent*>{&a, &c});
    EXPECT_TRUE(journal.empty());
}

TEST(EventAsset, NamedEventsAreCreatableByTypeName) {
    for (const char* name : {"SimpleEvent", "BoolEvent", "IntIntEvent", "PopupEvent", "LevelSolvedEvent"}) {
        SCOPED_TRACE(name);
        // The type name is the key here, so renaming a class also changes how it is created.
        auto object = engine::TypeRegistry::Instance().Create(name);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Type().name, name);
    }
    // The arity bases are not assets of their own.
    EXPECT_FALSE(engine::detail::FactoryFor<GenericEvent<int>>());
    BoolEvent event;
    // The generic base has no factory, yet it is still known as the parent type of the concrete
    // event.
    EXPECT_TRUE(event.IsA<GenericEvent<bool>>());
}

}  // namespace
}  // namespace framework
