// Builds element trees from the XML documents in the assets; docs/ui.md describes the format.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Element.h"

namespace Poker::UI {

// Builds the document `name` ("layouts/Seat") and returns its root. A document is read once and then kept, so this is
// cheap enough for every card and list row. Throws `AssetError`.
std::unique_ptr<Element> Instantiate(std::string_view name);

// The same for a document given as text; `file` names it in errors.
std::unique_ptr<Element> InstantiateText(std::string_view xml, const std::string& file = "<layout>");

using ElementFactory = std::function<std::unique_ptr<Element>()>;

// Lets documents use `<typeName>`. Selectors match the element by the part of the name after its last dot.
// Registering a name again replaces its factory.
void RegisterElement(std::string typeName, ElementFactory factory);

template <class T>
void RegisterElement(std::string typeName) {
  RegisterElement(std::move(typeName), [] { return std::make_unique<T>(); });
}

}  // namespace Poker::UI
