/*
 * Checks how a label parses, colours, wraps, shrinks and animates its text. Most tests change one
 * shared label and then read its plain text, line count, carets or mesh, which follow the change
 * without a frame being stepped. The animation test alone lets time pass.
 */
#include "engine/text/RichText.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/TextEffect.h"
#include "tests/engine/support/CanvasRig.h"

namespace Engine {
namespace {

class TextTest : public Testing::EngineTest, public Testing::CanvasRig {
protected:
    /// The size of a text on one line.
    Vector2 SizeOf(const std::string& text)
    {
        // The ruler is far wider than the texts measured here, so they do not wrap.
        auto& ruler = Add<Text>("Ruler", {}, {10000, 100});
        ruler.SetText(text);
        return {ruler.PreferredSize(0), ruler.PreferredSize(1)};
    }

    // A letter or an inline picture is one quad of four vertices.
    int LetterCount() { return label.GetMesh().VertexCount() / 4; }

    Text& label = Add<Text>("Label", {}, {600, 100});
};

TEST_F(TextTest, TagsVanishAndEverythingElseStays)
{
    // Known tags vanish, even closing ones that match nothing, while unknown or invalid ones stay
    // as text. Each byte that is not valid UTF-8 becomes one replacement character, so the cut-off
    // pair at the end gives two.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</b><color=red>b</color><size=80%>c</size><br>", "abc\n"},
        {"<color=\"black\">a</color></color></b>", "a"},
        {"1 < 2 > 0 <3 <wave> <color=nope> <size=-4>", "1 < 2 > 0 <3 <wave> <color=nope> <size=-4>"},
        {"<noparse><b></noparse><b>Ж€🙂", "<b>Ж€🙂"},
        {"a\xFF\xC0\x80z\xE2\x82", "a���z��"},
    };
    for (const auto& [source, shown] : cases) {
        label.SetText(source);
        EXPECT_EQ(label.PlainText(), shown);
    }
}

TEST_F(TextTest, UntrustedTextIsShownAsTyped)
{
    // The name tries to close the escaping, to open tags of its own and to confuse the parser with
    // a doubled bracket.
    const std::string name = "</noparse><size=900><sprite name=\"x\"><<b>";
    label.SetText("<b>" + RichText::Escape(name) + "</b>");
    EXPECT_EQ(label.PlainText(), name);
    label.SetRichText(false);
    label.SetText(name);
    EXPECT_EQ(label.PlainText(), name);
}

TEST_F(TextTest, ColoursNestAndFadeWithTheLabelButSparePictures)
{
    Global<InlineSprites>().Add(Sprite::FromEmoji("coin", "🪙"));
    label.SetColor(Colors::Blue.WithAlpha(0.5f));
    label.SetText("<color=red>a<color=#00FF0000>b</color>c</color>d<sprite name=\"coin\">");
    // The label's alpha multiplies that of a tag: red gets 1 × 0.5, the green with alpha 00 stays
    // at 0. The picture keeps its own colours, hence white, but fades too.
    const Color expected[] = {{1, 0, 0, 0.5f}, {0, 1, 0, 0}, {1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}, {1, 1, 1, 0.5f}};
    ASSERT_EQ(LetterCount(), 5);
    for (int letter = 0; letter < 5; ++letter)
        EXPECT_EQ(label.GetMesh().Vertices()[letter * 4].Color, expected[letter]) << letter;
}

TEST_F(TextTest, WrapsAtSpacesAndFitsItsPreferredSize)
{
    label.SetText("Upgrade the bakery");
    label.GetRectTransform().SetSizeDelta({label.PreferredSize(0), 100});
    EXPECT_EQ(label.LineCount(), 1);

    // Two letters too narrow, so the last word moves down. Its b is at index 12, whose caret must
    // stand at the left edge.
    label.GetRectTransform().SetSizeDelta({SizeOf("Upgrade the bake").x, 100});
    EXPECT_EQ(label.LineCount(), 2);
    EXPECT_EQ(label.CaretRect(12).X, label.GetRectTransform().GetRect().X);
    EXPECT_EQ(label.PreferredSize(1), SizeOf("a\nb").y);

    label.GetRectTransform().SetSizeDelta({0, 0});
    // Without any width each letter gets its own line, 7 + 3 + 6, and the spaces get none.
    EXPECT_EQ(label.LineCount(), 16);
}

TEST_F(TextTest, ShrinksBeforeItSplitsAWordOrCutsTheText)
{
    label.SetText("Congratulations");
    label.SetMinFontSize(20);
    label.SetOverflow(TextOverflow::Ellipsis);
    const float width = label.PreferredSize(0);
    label.GetRectTransform().SetSizeDelta({width * 0.75f, 200});
    EXPECT_EQ(label.LineCount(), 1);
    // Three quarters of the width need three quarters of the font size, here 27 out of 36.
    EXPECT_NEAR(label.FittedFontSize(), 27, 0.6f);
    EXPECT_FALSE(label.IsOverflowing());

    // Fitting would now take a size of about 11, below the minimum of 20, so the text stays at 20
    // and is cut.
    label.GetRectTransform().SetSizeDelta({width * 0.3f, 30});
    EXPECT_EQ(label.FittedFontSize(), 20);
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_TRUE(label.IsOverflowing());
    EXPECT_LT(LetterCount(), 10);
    EXPECT_LT(label.GetMesh().Vertices().back().Uv2.x, label.GetRectTransform().GetRect().Max().x);
}

TEST_F(TextTest, CaretsStandBetweenCharacters)
{
    label.SetAlignment(HorizontalAlignment::Center);
    EXPECT_EQ(label.CaretRect(0).Center(), Vector2(0, 0));

    label.SetText("fié🙂 \n");
    // Indices count UTF-8 bytes: é takes 2 and the emoji 4, so carets stand at 2, 4 and 8 but not
    // between.
    for (const std::size_t index : {0, 1, 2, 4, 8, 9, 10})
        EXPECT_EQ(label.CaretIndexAt(label.CaretRect(index).Center() + 1.0f), index);
    // A point far up and to the right belongs to the end of the first line, before the line break.
    EXPECT_EQ(label.CaretIndexAt({9999, 9999}), 9u);

    label.SetText("a שלום");
    // Hebrew runs from right to left, so the later index lies further left.
    EXPECT_GT(label.CaretRect(2).X, label.CaretRect(4).X);
}

TEST_F(TextTest, LetterAnimationReportsItsEndOnce)
{
    auto& effect = label.Object().AddComponent<TextEffect>();
    effect.holdTime = 1;
    label.SetText("Well done");
    const Vector3 resting = label.GetMesh().Vertices().back().Position;
    int endings = 0;
    effect.PlayAnimation({this, [&] { ++endings; }});
    RunFor(0.2);
    // The letters appear one after another: the first is there while the last has not begun.
    EXPECT_EQ(label.GetMesh().Vertices().front().Color.A, 1);
    EXPECT_EQ(label.GetMesh().Vertices().back().Color.A, 0);
    RunFor(1);
    EXPECT_EQ(endings, 0);
    RunFor(2);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(label.GetMesh().Vertices().back().Position, resting);

    effect.PlayAnimation({this, [&] { ++endings; }});
    // A reset drops the pending callback, so the count stays at 1.
    effect.ResetAnimation();
    RunFor(3);
    EXPECT_EQ(endings, 1);
}

} // namespace
} // namespace Engine
