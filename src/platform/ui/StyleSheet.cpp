/*
 * Turns the text of a style sheet into a list of rules and finds those that match an element.
 * `Reader` first cuts the text into imports and rules; the constructor then takes over the
 * imported sheets, gathers the variables, and only after that builds the declarations, which may
 * refer to them. Each selector becomes a rule of its own, and `AddRule` files it under one key of
 * its last compound. `CollectMatches` uses these keys to test a few candidates and puts the hits
 * back into written order.
 */
#include "platform/ui/StyleSheet.h"

#include <algorithm>

#include "platform/ui/AssetCache.h"
#include "platform/ui/CssValues.h"
#include "platform/ui/Element.h"

namespace Poker::UI {
namespace {

constexpr auto kNowhere = std::string_view::npos;
constexpr std::string_view kImport = "@import";

struct RuleText {
  std::string_view selectors;
  std::vector<std::string_view> declarations;
};

bool IsVariable(std::string_view declaration) { return declaration.starts_with("--"); }

// Cuts a sheet into its statements. Every piece is a view into one buffer, which is how an error finds its line.
class Reader {
 public:
  explicit Reader(const AssetText& source) : _source(source), _css(source.text()) {
    BlankComments();
    for (std::string_view rest = Trim(_css); !rest.empty(); rest = Trim(rest)) {
      // `At` gets its own copy of `rest`, so an error points to the start of the statement even
      // though the readers advance the original. Each reader removes its statement or throws, so
      // the loop ends.
      At(rest, [&] { rest.starts_with(kImport) ? ReadImport(rest) : ReadRule(rest); });
    }
  }

  const std::vector<std::string_view>& imports() const { return _imports; }
  const std::vector<RuleText>& rules() const { return _rules; }

  // `piece` must be a view into `_css`; its distance from the start is also its offset in the
  // source.
  SourceLocation Locate(std::string_view piece) const {
    return _source.Locate(static_cast<std::size_t>(piece.data() - _css.data()));
  }

  // Runs `action` and blames `piece` for its errors.
  template <class Action>
  void At(std::string_view piece, Action action) const {
    try {
      action();
    } catch (const CssError& error) {
      throw AssetError(Locate(piece), error.what());
    }
  }

 private:
  void BlankComments() {
    for (std::size_t start = _css.find("/*"); start != kNowhere; start = _css.find("/*", start)) {
      const std::size_t end = _css.find("*/", start + 2);
      if (end == kNowhere) throw AssetError(_source.Locate(start), "the comment is not closed");
      _css.replace(start, end + 2 - start, end + 2 - start, ' ');
    }
  }

  void ReadImport(std::string_view& rest) {
    const std::size_t end = rest.find(';');
    const std::string_view name = Trim(rest.substr(0, end).substr(kImport.size()));
    // The shortest name is three characters: two quotes with something between them.
    if (end == kNowhere || name.size() < 3 || name.front() != '"' || name.back() != '"') {
      throw CssError("expected @import \"StyleSheets/Name\";");
    }
    _imports.push_back(name.substr(1, name.size() - 2));
    rest.remove_prefix(end + 1);
  }

  void ReadRule(std::string_view& rest) {
    const std::size_t open = rest.find_first_of("{};");
    if (open == kNowhere || open == 0 || rest[open] != '{') throw CssError("expected \"selector { ... }\"");
    // Stops at an opening brace too, so a nested block is reported as a rule that is not closed.
    const std::size_t close = rest.find_first_of("{}", open + 1);
    if (close == kNowhere || rest[close] != '}') throw CssError("the rule is not closed");
    _rules.push_back({Trim(rest.substr(0, open)), SplitCss(rest.substr(open + 1, close - open - 1), ';')});
    rest.remove_prefix(close + 1);
  }

  const AssetText& _source;
  // The imports and rules are views into this string, so it must stay unchanged once the comments
  // are blanked and must outlive them.
  std::string _css;
  std::vector<std::string_view> _imports;
  std::vector<RuleText> _rules;
};

// Reads the custom properties of `rule` into `variables`.
void ReadVariables(const Reader& reader, const RuleText& rule, const VariableScope& scope, Variables& variables) {
  for (const std::string_view text : rule.declarations) {
    if (!IsVariable(text)) continue;
    reader.At(text, [&] {
      const auto [name, value] = SplitDeclaration(text);
      // A name declared twice in the same rule keeps the later value.
      variables.insert_or_assign(std::string(name), ValueTemplate(value, scope).Fill(nullptr));
    });
  }
}

// Variables come first, so that a rule may use one that is declared further down.
void ReadScope(const Reader& reader, VariableScope& scope) {
  for (const RuleText& rule : reader.rules()) {
    if (rule.selectors != ":root") continue;
    const auto stray = std::ranges::find_if_not(rule.declarations, IsVariable);
    if (stray != rule.declarations.end()) throw AssetError(reader.Locate(*stray), ":root holds only variables");
    ReadVariables(reader, rule, scope, scope.root);
  }
  for (const RuleText& rule : reader.rules()) {
    Variables variables;
    ReadVariables(reader, rule, scope, variables);
    // `merge` moves only names that `examples` lacks, so the first value found stays: 1 in one
    // rule and 2 in a later one leaves 1.
    scope.examples.merge(variables);
  }
}

std::shared_ptr<const DeclarationBlock> ReadBlock(const Reader& reader, const RuleText& rule,
                                                  const VariableScope& scope) {
  auto block = std::make_shared<DeclarationBlock>();
  ReadVariables(reader, rule, scope, block->variables);
  for (const std::string_view text : rule.declarations) {
    if (!IsVariable(text)) reader.At(text, [&] { block->declarations.emplace_back(text, scope, reader.Locate(text)); });
  }
  return block;
}

}  // namespace

std::shared_ptr<const StyleSheet> StyleSheet::Load(std::string_view name, const SourceLocation& wantedAt) {
  static AssetCache<StyleSheet> cache(".css");
  return cache.Load(name, wantedAt);
}

StyleSheet::StyleSheet(const AssetText& source) {
  const Reader reader(source);
  // Imported rules are added first and so precede this sheet's own, wherever the `@import` stands
  // in the text.
  for (const std::string_view name : reader.imports()) Import(*Load(name, reader.Locate(name)));
  ReadScope(reader, _scope);
  for (const RuleText& rule : reader.rules()) {
    if (rule.selectors == ":root") continue;
    // The selectors of a comma list share this block: `A, B { ... }` makes two rules and one
    // block.
    const auto block = ReadBlock(reader, rule, _scope);
    for (const std::string_view text : SplitCss(rule.selectors, ',')) {
      reader.At(text, [&] { AddRule({Selector(text), block}); });
    }
  }
}

void StyleSheet::Import(const StyleSheet& other) {
  _scope.Include(other._scope);
  for (const Rule& rule : other._rules) AddRule(rule);
}

void StyleSheet::AddRule(Rule rule) {
  const Compound& subject = rule.selector.compounds().back();
  if (!subject.name.empty()) {
    // The index is the place the rule is about to take, so the push into `_rules` has to come
    // last. `subject` also points into `rule`, which that push moves from.
    _byName[subject.name].push_back(_rules.size());
  } else if (!subject.classes.empty()) {
    _byClass[subject.classes.back()].push_back(_rules.size());
  } else {
    _others.push_back(_rules.size());
  }
  // Looks at the whole selector, since the state of an element other than the subject can decide a
  // match too.
  std::ranges::copy_if(rule.selector.compounds(), std::back_inserter(_statefulCompounds), &Compound::hasState);
  _rules.push_back(std::move(rule));
}

void StyleSheet::CollectMatches(const Element& element, std::vector<const Rule*>& matches) const {
  const auto before = std::ssize(matches);
  const auto collect = [&](const std::vector<std::size_t>& candidates) {
    for (const std::size_t index : candidates) {
      if (_rules[index].selector.Matches(element)) matches.push_back(&_rules[index]);
    }
  };
  const auto collectListed = [&](const Index& index, const std::string& key) {
    if (const auto found = index.find(key); found != index.end()) collect(found->second);
  };
  collect(_others);
  collectListed(_byName, element.name());
  for (const std::string& className : element.classes()) collectListed(_byClass, className);
  // The rules lie in one vector, so sorting by address restores the written order. What the caller
  // had already collected stays untouched in front. The pointers are good for as long as the sheet
  // lives.
  std::sort(matches.begin() + before, matches.end());
}

bool StyleSheet::WatchesStateOf(const Element& element) const {
  // State is left out of the comparison, so an element that is not pressed yet is recognised as
  // well.
  return std::ranges::any_of(_statefulCompounds,
                             [&](const Compound& compound) { return compound.MatchesIgnoringState(element); });
}

}  // namespace Poker::UI
