/*
 * Fills the share sheet: the message serves as both title and text, and the subject is built from
 * the stored player name and the theme's game title.
 */
#include "screens/shell/Invitation.h"

#include <fmt/core.h>

#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "services/DeviceServices.h"

namespace Poker {

void ShareInvitation(const std::string& message) {
  const std::string& product = Facade::themeSettings()->platformDataAndroid.gameTitle;
  DeviceServices::Share(
      {.subject = fmt::format("{} wants to play {} with you", PlayerPreference::playerName(), product),
       .title = message,
       .text = message});
}

}  // namespace Poker
