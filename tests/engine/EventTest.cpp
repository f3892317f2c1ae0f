/*
 * Exercises handler order, adding and removing handlers during a run, and removal by owner, with
 * handlers that write to a list or a sum the tests then compare.
 */
#include <gtest/gtest.h>

#include "engine/Event.h"

using engine::Event;
using engine::EventToken;

namespace {

TEST(Event, HandlersRunInSubscriptionOrderAndMayUnsubscribeDuringARun) {
    Event<int> e;
    std::vector<std::string> calls;
    // Captured by reference, since neither token is known yet when b's handler is made.
    EventToken self = 0, later = 0;
    e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    self = e.Subscribe([&](int v) {
        calls.push_back("b" + std::to_string(v));
        e.Unsubscribe(self);   // itself
        e.Unsubscribe(later);  // one that has not run yet this time
        e.Subscribe([&](int x) { calls.push_back("new" + std::to_string(x)); });
    });
    later = e.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "new2"}));
    // Left are a and the one handler b added; b and c are gone.
    EXPECT_EQ(e.Count(), 2);
}

struct Listener {
    int got = 0;
    void On(int v) { got += v; }
};

TEST(Event, OwnersUnsubscribeEverythingTheyAdded) {
    Event<int> e;
    Listener a, b;
    e.Subscribe(&a, &Listener::On);
    e.Subscribe([&a](int v) { a.got += 10 * v; }, &a);
    e.Subscribe(&b, &Listener::On);
    e.Invoke(1);
    e.Unsubscribe(&a);
    e.Invoke(1);
    // The first Invoke gives 1 + 10; the second finds both of a's handlers removed.
    EXPECT_EQ(a.got, 11);
    EXPECT_EQ(b.got, 2);
    Event<> empty;
    empty.Invoke();  // no subscribers: nothing happens
    EXPECT_TRUE(empty.Empty());
}

}  // namespace
