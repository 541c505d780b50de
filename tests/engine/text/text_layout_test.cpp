#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <set>

namespace hk {
namespace {

TEST(TextLayout, HasGlyphsForEveryScriptAndCountsThoseItLacks)
{
    for (const char* text : {"Größe şğı", "Начать", "ゲーム開始", "게임", "游戏", "เริ่มเล่น", "खेल शुरू", "a\nb"}) {
        EXPECT_EQ(MeasureText(text, {}, {}).missingGlyphs, 0) << text;
    }
    EXPECT_EQ(MeasureText("a\U0010fffdb", {}, {}).missingGlyphs, 1);
}

TEST(TextLayout, TakesTheRegionalFaceOfItsLanguage)
{
    const auto face = [](const char* language) {
        SetTextLanguage(language);
        return TextLayout::Of("骨", {})->Glyphs().at(0).face;
    };
    EXPECT_EQ(std::set({face("ja"), face("ko"), face("zh-CN"), face("zh-TW")}).size(), 4);
    SetTextLanguage("en");
}

TEST(TextLayout, WrapsBeforeItShrinksAndSaysWhenNothingHelps)
{
    const std::string text = "Smash the monsters";
    const Vec2 box(MeasureText(text, {}, {}).size.x * 0.7F, 200);

    const TextMetrics wrapped = MeasureText(text, {.wrap = true}, box);
    EXPECT_EQ(wrapped.lines, 2);
    EXPECT_EQ(wrapped.fontSize, 48);

    const TextMetrics shrunk = MeasureText(text, {}, box);
    EXPECT_NEAR(shrunk.fontSize, 48 * 0.7, 0.5);
    EXPECT_FALSE(shrunk.overflows);

    EXPECT_TRUE(MeasureText(text, {.shrinkToFit = false}, box).overflows);
    EXPECT_TRUE(MeasureText(text, {}, {10, 10}).overflows);
    EXPECT_EQ(MeasureText("Geschwindigkeit", {.wrap = true}, {200, 200}).lines, 1);
    for (const char* word : {"スマッシュ", "스매시를"}) {
        const Vec2 narrow(MeasureText(word, {}, {}).size.x * 0.7F, 200);
        EXPECT_EQ(MeasureText(word, {.wrap = true}, narrow).lines, 1) << word;
    }
    const Vec2 narrow(MeasureText("集めたコイン", {}, {}).size.x * 0.7F, 200);
    EXPECT_EQ(MeasureText("集めたコイン", {.wrap = true}, narrow).lines, 2) << "it still breaks beside the word";
}

TEST(TextLayout, AlignsInItsBox)
{
    const TextStyle style{.align = TextStyle::Align::Right, .verticalAlign = TextStyle::VerticalAlign::Top};
    const Rect bounds = TextLayout("Hi", style, {400, 200}).Bounds();
    EXPECT_NEAR(bounds.max.x, 200, 0.01);
    EXPECT_NEAR(bounds.max.y, 100, 0.01);
}

TEST(TextLayout, ReadsItsTagsAndShowsAnythingElse)
{
    const TextLayout tagged("a<color=#ff0000>b<size=50%>c</size></color>d", {}, {});
    ASSERT_EQ(tagged.Glyphs().size(), 4);
    EXPECT_EQ(tagged.Glyphs()[2].color, Color::FromBytes(255, 0, 0));
    EXPECT_FALSE(tagged.Glyphs()[3].color);
    EXPECT_NEAR(MeasureText("<size=96>88</size>", {}, {}).size.x, 2 * MeasureText("88", {}, {}).size.x, 0.5);
    EXPECT_EQ(TextLayout("<size='28'><color='#E62B8A'>42</color></size>", {}, {}).Glyphs().size(), 2);

    EXPECT_EQ(TextLayout("1<2<b><size=x></color>", {}, {}).Glyphs().size(), 14);
    EXPECT_EQ(TextLayout("a\xff", {}, {}).LineCount(), 1);
}

} // namespace
} // namespace hk
