/*
 * Checks small helpers for enumerations, lists, texts, dates and scene objects. Most tests compare
 * a call with a fixed result. Those on delayed calls and elapsed time set or advance the clock,
 * and those on scene objects build a small tree first.
 */
#include "foundation/ExtensionUtils.h"

#include <list>
#include <map>

#include "foundation/DateTime.h"
#include "foundation/GameModes.h"
#include "foundation/SceneHelpers.h"
#include "support/RuntimeTest.h"

namespace Poker::ExtensionUtils {
namespace {

using ExtensionUtilsTest = Testing::RuntimeTest;

TEST_F(ExtensionUtilsTest, EnumerationsWrapRound) {
  EXPECT_EQ(NextEnum(RuleMode::Omaha), RuleMode::FoldOrAllIn);
  EXPECT_EQ(NextEnum(RuleMode::None), RuleMode::TexasHoldEm);
  // None is the last value, so it wraps to the first. A number outside the enumeration also leads
  // to the first.
  EXPECT_EQ(NextEnum(static_cast<RuleMode>(77)), RuleMode::TexasHoldEm);
  EXPECT_EQ(PrevEnum(RuleMode::Omaha), RuleMode::TexasHoldEm);
  EXPECT_EQ(PrevEnum(RuleMode::TexasHoldEm), RuleMode::None);
  EXPECT_EQ(convertToString(static_cast<RuleMode>(77)), std::nullopt);
}

TEST_F(ExtensionUtilsTest, EveryOrderOfAShuffleIsEquallyLikely) {
  std::map<std::string, int> orders;
  // Four cards have 24 orders, so 24,000 shuffles give about 1000 of each. The standard deviation
  // is about 31, so the margin of 125 is four times that and a fair shuffle rarely fails.
  for (int shuffle = 0; shuffle < 24'000; ++shuffle) {
    std::string cards = "abcd";
    Shuffle(cards);
    ++orders[cards];
  }
  EXPECT_EQ(orders.size(), 24U);
  ForEach(orders, [](const std::string& order, int count) { EXPECT_NEAR(count, 1000, 125) << order; });
}

TEST_F(ExtensionUtilsTest, PicksDrainAListAndRefuseAnEmptyOne) {
  std::vector list{1, 2, 3};
  std::set<int> drawn;
  while (!list.empty()) drawn.insert(GetRandomAndRemove(list));
  EXPECT_EQ(drawn, (std::set{1, 2, 3}));
  EXPECT_THROW(GetRandomAndRemove(list), std::out_of_range);
  EXPECT_THROW(RandomItem(list), std::out_of_range);
  EXPECT_EQ(RandomElement(std::list{7}), 7);
  // The keys are 3, 4, 3, 5 and 4. The first item of each key stays, in the old order.
  EXPECT_EQ(DistinctBy(std::list{13, 4, 23, 5, 14}, [](int n) { return n % 10; }), (std::vector{13, 4, 5}));
}

TEST_F(ExtensionUtilsTest, ADelayedCallComesInALaterFrameAndDiesWithItsOwner) {
  Component& owner = scene().Add<Component>();
  std::string ran;
  // The letter is captured by value, because the call runs long after this helper has returned.
  const auto noteAfter = [&](const Component* instance, char call, Seconds delay) {
    InvokeDelayed(
        instance, [&ran, call] { ran += call; }, delay);
  };
  noteAfter(&owner, 'c', 2s);
  noteAfter(&owner, 'b', 1s);
  // Even a delay of zero waits for a later frame, so nothing has run at the first check.
  noteAfter(&owner, 'a', 0s);
  noteAfter(nullptr, 'x', 0s);
  EXPECT_EQ(ran, "");
  Advance(1s);
  // The call for 'c' is still a second away and is dropped with its owner. A call requested after
  // the destruction, or without an owner, never runs either.
  owner.sceneObject().Destroy();
  noteAfter(&owner, 'y', 0s);
  Advance(2s);
  EXPECT_EQ(ran, "ab");
}

TEST_F(ExtensionUtilsTest, TextsAreHandledByWholeCharacters) {
  // These four characters take eight bytes, so cutting by bytes would split one.
  EXPECT_EQ(Truncate("Zoë🃏 Smith", 4), "Zoë🃏");
  EXPECT_EQ(Truncate("abc", 3), "abc");
  EXPECT_THROW(Truncate("abc", -1), std::out_of_range);
  EXPECT_EQ(AddSpacesForCamelCase("ABCéÉtat Two"), "A B Cé État Two");
  // The no-break space and the em space count as whitespace too.
  EXPECT_EQ(RemoveWhitespace(" a\tb\r\nç\u00A0d\u2003"), "abçd");
  // Only the line feed is replaced, by a space. The carriage return stays.
  EXPECT_EQ(RemoveNewLine("a\r\nb"), "a\r b");
  EXPECT_EQ(AddLineBreakAfterWords("a b c d", 2), "a b\nc d");
  // No break is added after the last word, even when the count is just reached.
  EXPECT_EQ(AddLineBreakAfterWords("a b", 2), "a b");
}

TEST_F(ExtensionUtilsTest, NumbersBecomeTexts) {
  std::vector<std::string> ordinals;
  for (const int number : {1, 2, 3, 4, 11, 12, 13, 21, 101, 111, 0, -1}) ordinals.push_back(Ordinal(number));
  // Numbers ending in 11, 12 or 13 take "th" despite their last digit, and a space follows each
  // item, the last included.
  EXPECT_EQ(ConvertStringArrayToString(ordinals), "1st 2nd 3rd 4th 11th 12th 13th 21st 101st 111th 0th -1th ");
  // Digits are cut off towards zero; rounding would give -1.24.
  EXPECT_EQ(TruncateDecimal(-1.239F, 2), -1.23F);
}

TEST_F(ExtensionUtilsTest, OnlyAbsoluteWellFormedUrisAreValid) {
  for (const char* url : {"https://example.com", "http://u:p@[::1]:80/a%20b?q=/#top", "mailto:a@b.c", "poker://x?y"}) {
    EXPECT_TRUE(IsValidURL(url)) << url;
  }
  // These fail for want of a scheme, or for a space, a broken percent escape, a scheme that starts
  // with a digit and a port that is not a number.
  for (const char* url : {"", "example.com", "/path", "http://a b", "http://a/%zz", "1http://a", "http://a:port"}) {
    EXPECT_FALSE(IsValidURL(url)) << url;
  }
}

TEST_F(ExtensionUtilsTest, TimeAgoGoesByTheFirstCalendarFieldThatIsAhead) {
  using namespace std::chrono;
  const DateTime now = local_days(2026y / January / 5) + 11h + 5s;
  // The local time is first set as if it were UTC, which leaves the clock wrong by the zone's
  // offset. The next line measures that offset and takes it off. Two hours east of UTC, the local
  // clock would read 13:00:05 and be put back to 11:00:05.
  Clock::SetUtcNow(sys_seconds(now.time_since_epoch()));
  Clock::SetUtcNow(Clock::UtcNow() - (Clock::LocalNow() - now));

  // Only 46 days have passed, but the year differs, and the largest differing field decides.
  // Likewise 12 hours cross midnight and 15 seconds cross the full hour.
  EXPECT_EQ(ElapsedTime(local_days(2025y / November / 20)), "1 year ago");
  EXPECT_EQ(ElapsedTime(now - 12h), "1 day ago");
  EXPECT_EQ(ElapsedTime(now - 15s), "1 hour ago");
  EXPECT_EQ(ElapsedTime(now - 3s), "3 seconds ago");
  // With no field ahead, the date itself is written.
  EXPECT_EQ(ElapsedTime(now), "01/05/26 11:00 ago");
  EXPECT_EQ(ToFormat12h(now + 2h), "2026/01/05, 01:00:05 PM");
  EXPECT_EQ(ToFormat24h(now + 2h), "2026/01/05, 13:00:05");
}

TEST_F(ExtensionUtilsTest, LayersReachChildrenAndSwitchesAllActiveDescendants) {
  SceneObject& top = scene().AddObject();
  SceneObject& child = top.AddChild();
  SceneObject& grandchild = child.AddChild();
  SceneObject& inactive = top.AddChild();
  const auto& collider = grandchild.Add<Collider>();
  const auto& image = grandchild.Add<SceneImage>();
  const auto& hidden = inactive.Add<Collider>();
  inactive.SetActive(false);

  SetLayerRecursively(top, 3);
  // The layer reaches the object and its direct children but not the grandchild.
  EXPECT_EQ((std::array{top.layer, child.layer, grandchild.layer}), (std::array{3, 3, 0}));
  SetCollisionRecursively(top, false);
  // Switching collision leaves images alone and skips the collider on the inactive child.
  EXPECT_EQ((std::array{collider.enabled(), image.enabled(), hidden.enabled()}), (std::array{false, true, true}));
  SetVisualRecursively(top, false);
  EXPECT_FALSE(image.enabled());
}

TEST_F(ExtensionUtilsTest, LookingAtAPointTurnsInTheWorldWhateverTheParentDoes) {
  auto& parent = scene().Add<SceneTransform>();
  parent.localRotation = {.x = 0.6F, .w = 0.8F};
  auto& child = parent.sceneObject().AddChild().Add<SceneTransform>();
  child.position = {1, 0, 1};
  // The target lies 4 along x and 0 along z, and its height of 9 is ignored. Facing along x is a
  // turn of 90 degrees about y, whose half angle has a sine and cosine of 0.7071.
  LookAtY(child, {5, 9, 1});

  const Rotation quarterTurn = child.worldRotation();
  EXPECT_NEAR(quarterTurn.y, 0.7071, 1e-4);
  EXPECT_NEAR(quarterTurn.w, 0.7071, 1e-4);
}

}  // namespace
}  // namespace Poker::ExtensionUtils
