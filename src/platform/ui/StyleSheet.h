// A parsed CSS document, indexed so that an element meets only the rules that could match it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/AssetText.h"
#include "platform/ui/Declaration.h"
#include "platform/ui/Selector.h"

namespace Poker::UI {

// What stands between one pair of braces.
struct DeclarationBlock {
  std::vector<Declaration> declarations;
  Variables variables;
};

struct Rule {
  Selector selector;
  std::shared_ptr<const DeclarationBlock> block;
};

class StyleSheet {
 public:
  // Reads the sheet `name` ("StyleSheets/Table") once and then keeps it. `wantedAt` is blamed when it is missing.
  static std::shared_ptr<const StyleSheet> Load(std::string_view name, const SourceLocation& wantedAt);

  // Throws `AssetError`.
  explicit StyleSheet(const AssetText& source);

  // Appends the rules that match `element`, in the order they were written.
  void CollectMatches(const Element& element, std::vector<const Rule*>& matches) const;

  // Whether any rule depends on `element` being pressed or focused.
  bool WatchesStateOf(const Element& element) const;

  const VariableScope& scope() const { return _scope; }

 private:
  using Index = std::unordered_map<std::string, std::vector<std::size_t>>;

  void Import(const StyleSheet& other);
  void AddRule(Rule rule);

  std::vector<Rule> _rules;
  VariableScope _scope;
  // Each rule is listed once, under the rarest thing that its last compound asks for.
  Index _byName;
  Index _byClass;
  std::vector<std::size_t> _others;
  std::vector<Compound> _statefulCompounds;
};

}  // namespace Poker::UI
