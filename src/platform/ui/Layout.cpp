/*
 * Turns XML layouts into element trees in two stages. Parsing reads a document into nodes, loading
 * its style sheets, inline styles and nested documents on the way; building then walks those nodes
 * and makes fresh elements for each instance. Documents loaded by name go through a cache, so
 * repeated instances skip the first stage. Element types are looked up in a shared table of
 * factories while building, not while parsing.
 */
#include "platform/ui/Layout.h"

#include <fmt/core.h>

#include <map>
#include <pugixml.hpp>

#include "platform/ui/AssetCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/ElementState.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StyleSheet.h"
#include "platform/ui/TextField.h"

namespace Poker::UI {
namespace {

// The table is made on first use, so a type registered during static initialization finds the
// built-in ones already in place.
std::map<std::string, ElementFactory>& Factories() {
  static std::map<std::string, ElementFactory> factories{
      {"Element", [] { return std::make_unique<Element>(); }},
      {"Label", [] { return std::make_unique<Label>(); }},
      {"Button", [] { return std::make_unique<Button>(); }},
      {"Slider", [] { return std::make_unique<Slider>(); }},
      {"TextField", [] { return std::make_unique<TextField>(); }},
      {"ScrollView", [] { return std::make_unique<ScrollView>(); }},
  };
  return factories;
}

// A layout document with everything parsed and loaded that does not depend on the instance.
class Document {
 public:
  static std::shared_ptr<const Document> Load(std::string_view name, const SourceLocation& wantedAt) {
    static AssetCache<Document> cache(".xml");
    return cache.Load(name, wantedAt);
  }

  explicit Document(const AssetText& source);

  std::unique_ptr<Element> Instantiate() const { return Build(_root, _sheets); }

 private:
  using Sheets = std::vector<std::shared_ptr<const StyleSheet>>;

  struct Node {
    std::string tag;
    Attributes attributes;  // Each use works on a copy, which records what has been read.
    std::vector<PropertyValue> style;
    // Set for `Instance` nodes alone, and tested throughout to tell them from plain elements.
    // Sharing ownership keeps the nested document alive as long as this one.
    std::shared_ptr<const Document> instanceOf;
    std::vector<Node> children;
  };

  Node Read(const pugi::xml_node& xml, const AssetText& source) const;
  static std::unique_ptr<Element> Create(const Node& node);
  static std::unique_ptr<Element> Build(const Node& node, const Sheets& sheets);
  static void ApplyCommon(const Node& node, const Attributes& attributes, Element& element);
  static void ApplyOverride(const Node& node, Element& instance);

  Sheets _sheets;
  VariableScope _scope;
  Node _root;
};

Document::Document(const AssetText& source) {
  pugi::xml_document xml;
  const pugi::xml_parse_result result = xml.load_string(source.text().c_str());
  if (!result) throw AssetError(source.Locate(static_cast<std::size_t>(result.offset)), result.description());

  const pugi::xml_node top = xml.document_element();
  std::vector<pugi::xml_node> roots;
  // Sheets are all loaded before the root element is read, so its inline styles can use variables
  // from a sheet that stands after it. Stray text has an empty name and so counts as a root here.
  for (const pugi::xml_node& child : top.children()) {
    if (std::string_view(child.name()) != "Style") {
      roots.push_back(child);
      continue;
    }
    const Attributes attributes = Read(child, source).attributes;
    _sheets.push_back(StyleSheet::Load(attributes.GetString("src"), attributes.where()));
    _scope.Include(_sheets.back()->scope());
    attributes.RequireAllRead();
  }
  if (std::string_view(top.name()) != "Layout" || roots.size() != 1) {
    // With two or more roots the error points at the second, the first one too many; otherwise it
    // points at the top element.
    const auto offset = static_cast<std::size_t>((roots.size() > 1 ? roots[1] : top).offset_debug());
    throw AssetError(source.Locate(offset), "expected <Layout> holding its sheets and exactly one element");
  }
  _root = Read(roots[0], source);
}

Document::Node Document::Read(const pugi::xml_node& xml, const AssetText& source) const {
  const SourceLocation where = source.Locate(static_cast<std::size_t>(xml.offset_debug()));
  if (xml.type() != pugi::node_element) throw AssetError(where, "stray text: a label takes its text as an attribute");
  Node node{.tag = xml.name()};
  Attributes::Pairs pairs;
  for (const pugi::xml_attribute& attribute : xml.attributes()) pairs.emplace_back(attribute.name(), attribute.value());
  node.attributes = Attributes(std::move(pairs), where);
  // Reading `style` here, and `layout` below, marks them as read before the node is copied, so
  // that `RequireAllRead` on a later copy does not take them for unknown attributes.
  node.style = ParseInlineStyle(node.attributes.GetString("style"), _scope, where);
  // Nested documents load while the outer one is parsed, so a bad reference fails then, with the
  // location of this node.
  if (node.tag == "Instance") node.instanceOf = Load(node.attributes.GetString("layout"), where);
  for (const pugi::xml_node& child : xml.children()) node.children.push_back(Read(child, source));
  return node;
}

std::unique_ptr<Element> Document::Create(const Node& node) {
  if (node.instanceOf) return node.instanceOf->Instantiate();
  const auto factory = Factories().find(node.tag);
  if (factory == Factories().end()) {
    throw AssetError(node.attributes.where(), fmt::format("unknown element type \"{}\"", node.tag));
  }
  std::unique_ptr<Element> element = factory->second();
  // Without a dot, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name. For
  // "Game.Card" the dot is at 4, so the name starts at 5: "Card".
  element->AddTypeName(std::string_view(node.tag).substr(node.tag.rfind('.') + 1));
  return element;
}

std::unique_ptr<Element> Document::Build(const Node& node, const Sheets& sheets) {
  std::unique_ptr<Element> element = Create(node);
  // Sheets go on the root of a document; children are built with none. The root of an instance
  // already holds its own document's sheets, and those of the outer document, if it is the root
  // there too, follow them.
  std::ranges::copy(sheets, std::back_inserter(element->state().sheets));
  const Attributes attributes = node.attributes;
  // An instance without a `name` keeps the one that its own document gave its root.
  element->setName(attributes.GetString("name", element->name()));
  ApplyCommon(node, attributes, *element);
  // The root of an instance had its type's attributes applied when its own document was built.
  // Apart from the common ones, attributes on an `Instance` node therefore stay unread.
  if (!node.instanceOf) element->ApplyAttributes(attributes);
  attributes.RequireAllRead();

  // Children are handled in document order, so a `Set` runs after the elements written before it
  // have been added.
  for (const Node& child : node.children) {
    if (node.instanceOf && child.tag == "Set") {
      ApplyOverride(child, *element);
    } else {
      element->Add(Build(child, {}));
    }
  }
  // Runs once for each element, after its own children are complete. For an instance the nested
  // build has already done it, before the children added here.
  if (!node.instanceOf) element->OnChildrenLoaded();
  return element;
}

// Shared by plain elements, instances and overrides. `enabled` and `text` default to the element's
// present values, so leaving them out changes nothing.
void Document::ApplyCommon(const Node& node, const Attributes& attributes, Element& element) {
  element.AddClass(attributes.GetString("class"));
  element.setEnabled(attributes.GetBool("enabled", element.enabled()));
  for (const auto& [property, value] : node.style) element.style().Set(property, value);
  if (auto* label = dynamic_cast<Label*>(&element)) label->setText(attributes.GetString("text", label->text()));
}

// `name` is not read here, so an override cannot rename its target.
void Document::ApplyOverride(const Node& node, Element& instance) {
  const Attributes attributes = node.attributes;
  const std::string name = attributes.GetString("target");
  Element* target = name.empty() ? nullptr : instance.Find(name);
  if (!target) throw AssetError(attributes.where(), fmt::format("the instance has no element \"{}\"", name));
  ApplyCommon(node, attributes, *target);
  attributes.RequireAllRead();
}

}  // namespace

std::unique_ptr<Element> Instantiate(std::string_view name) {
  return Document::Load(name, RequestedByCode())->Instantiate();
}

std::unique_ptr<Element> InstantiateText(std::string_view xml, const std::string& file) {
  // Parsed anew on each call, outside the cache. The document is gone once the tree is returned,
  // and the sheets live on through the elements' shared pointers.
  return Document(AssetText(std::string(xml), file)).Instantiate();
}

void RegisterElement(std::string typeName, ElementFactory factory) {
  // Documents already in the cache use the new factory from their next instance on, as nodes store
  // the tag and not the factory.
  Factories().insert_or_assign(std::move(typeName), std::move(factory));
}

}  // namespace Poker::UI
