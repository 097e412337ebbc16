/*
 * Checks that handlers may change an event's subscriptions, or destroy the event itself, in the
 * middle of a raise.
 */
#include "platform/runtime/Event.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

TEST(EventTest, HandlersMayComeAndGoDuringARaise) {
  Event<char> event;
  std::string calls;
  Subscription first;
  Subscription second;
  Subscription late;
  first = event.Subscribe([&](char) {
    calls += 'a';
    first.Reset();
    second.Reset();
    late = event.Subscribe([&](char mark) { calls += mark; });
  });
  second = event.Subscribe([&](char) { calls += 'b'; });
  const Subscription third = event.Subscribe([&](char) { calls += 'c'; });

  // The first raise calls a, which drops itself and b before b has had its turn, and then c. The
  // handler that a adds waits for the second raise, where it appends the mark 2 after c.
  event.Raise('1');
  event.Raise('2');
  EXPECT_EQ(calls, "acc2");
}

TEST(EventTest, AHandlerMayDestroyTheEvent) {
  auto event = std::make_unique<Event<>>();
  EXPECT_FALSE(event->hasSubscribers());
  const Subscription subscription = event->Subscribe([&] { event.reset(); });
  EXPECT_TRUE(event->hasSubscribers());
  event->Raise();
  EXPECT_EQ(event, nullptr);
}

}  // namespace
}  // namespace Poker
