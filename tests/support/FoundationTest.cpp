#include "support/FoundationTest.h"

#include "foundation/GameUtils.h"
#include "foundation/MainThreadDispatcher.h"
#include "foundation/PlayerPreference.h"
#include "foundation/SoundManager.h"
#include "foundation/ThemeLoader.h"

namespace Poker::Testing {

FoundationTest::FoundationTest() {
  scene().Add<ThemeLoader>();
  scene().Add<PlayerPreference>();
  scene().Add<SoundManager>();
  scene().Add<MainThreadDispatcher>();
}

FoundationTest::~FoundationTest() { GameUtils::Reset(); }

}  // namespace Poker::Testing
