// The time service, by which the mini-games' reward clocks run whatever the device's clock says.
#pragma once

namespace Poker::LocalServices {

class HttpServer;

void AddTimeRoutes(HttpServer& server);

}  // namespace Poker::LocalServices
