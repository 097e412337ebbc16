/*
 * Parses a declaration once with the variables known at load, then serves its values to elements
 * whose own variables may differ. ValueTemplate cuts the value at each var() and keeps a default
 * for every hole; Declaration parses the text filled with those defaults in its constructor, so
 * mistakes in it surface there. Values fills the template anew when an element's variables touch
 * it, and caches the result by the filled text. ParseInlineStyle puts a list of declarations
 * through the same steps, with defaults only.
 */
#include "platform/ui/Declaration.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/runtime/Assets.h"
#include "platform/runtime/Failure.h"
#include "platform/ui/CssDeclarations.h"
#include "platform/ui/CssValues.h"

namespace Poker::UI {
namespace {

constexpr std::string_view kVarCall = "var(";

// The index of the parenthesis that closes the one just before `text`.
std::size_t FindClosing(std::string_view text) {
  // The opening parenthesis is already behind `text`. In "--a, rgb(0, 0, 0)) 1px" the inner pair
  // takes the depth to 2 and back, so the second closing one is found.
  int depth = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  throw CssError("var( is not closed");
}

std::string DefaultOf(std::string_view name, std::string_view fallback, const VariableScope& scope) {
  // The order matters: an example comes from some other rule, so it is used only when there is
  // neither a `:root` value nor a fallback.
  if (const auto found = scope.root.find(name); found != scope.root.end()) return found->second;
  // A fallback may itself contain var(), so it is read as a template and settled to its defaults
  // here.
  if (!fallback.empty()) return ValueTemplate(fallback, scope).Fill(nullptr);
  if (const auto found = scope.examples.find(name); found != scope.examples.end()) return found->second;
  throw CssError(fmt::format("unknown variable \"{}\": declare it, or @import the sheet that does", name));
}

std::vector<PropertyValue> ParseAndCheck(std::string_view property, std::string_view text) {
  std::vector<PropertyValue> values = ParseDeclaration(property, text);
  const auto* image = std::get_if<std::string>(&values.front().value);
  // An empty name means that no image is wanted, so it is not looked up.
  if (image && !image->empty() && !Assets::Find(*image, {".svg", ".png"})) {
    throw CssError(fmt::format("missing image \"{}\"", *image));
  }
  return values;
}

}  // namespace

void VariableScope::Include(const VariableScope& other) {
  // For `:root` the included scope wins over a value already here, while an example already here
  // stays.
  for (const auto& [name, value] : other.root) root.insert_or_assign(name, value);
  examples.insert(other.examples.begin(), other.examples.end());
}

ValueTemplate::ValueTemplate(std::string_view text, const VariableScope& scope) {
  for (std::size_t call = text.find(kVarCall); call != std::string_view::npos; call = text.find(kVarCall)) {
    // Plain text and holes alternate, and the text may be empty: "1px solid var(--gold)" gives
    // "1px solid ", the hole and an empty piece.
    _pieces.push_back({std::string(text.substr(0, call)), {}});
    text.remove_prefix(call + kVarCall.size());
    const std::string_view arguments = text.substr(0, FindClosing(text));
    // Only the first comma ends the name; later ones belong to the fallback, as in "var(--c,
    // rgb(1, 2, 3))".
    const std::size_t comma = arguments.find(',');
    const std::string_view name = Trim(arguments.substr(0, comma));
    const std::string_view fallback = comma == std::string_view::npos ? "" : Trim(arguments.substr(comma + 1));
    _pieces.push_back({DefaultOf(name, fallback, scope), std::string(name)});
    text.remove_prefix(arguments.size() + 1);
  }
  _pieces.push_back({std::string(text), {}});
}

std::string ValueTemplate::Fill(const Variables* variables) const {
  std::string text;
  for (const Piece& piece : _pieces) {
    text += variables && variables->contains(piece.variable) ? variables->at(piece.variable) : piece.text;
  }
  return text;
}

bool ValueTemplate::UsesAnyOf(const Variables& variables) const {
  // A single piece means that the value has no var().
  return _pieces.size() > 1 &&
         std::ranges::any_of(_pieces, [&](const Piece& piece) { return variables.contains(piece.variable); });
}

// Members are initialised in the order of their declaration, and `_defaults` reads `_property` and
// `_value`, so it must stay declared after them.
Declaration::Declaration(std::string_view text, const VariableScope& scope, SourceLocation where)
    : _property(SplitDeclaration(text).first),
      _value(SplitDeclaration(text).second, scope),
      _where(std::move(where)),
      _defaults(ParseAndCheck(_property, _value.Fill(nullptr))) {}

const std::vector<PropertyValue>& Declaration::Values(const Variables* variables) const {
  if (!variables || !_value.UsesAnyOf(*variables)) return _defaults;
  // A map's entries stay put when others are added, so references returned earlier remain valid.
  const auto [entry, isNew] = _byText.try_emplace(_value.Fill(variables));
  if (!isNew) return entry->second;
  try {
    // If this throws, the entry stays without values, so the same text is neither parsed nor
    // reported again.
    entry->second = ParseAndCheck(_property, entry->first);
  } catch (const CssError& error) {
    // Thrown from here it would leave the tree half styled; the declaration sets nothing.
    Failure::Report(std::make_exception_ptr(AssetError(_where, error.what())));
  }
  return entry->second;
}

std::vector<PropertyValue> ParseInlineStyle(std::string_view text, const VariableScope& scope,
                                            const SourceLocation& where) {
  std::vector<PropertyValue> values;
  try {
    for (const std::string_view piece : SplitCss(text, ';')) {
      const Declaration declaration(piece, scope, where);
      // The declaration lives for one turn of the loop, so its values are copied out.
      std::ranges::copy(declaration.Values(nullptr), std::back_inserter(values));
    }
  } catch (const CssError& error) {
    throw AssetError(where, error.what());
  }
  return values;
}

std::pair<std::string_view, std::string_view> SplitDeclaration(std::string_view text) {
  // Only the first colon separates, so the value may contain others.
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) Expected("\"property: value\"", text);
  return {Trim(text.substr(0, colon)), Trim(text.substr(colon + 1))};
}

}  // namespace Poker::UI
