// One "property: value" of a sheet, and the custom properties that it may use through var().
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/AssetError.h"
#include "platform/ui/Style.h"

namespace Poker::UI {

// Custom properties by name ("--gold").
using Variables = std::map<std::string, std::string, std::less<>>;

// The custom properties that a sheet knows when it is loaded.
struct VariableScope {
  Variables root;      // Those of `:root`.
  Variables examples;  // The first value that an ordinary rule gives each name; lets its users be checked at load.

  void Include(const VariableScope& other);
};

// A value with a hole for each var().
class ValueTemplate {
 public:
  // Throws `CssError` for a variable that has neither a value in `scope` nor a fallback.
  ValueTemplate(std::string_view text, const VariableScope& scope);

  // The text with each hole filled from `variables` (which may be null), or else with what the sheet knew.
  std::string Fill(const Variables* variables) const;
  bool UsesAnyOf(const Variables& variables) const;

 private:
  struct Piece {
    std::string text;
    std::string variable;  // Empty for plain text; otherwise `text` is the default.
  };

  std::vector<Piece> _pieces;
};

class Declaration {
 public:
  // `text` is "property: value". Throws `CssError`, also for an image that is not among the assets.
  Declaration(std::string_view text, const VariableScope& scope, SourceLocation where);

  // The values for an element that `variables` (which may be null) reach.
  const std::vector<PropertyValue>& Values(const Variables* variables) const;

 private:
  std::string _property;
  ValueTemplate _value;
  SourceLocation _where;
  std::vector<PropertyValue> _defaults;
  mutable std::map<std::string, std::vector<PropertyValue>> _byText;
};

// The values that "width: 80px; color: #fff" sets. Throws `AssetError`.
std::vector<PropertyValue> ParseInlineStyle(std::string_view text, const VariableScope& scope,
                                            const SourceLocation& where);

// The two sides of "name: value". Throws `CssError`.
std::pair<std::string_view, std::string_view> SplitDeclaration(std::string_view text);

}  // namespace Poker::UI
