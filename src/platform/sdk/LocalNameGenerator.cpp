/*
 * Draws either a first name or a nickname made of a trait and an animal, from fixed lists and the
 * shared random generator. Names are not remembered, so the same one can come up again.
 */
#include "platform/sdk/LocalNameGenerator.h"

#include <array>
#include <span>

#include "platform/runtime/Random.h"

namespace Poker::Sdk {
namespace {

constexpr std::array kFirstNames = {
    "Ada",   "Aiko",   "Alba",  "Amara",  "Amir",  "Anika",  "Anton",  "Arlo",  "Asha",  "Astrid", "Basil",
    "Bea",   "Bianca", "Bodhi", "Bruno",  "Caleb", "Camila", "Carmen", "Cleo",  "Clara", "Cyrus",  "Dalia",
    "Dante", "Dara",   "Diego", "Dmitri", "Edith", "Elif",   "Elio",   "Emeka", "Enzo",  "Esme",   "Ezra",
    "Farah", "Finn",   "Flora", "Freya",  "Gemma", "Gideon", "Gus",    "Hana",  "Hazel", "Hugo",   "Idris",
    "Ilse",  "Imani",  "Iris",  "Isla",   "Ivo",   "Jade",   "Jasper", "Jonas", "Juno",  "Kai",    "Kamal",
    "Keira", "Kiran",  "Lars",  "Layla",  "Leon",  "Lila",   "Linus",  "Lucia", "Luka",  "Mabel",  "Malik",
    "Mateo", "Maya",   "Mei",   "Milo",   "Mina",  "Nadia",  "Nico",   "Nina",  "Noel",  "Odile",  "Omar",
    "Orla",  "Oscar",  "Pablo", "Pearl",  "Petra", "Quinn",  "Rafa",   "Ravi",  "Remy",  "Rhea",   "Rohan",
    "Ruby",  "Rufus",  "Sana",  "Selma",  "Silas", "Sofia",  "Soren",  "Talia", "Tariq", "Tess",   "Theo",
    "Tomas", "Uma",    "Vera",  "Viggo",  "Willa", "Xavi",   "Yara",   "Yusuf", "Zara",  "Zeke",   "Zoe"};

// At most four letters each, so that a nickname has at most eight.
constexpr std::array kTraits = {"Ace",  "Blue", "Bold", "Calm", "Cool", "Deft", "Epic", "Fair", "Gold", "Icy",
                                "Iron", "Jade", "Keen", "Neon", "Red",  "Sly",  "Star", "Wild", "Wise", "Zen"};
// Also at most four letters: "Blue" and "Bear" make the eight of "BlueBear". The 20 traits and 22
// animals give 440 nicknames.
constexpr std::array kAnimals = {"Bear", "Cat",  "Crow", "Deer", "Duck", "Elk",  "Fox",  "Hare", "Hawk", "Koi",  "Lark",
                                 "Lion", "Lynx", "Moth", "Orca", "Owl",  "Puma", "Seal", "Swan", "Wolf", "Wren", "Yak"};

// About 35 names in 100 are nicknames. A draw of exactly 0.35 gives a first name.
constexpr double kNicknameShare = 0.35;

// The list must not be empty, as there would be no word to pick.
std::string AnyOf(std::span<const char* const> words) {
  return words[static_cast<size_t>(Random::Shared().Next(static_cast<int>(words.size())))];
}

}  // namespace

std::string LocalNameGenerator::GetRandomName(int /*type*/) {
  if (Random::Shared().NextDouble() >= kNicknameShare) return AnyOf(kFirstNames);
  // Drawn in a statement of its own, because C++ leaves open which side of a + is evaluated first,
  // and the two draws could change places.
  const std::string trait = AnyOf(kTraits);
  return trait + AnyOf(kAnimals);
}

}  // namespace Poker::Sdk
