/*
 * Feeds sheets and layouts to the document readers and checks the errors for faulty ones and the
 * elements built from sound ones. Faulty input must raise an AssetError that starts with the file
 * and the line, which FailsAs turns into a matcher for the tables of bad input. Tests that need
 * several files referring to each other write them with WriteAsset, which also redirects the asset
 * folder to the test's own data folder.
 */
#include <filesystem>
#include <random>

#include "UiFixture.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Label.h"

namespace Poker::UI {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

struct BadInput {
  std::string text;
  int line;
  std::string message;
};

// Gives a matcher for a callable, not for an exception: the callable must throw an AssetError that
// begins with "file:line: " and contains the message fragment anywhere after or within it.
// `input.text` plays no part in the match.
auto FailsAs(const std::string& file, const BadInput& input) {
  return ThrowsMessage<AssetError>(
      AllOf(StartsWith(file + ":" + std::to_string(input.line) + ": "), HasSubstr(input.message)));
}

class DocumentsTest : public UiFixture {
 public:
  // From now on the assets are those written by the test.
  void WriteAsset(const std::string& file, std::string_view text) {
    Settings::Get().assetsDir = dataFolder.path();
    Files::WriteAtomically(dataFolder.path() / file, text);
  }
};

TEST_F(DocumentsTest, AFaultySheetNamesFileAndLine) {
  const BadInput inputs[] = {
      {"/* one\n two */\n.a {\n  colour: red;\n}", 4, "unknown property \"colour\""},
      {".a {\n  width: 3em }", 2, "3em"},
      {".a { color: #12345 }", 1, "a colour"},
      {".a { display: block }", 1, "flex | none"},
      {".a { width }", 1, "property: value"},
      {".a { transition: speed 1s }", 1, "speed"},
      {".a { color: var(--nope) }", 1, "--nope"},
      {"\n.a { background-image: url(\"Images/nope\") }", 2, "missing image"},
      {".a,\n.b:hover { }", 2, ":hover"},
      {".a > { }", 1, "selector"},
      {".a { width: 1px\n.b { }", 1, "not closed"},
      {"\n\n/* open", 3, "not closed"},
      {"\n@import \"StyleSheets/Nope\";", 2, "missing asset"},
  };
  for (const BadInput& input : inputs) {
    EXPECT_THAT([&] { Element().AddStyleSheetText(input.text, "x.css"); }, FailsAs("x.css", input)) << input.text;
  }
}

TEST_F(DocumentsTest, AFaultyLayoutNamesFileAndLine) {
  const BadInput inputs[] = {
      {"<Element>\n<Label>\n</Element>", 3, "mismatch"},
      {"<Element>\n<Lable/></Element>", 2, "unknown element type \"Lable\""},
      {"\n<Element text='a'/>", 2, "unknown attribute \"text\""},
      {"<Slider value='many'/>", 1, "many"},
      {"\n<Element style='widht: 1px'/>", 2, "widht"},
      {"<Element/>\n<Element/>", 2, "exactly one"},
      {"<Label>Hello</Label>", 1, "stray text"},
      {"\n<Style src='StyleSheets/Nope'/><Element/>", 2, "missing asset"},
      {"\n<Instance layout='layouts/Nope'/>", 2, "missing asset"},
  };
  for (const BadInput& input : inputs) {
    // The wrapper adds no newline, so the line numbers in the table are those of the input itself.
    EXPECT_THAT([&] { InstantiateText("<Layout>" + input.text + "</Layout>", "x.xml"); }, FailsAs("x.xml", input))
        << input.text;
  }
}

TEST_F(DocumentsTest, AnAssetThatIncludesItselfIsAnError) {
  WriteAsset("Loop.xml", "<Layout><Instance layout='Loop'/></Layout>");
  WriteAsset("Loop.css", "@import \"Loop\";");
  // The text is left empty because the faulty input is in the files. The error names the file and
  // line holding the reference that closes the loop.
  EXPECT_THAT([] { Instantiate("Loop"); }, FailsAs("Loop.xml", {{}, 1, "includes itself"}));
  EXPECT_THAT([] { Element().AddStyleSheet("Loop"); }, FailsAs("Loop.css", {{}, 1, "includes itself"}));
}

TEST_F(DocumentsTest, ADamagedSheetIsReadOrRejectedCleanly) {
  // This is read from the real asset folder, so it must not come after a WriteAsset in the same
  // test.
  const std::string sound = *Files::Read(Assets::Root() / "StyleSheets/Controls.css");
  constexpr std::string_view kMarks = "{}();:,\"/*> %#-";
  std::mt19937 random(3);
  for (int round = 0; round < 300; ++round) {
    std::string css = sound;
    // Up to eleven bytes give way to one mark that means something in a sheet. The position is
    // always inside the text, and std::string cuts a count that runs past the end, so the
    // replacement itself cannot throw.
    css.replace(random() % css.size(), random() % 12, 1, kMarks[random() % kMarks.size()]);
    try {
      Element().AddStyleSheetText(css);
    } catch (const AssetError& error) {
      // Damage may leave a readable sheet, so not throwing is fine too. Any other type of
      // exception escapes and fails the test. With no file name passed, the error calls the text
      // "<sheet>".
      EXPECT_THAT(error.what(), StartsWith("<sheet>:"));
    }
  }
}

TEST_F(DocumentsTest, InstancesAreSeparateAndTakeOverrides) {
  WriteAsset("Colors.css", ":root { --ink: #00f }");
  WriteAsset("Tile.css", "@import \"Colors\"; .tile Label { color: var(--ink) }");
  WriteAsset("Tile.xml",
             "<Layout><Style src='Tile'/><Element class='tile'><Label name='title' text='Tile'/></Element></Layout>");
  // Both instances come from one file, but the Set reaches only the title inside "a". The class is
  // added to the root's own "tile" rather than replacing it. The extra label is matched by the
  // rule from Tile.css, whose colour comes through the import of Colors.css.
  Show(R"(<Element>
      <Instance layout="Tile" name="a" class="wide"><Set target="title" text="First"/><Label name="extra"/></Instance>
      <Instance layout="Tile" name="b"/></Element>)");
  EXPECT_EQ(ui.TextOf("a/title"), "First");
  EXPECT_EQ(ui.TextOf("b/title"), "Tile");
  EXPECT_THAT(ui.Get("a").classes(), ::testing::ElementsAre("tile", "wide"));
  EXPECT_EQ(ui.Get("a/extra").resolvedStyle().color, Color::Rgb(0x0000ff));
}

TEST_F(DocumentsTest, ARegisteredElementGetsItsAttributesAndChildren) {
  struct Frame : Element {
    // Children from the layout go into this element, which is why the label's parent below is
    // `inner` and not the frame.
    Element& contentContainer() override { return inner; }
    void ApplyAttributes(const Attributes& attributes) override { depth = attributes.GetFloat("depth", 1); }

    Element& inner = EmplacePart("inner");
    float depth = 0;
  };
  RegisterElement<Frame>("Parts.Frame");
  // The sheet selects the element as "Frame", without the prefix it was registered under. The
  // depth of 2.5 differs from both the initial 0 and the fallback 1, so it can only come from the
  // attribute.
  auto& frame = dynamic_cast<Frame&>(Show("<Parts.Frame depth='2.5'><Label/></Parts.Frame>", "Frame { rotate: 3 }"));
  EXPECT_EQ(frame.depth, 2.5F);
  EXPECT_EQ(frame.Get<Label>().parent(), &frame.inner);
  EXPECT_EQ(frame.resolvedStyle().rotate, 3);
}

}  // namespace
}  // namespace Poker::UI
