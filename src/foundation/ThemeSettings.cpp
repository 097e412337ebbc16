/*
 * Reads the theme file into a ThemeSettings and refuses it at the first key that is missing or
 * wrong. Load fetches the text, Parse turns it into a JSON tree, and a Node for the root is passed
 * down through the Read overloads, one for each kind of value or record. Each Node knows its path,
 * so an error can name the exact key. Every key asked for is required, while keys that no reader
 * asks for go unnoticed. Failures found here leave as std::runtime_error, and no half-filled theme
 * is returned.
 */
#include "foundation/ThemeSettings.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "foundation/EnumNames.h"
#include "foundation/JSONHelper.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Files.h"

namespace Poker {
namespace {

constexpr const char* kThemeFile = "theme.json";

// A place in the theme file. It knows its own path, so that every error names the key.
class Node {
 public:
  // The value is held by reference, so the parsed tree must outlive each Node made from it.
  Node(const Json& value, std::string path) : _value(value), _path(std::move(path)) {}

  Node operator[](const char* key) const {
    Require(_value.is_object(), "must be an object");
    const auto member = _value.find(key);
    // A reference has to refer to something, so a missing key borrows the parent's value. The
    // check on the next line throws before anyone can read it, and since the child makes the
    // complaint, the message names the missing key and not its parent.
    Node child(member != _value.end() ? *member : _value, _path.empty() ? key : _path + "." + key);
    child.Require(member != _value.end(), "is missing");
    return child;
  }

  std::vector<Node> Elements() const {
    Require(_value.is_array(), "must be a list");
    std::vector<Node> elements;
    // The size before the element is added is its index, so the first profile gets the path
    // aiPlayerProfiles[0].
    for (const Json& element : _value) elements.emplace_back(element, fmt::format("{}[{}]", _path, elements.size()));
    return elements;
  }

  template <class T>
  T As(std::string_view expectation) const {
    try {
      return JSONHelper::Convert<T>(_value);
    } catch (const std::invalid_argument&) {
      // The converter's own error does not know the key, so it is replaced by one that has the
      // path and says what was expected.
      throw Error(expectation);
    }
  }

  void Require(bool holds, std::string_view complaint) const {
    if (!holds) throw Error(complaint);
  }

 private:
  std::runtime_error Error(std::string_view complaint) const {
    // A missing useAds reads: theme.json: "adsConfig.useAds" is missing.
    return std::runtime_error(fmt::format("{}: \"{}\" {}", kThemeFile, _path, complaint));
  }

  const Json& _value;
  std::string _path;
};

void Read(const Node& node, std::string& text) { text = node.As<std::string>("must be a text"); }
void Read(const Node& node, bool& flag) { flag = node.As<bool>("must be true or false"); }

// Every whole number of the theme is a count, an index or a version.
void Read(const Node& node, int& number) {
  number = node.As<int>("must be a whole number");
  // A reader for a number that may be negative cannot go through this overload.
  node.Require(number >= 0, "must not be negative");
}

void Read(const Node& node, UI::Color& color) {
  constexpr std::string_view kExpectation = "must be a colour such as #1f8a5a";
  const auto text = node.As<std::string>(kExpectation);
  // Seven characters with a leading hash leave exactly six digits, so the value fits in 24 bits
  // and cannot overflow.
  node.Require(text.size() == std::string_view("#rrggbb").size() && text.front() == '#', kExpectation);
  std::uint32_t rgb = 0;
  const char* end = text.data() + text.size();
  // The parser stops at the first character that is not a hexadecimal digit. Only a stop at the
  // very end proves all six good: "#12g456" stops at the g and is refused.
  node.Require(std::from_chars(text.data() + 1, end, rgb, 16).ptr == end, kExpectation);
  color = UI::Color::Rgb(rgb);
}

void Read(const Node& node, ProductType& type) {
  constexpr std::string_view kExpectation = "must be Consumable, NonConsumable or Subscription";
  constexpr auto kTypes = NamedFromZero<ProductType>("Consumable", "NonConsumable", "Subscription");
  const auto name = node.As<std::string>(kExpectation);
  // The spelling must match exactly, capitals included.
  const auto* found = std::ranges::find(kTypes, name, &NamedValue<ProductType>::name);
  node.Require(found != kTypes.end(), kExpectation);
  type = found->value;
}

void Read(const Node& node, AIPlayerProfile& profile) {
  Read(node["playerName"], profile.playerName);
  Read(node["avatarID"], profile.avatarID);
}

void Read(const Node& node, IAPProduct& product) {
  Read(node["androidSKU"], product.androidSKU);
  Read(node["iosSKU"], product.iosSKU);
  Read(node["description"], product.description);
  Read(node["productType"], product.productType);
  Read(node["reward"], product.reward);
  Read(node["icon"], product.icon);
}

template <class T>
void Read(const Node& node, std::vector<T>& list) {
  // Each element is added first and then filled in place, by the overload for its type. Elements
  // are appended, so the list should come in empty.
  for (const Node& element : node.Elements()) Read(element, list.emplace_back());
}

void ReadImages(const Node& node, std::vector<std::string>& images) {
  Read(node, images);
  // An empty list is fine for the plain vector reader, so lists that need an image must come
  // through here instead of READ.
  node.Require(!images.empty(), "must list at least one image");
}

void Read(const Node& node, SpriteAnimationData& animation) {
  ReadImages(node["sprites"], animation.sprites);
  // Kept as a Node so that the range check below can name the same key.
  const Node frameRate = node["frameRate"];
  animation.frameRate = frameRate.As<float>("must be a number");
  frameRate.Require(animation.frameRate > 0, "must be above zero");
}

void ReadProfiles(const Node& node, std::size_t avatarCount, std::vector<AIPlayerProfile>& profiles) {
  for (const Node& element : node.Elements()) {
    Read(element, profiles.emplace_back());
    // The ID is an index into the avatar list: with 5 avatars, 0 to 4 pass and 5 is refused.
    // std::cmp_less compares the signed ID with the unsigned count without converting either.
    element["avatarID"].Require(std::cmp_less(profiles.back().avatarID, avatarCount), "names no avatar");
  }
}

// A key is spelt exactly like its field; the macro keeps the two from drifting apart.
#define READ(record, field) Read(node[#field], (record).field)

void ReadCardArt(const Node& node, AssetsCollection& assets) {
  READ(assets, cardRedColor);
  READ(assets, cardBlackColor);
  READ(assets, cardFaceSprite);
  READ(assets, clubSprite);
  READ(assets, diamondSprite);
  READ(assets, heartSprite);
  READ(assets, spadeSprite);
  READ(assets, jackSprite);
  READ(assets, queenSprite);
  READ(assets, kingSprite);
  READ(assets, jokerSprite);
  // Called directly because READ would accept an empty list.
  ReadImages(node["cardBGSprites"], assets.cardBGSprites);
}

void Read(const Node& node, AssetsCollection& assets) {
  READ(assets, uiCardLayout);
  READ(assets, tabelSelectionItem);
  READ(assets, chatItemPresetItem);
  READ(assets, chatItemLocalPlayer);
  READ(assets, chatItemOppPlayer);
  // Gets the same node, not a child: the card keys lie side by side with the others in the file.
  ReadCardArt(node, assets);
  READ(assets, soundOnSprite);
  READ(assets, soundOffSprite);
  READ(assets, musicOnSprite);
  READ(assets, musicOffSprite);
  READ(assets, vibrationOnSprite);
  READ(assets, vibrationOffSprite);
  READ(assets, chatLocalPlayerBG);
  READ(assets, chatOppPlayerBG);
  // Must be read before the two profile lists below, which check their avatar IDs against its
  // size. Read later, the size would still be zero and every profile would be refused.
  ReadImages(node["playerProfiles"], assets.playerProfiles);
  ReadProfiles(node["aiPlayerProfiles"], assets.playerProfiles.size(), assets.aiPlayerProfiles);
  ReadProfiles(node["onlineAIPlayerProfiles"], assets.playerProfiles.size(), assets.onlineAIPlayerProfiles);
  READ(assets, buttonsStyleSheet);
  READ(assets, chatPresets);
  READ(assets, winAnimation);
  READ(assets, coinsAddAnimation);
  READ(assets, coinsSubtractAnimation);
  READ(assets, backgroundMusicClip);
}

// Fills the part that the platforms share. It takes the base record, so each platform's reader
// calls it first and then adds its own keys from the same node.
void ReadCommon(const Node& node, IPlatformData& platform) {
  READ(platform, gameTitle);
  READ(platform, publisherName);
  READ(platform, bundleID);
  READ(platform, versionCode);
  READ(platform, version);
  READ(platform, icon);
}

void Read(const Node& node, KeyStoreSettings& keyStore) {
  READ(keyStore, keystoreFileName);
  READ(keyStore, keyaliasName);
}

void Read(const Node& node, PlatformDataAndroid& platform) {
  ReadCommon(node, platform);
  READ(platform, keyStoreData);
  READ(platform, icons);
  READ(platform, androidAdaptiveIconBG);
  READ(platform, androidAdaptiveIconForground);
}

void Read(const Node& node, PlatformDataIOS& platform) {
  ReadCommon(node, platform);
  READ(platform, iosStoreID);
  READ(platform, developerTeamID);
}

void Read(const Node& node, PlatformDataUWP& platform) {
  ReadCommon(node, platform);
  READ(platform, uwpStoreID);
}

void Read(const Node& node, PlatformDataMac& platform) {
  ReadCommon(node, platform);
  READ(platform, macStoreID);
}

// Every key is needed even when its ad network is switched off, since nothing here looks at the
// flags before reading the rest.
void Read(const Node& node, AdsConfig& ads) {
  READ(ads, useAds);
  READ(ads, usingTestAds);
  READ(ads, rewardAdCoins);
  READ(ads, enableAdmobAds);
  READ(ads, enableEngineAds);
  READ(ads, enableAppLovinAds);
  READ(ads, androidAppID);
  READ(ads, androidBannerID);
  READ(ads, androidInterstitialID);
  READ(ads, androidRewardID);
  READ(ads, androidAppOpenAdID);
  READ(ads, iosAppID);
  READ(ads, iosBannerID);
  READ(ads, iosInterstitialID);
  READ(ads, iosRewardID);
  READ(ads, iosAppOpenAdID);
  READ(ads, engineAdAppIDAndroid);
  READ(ads, engineAdAppIDiOS);
  READ(ads, appLovinSDKKey);
  READ(ads, appLovinBannerIDAndroid);
  READ(ads, appLovinBannerIDiOS);
  READ(ads, useVungleAds);
  READ(ads, vungleAppIDAndroid);
  READ(ads, vungleBannerIDAndroid);
  READ(ads, vungleInterstitialIDAndroid);
  READ(ads, vungleRewardIDAndroid);
  READ(ads, vungleAppOpenIDAndroid);
  READ(ads, vungleAppIDiOS);
  READ(ads, vungleBannerIDiOS);
  READ(ads, vungleInterstitialIDiOS);
  READ(ads, vungleRewardIDiOS);
  READ(ads, vungleAppOpenIDiOS);
}

// The types of the fields choose the overloads, so this one call walks the whole tree. A new field
// needs a line here or in its record's reader, and the key must then be in the theme file too.
void Read(const Node& node, ThemeSettings& theme) {
  READ(theme, metaData);
  READ(theme, assetsCollection);
  READ(theme, themeIndex);
  READ(theme, multiplayerGameVersion);
  READ(theme, platformDataAndroid);
  READ(theme, platformDataIOS);
  READ(theme, platformDataWindows);
  READ(theme, platformDataMac);
  READ(theme, useOneSignal);
  READ(theme, oneSignalID);
  READ(theme, privacyPolicyURL);
  READ(theme, useIAPAndroid);
  READ(theme, iapProducts);
  READ(theme, adsConfig);
  READ(theme, useLogs);
}

#undef READ

Json ParseFile(std::string_view json) {
  try {
    // Broken JSON fails before there is any Node, so the file name is added here and the error
    // becomes the same type as the others.
    return JSONHelper::Parse(json);
  } catch (const std::invalid_argument& error) {
    throw std::runtime_error(fmt::format("{}: {}", kThemeFile, error.what()));
  }
}

}  // namespace

ThemeSettings ThemeSettings::Load() {
  const std::filesystem::path file = Assets::Root() / kThemeFile;
  const std::optional<std::string> text = Files::Read(file);
  // Gives the full path, unlike the errors about keys, to show where the file was looked for.
  if (!text) throw std::runtime_error(fmt::format("{} is missing", file.string()));
  return Parse(*text);
}

ThemeSettings ThemeSettings::Parse(std::string_view json) {
  // Must stay alive until Read returns, because the nodes refer into it.
  const Json root = ParseFile(json);
  ThemeSettings theme;
  // The empty path keeps top-level keys free of a leading dot: "adsConfig", then
  // "adsConfig.useAds".
  Read(Node(root, ""), theme);
  return theme;
}

}  // namespace Poker
