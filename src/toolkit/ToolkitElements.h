// Makes the toolkit's elements known to layout documents.
#pragma once

#include <string>
#include <string_view>

namespace Poker {

// Call before the first layout is instantiated. Each element then goes by its own name (`<UIButton>`) and by its full
// one (`<QEVUIToolkitUtilities.Layout.UIButton>`).
void RegisterToolkitElements();

// The toolkit names an element's parts after their style classes: "c-main-container" gives "c_main_container".
std::string ElementNameOf(std::string_view styleClass);

}  // namespace Poker
