// The part of the theme that says how the game looks and sounds. Images, layouts, style sheets and clips are named by
// their resource path under assets/, without the file ending.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Color.h"

namespace Poker {

// A flip-book: each frame shows for 1 / frameRate seconds.
struct SpriteAnimationData {
  std::vector<std::string> sprites{};
  float frameRate = 12;
};

// A computer player's identity.
struct AIPlayerProfile {
  std::string playerName{};
  int avatarID = 0;  // An index into AssetsCollection::playerProfiles.

  bool operator==(const AIPlayerProfile&) const = default;
};

struct AssetsCollection {
  // Layout templates.
  std::string uiCardLayout;
  std::string tabelSelectionItem;
  std::string chatItemPresetItem;
  std::string chatItemLocalPlayer;
  std::string chatItemOppPlayer;

  // Cards.
  UI::Color cardRedColor;
  UI::Color cardBlackColor;
  std::string cardFaceSprite;
  std::string clubSprite;
  std::string diamondSprite;
  std::string heartSprite;
  std::string spadeSprite;
  std::string jackSprite;
  std::string queenSprite;
  std::string kingSprite;
  std::string jokerSprite;

  // The switches of the settings panel.
  std::string soundOnSprite;
  std::string soundOffSprite;
  std::string musicOnSprite;
  std::string musicOffSprite;
  std::string vibrationOnSprite;
  std::string vibrationOffSprite;

  std::string chatLocalPlayerBG;
  std::string chatOppPlayerBG;
  std::vector<std::string> cardBGSprites;
  std::vector<std::string> playerProfiles;  // The avatar pictures; never empty.
  std::vector<AIPlayerProfile> aiPlayerProfiles;
  std::vector<AIPlayerProfile> onlineAIPlayerProfiles;
  std::string buttonsStyleSheet;
  std::vector<std::string> chatPresets;  // A preset message travels as its index, so only ever append.
  SpriteAnimationData winAnimation;
  SpriteAnimationData coinsAddAnimation;
  SpriteAnimationData coinsSubtractAnimation;
  std::string backgroundMusicClip;

  // The picture of an avatar index. One that names no picture (none chosen yet, or sent by a peer) gives the first.
  const std::string& Avatar(int index) const {
    const auto position = static_cast<std::size_t>(index);
    return position < playerProfiles.size() ? playerProfiles[position] : playerProfiles.front();
  }
};

}  // namespace Poker
