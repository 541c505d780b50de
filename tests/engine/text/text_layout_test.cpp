/*
 * Lays out short texts in many scripts and checks the glyphs, faces, line counts, font sizes and
 * bounds that come back. MeasureText answers for a text, a style and a box in one call, while a
 * TextLayout is built where a test needs the glyphs themselves. An empty box sets no limit, so
 * several tests measure a text's natural width first and take a fraction of it as their real box.
 * The language is shared state, which the tests that change it put back to English at their end.
 */
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <set>

namespace hk {
namespace {

std::string Repeat(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(TextLayout, HasGlyphsForEveryScriptAndCountsThoseItLacks)
{
    for (const char* text : {"Größe şğı", "Начать", "ゲーム開始", "게임", "游戏", "เริ่มเล่น", "खेल शुरू", "a\nb"}) {
        EXPECT_EQ(MeasureText(text, {}, {}).missingGlyphs, 0) << text;
    }
    // \U takes exactly eight hex digits, so this is a, the private-use character U+10FFFD and b,
    // and one of the three lacks a glyph.
    EXPECT_EQ(MeasureText("a\U0010fffdb", {}, {}).missingGlyphs, 1);
}

TEST(TextLayout, TakesTheRegionalFaceOfItsLanguage)
{
    // The language has to be set before the layout, since the code point is the same in each
    // region. at(0) throws on a layout without glyphs.
    const auto face = [](const char* language) {
        SetTextLanguage(language);
        return TextLayout::Of("骨", {})->Glyphs().at(0).face;
    };
    EXPECT_EQ(std::set({face("ja"), face("ko"), face("zh-CN"), face("zh-TW")}).size(), 4);
    // The setting outlives the layouts, so zh-TW would otherwise carry over into tests that run
    // later in the same process.
    SetTextLanguage("en");
}

TEST(TextLayout, SetsATextInTheHandOfItsScript)
{
    // Each glyph's picture is drawn from its face, so a letter in two faces has two pictures.
    const auto pictures = [](const char* language, const char* text) {
        SetTextLanguage(language);
        std::set<const PictureSource*> pictures;
        for (const TextLayout::Glyph& glyph : TextLayout::Of(text, {})->Glyphs()) {
            pictures.insert(glyph.face);
        }
        return pictures;
    };
    // The reference set. The lines below hold the same word and digit, so a letter of theirs left
    // in the display face would turn up in it.
    const std::set<const PictureSource*> display = pictures("en", "Tobbin 2");
    // A Latin line keeps the display face in every language.
    EXPECT_EQ(pictures("ja", "Tobbin 2"), display);
    // A name or a number in another script's line is drawn in that line's face.
    for (const auto& [language, text] : {std::pair{"ja", "評価してくれたらTobbinが2回しっぽをふるよ！"},
                                         {"th", "ให้คะแนนแล้ว Tobbin 2 จะกระดิกหางให้!"},
                                         {"ru", "Помоги Tobbin: 2 мира"}}) {
        for (const PictureSource* picture : pictures(language, text)) {
            EXPECT_FALSE(display.contains(picture)) << language << ": " << text;
        }
    }
    SetTextLanguage("en");
}

TEST(TextLayout, WrapsBeforeItShrinksAndSaysWhenNothingHelps)
{
    const std::string text = "Smash the monsters";
    // Seven tenths of the natural width is too narrow for one line at full size but enough for
    // two, so wrapping and shrinking can each solve it.
    const Vec2 box(MeasureText(text, {}, {}).size.x * 0.7F, 200);

    const TextMetrics wrapped = MeasureText(text, {.wrap = true}, box);
    EXPECT_EQ(wrapped.lines, 2);
    EXPECT_EQ(wrapped.fontSize, 48);

    const TextMetrics shrunk = MeasureText(text, {.outline = 0}, box);
    EXPECT_NEAR(shrunk.fontSize, 48 * 0.7, 0.5);
    EXPECT_FALSE(shrunk.overflows);

    EXPECT_TRUE(MeasureText(text, {.shrinkToFit = false}, box).overflows);
    EXPECT_TRUE(MeasureText(text, {}, {10, 10}).overflows);
    // This box is 0.7 / 4 = 0.175 of the natural width and would call for a size of 48 * 0.175 =
    // 8.4, which is below the floor.
    const TextMetrics floored = MeasureText(text, {}, {box.x / 4, 200});
    EXPECT_TRUE(floored.overflows);
    EXPECT_EQ(floored.fontSize, kSmallestFontSize) << "it is never shrunk past legibility";
    // Starting from 12, the text would need 8.4 to fit here as well, yet it keeps the size that it
    // asked for.
    EXPECT_EQ(MeasureText(text, {.fontSize = 12}, {box.x / 4, 200}).fontSize, 12) << "nor grown";
    EXPECT_EQ(MeasureText("Geschwindigkeit", {.wrap = true}, {200, 200}).lines, 1);
    for (const char* word : {"スマッシュ", "스매시를"}) {
        const Vec2 narrow(MeasureText(word, {}, {}).size.x * 0.7F, 200);
        EXPECT_EQ(MeasureText(word, {.wrap = true}, narrow).lines, 1) << word;
    }
    const Vec2 narrow(MeasureText("集めたコイン", {}, {}).size.x * 0.7F, 200);
    EXPECT_EQ(MeasureText("集めたコイン", {.wrap = true}, narrow).lines, 2) << "it still breaks beside the word";
}

TEST(TextLayout, AlignsInItsBoxWithTheOutlineInside)
{
    const TextStyle style{.align = TextStyle::Align::Right, .verticalAlign = TextStyle::VerticalAlign::Top};
    const TextLayout right("Hi", style, {400, 200});
    // The box is centred on the origin with y upwards, so 400 by 200 puts its right edge at 200
    // and its top at 100.
    EXPECT_NEAR(right.InkBounds().max.x, 200, 2) << right.InkBounds().min.x;
    EXPECT_NEAR(right.Bounds().max.y, 100, 0.01);

    for (const char* text : {"Парашюты", "ความคิดเห็น", "Fallschirme", "パラシュート"}) {
        for (const auto align : {TextStyle::Align::Left, TextStyle::Align::Center, TextStyle::Align::Right}) {
            const Rect box{{-96, -27}, {96, 27}};
            const TextMetrics fitted = MeasureText(text, {.fontSize = 40, .align = align}, box.Size());
            EXPECT_TRUE(box.Contains(fitted.ink.min) && box.Contains(fitted.ink.max)) << text;
            // A text shrunk far too much would also lie inside the box, so its ink must fill more
            // than 0.9 * 192 = 172.8 of the width.
            EXPECT_GT(fitted.ink.Size().x, 0.9F * box.Size().x) << text;
        }
    }
}

TEST(TextLayout, BalancesTheLinesOfAParagraph)
{
    for (const char* text :
         {"高く跳ね、すぐスマッシュ。ずっと遠くまで飛んでい", "Springier boots! Rebound higher off every alien ok"}) {
        // A tenth too narrow for one line. A first line filled to the brim would leave a short
        // rest, while two even lines take about 0.5 / 0.9 = 0.56 of the box, under the limit of
        // 0.65 below.
        const Vec2 box(MeasureText(text, {}, {}).size.x * 0.9F, 400);
        const TextLayout paragraph(text, {.wrap = true}, box);
        ASSERT_EQ(paragraph.LineCount(), 2) << text;
        EXPECT_LT(paragraph.Bounds().Size().x, 0.65F * box.x) << text << ": its last line is as long as the first";
    }
}

TEST(TextLayout, ReadsItsTagsAndShowsAnythingElse)
{
    // Tags make no glyphs, which leaves a, b, c and d. The c keeps the red of the outer tag
    // through the inner one, and the d follows the closing tag.
    const TextLayout tagged("a<color=#ff0000>b<size=50%>c</size></color>d", {}, {});
    ASSERT_EQ(tagged.Glyphs().size(), 4);
    EXPECT_EQ(tagged.Glyphs()[2].color, Color::FromBytes(255, 0, 0));
    EXPECT_FALSE(tagged.Glyphs()[3].color);
    EXPECT_NEAR(MeasureText("<size=96>88</size>", {}, {}).size.x, 2 * MeasureText("88", {}, {}).size.x, 0.5);
    EXPECT_EQ(TextLayout("<size='28'><color='#E62B8A'>42</color></size>", {}, {}).Glyphs().size(), 2);

    // Shown as written are 1<2 with 3 characters, the unknown b tag with 3 and the size tag that
    // holds no number with 8, together 14. The closing tag with nothing to close adds none.
    EXPECT_EQ(TextLayout("1<2<b><size=x></color>", {}, {}).Glyphs().size(), 14);
    EXPECT_EQ(TextLayout("a\xff", {}, {}).LineCount(), 1);
}

TEST(TextLayout, KeepsANameToOneLineWithItsLettersInTheirOwnOrder)
{
    const TextStyle name{.align = TextStyle::Align::Left, .outline = 0, .name = true};
    const Vec2 box(900, 52);
    // Gives each glyph's picture and place in order, so two texts are equal when they look the
    // same, whatever hidden characters they hold.
    const auto drawn = [&](const std::string& text, const TextStyle& style) {
        std::vector<std::pair<const PictureSource*, Vec2>> glyphs;
        const TextLayout layout(text, style, box);
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            glyphs.emplace_back(glyph.face, glyph.position);
        }
        return glyphs;
    };
    // What a name holds, and the name that it is drawn as.
    const std::pair<std::string, std::string> cases[] = {
        {"Ada\u2028Lovelace", "Ada Lovelace"},
        {"Ada\u2029Lovelace", "Ada Lovelace"},
        {"Ada\u0085Lovelace", "Ada Lovelace"},
        {"Ada\nLovelace", "Ada Lovelace"},
        {"Ada\r\nLovelace", "Ada Lovelace"},
        {"Ada\vLove\flace\t", "Ada Love lace "},
        {"Ada\u202eecalevoL", "AdaecalevoL"},
        {"\u202bAda\u202c \u202dLove\u202c", "Ada Love"},
        {"\u2067Ada\u2069 \u2068\u05d3\u05e0\u05d9\u2069 \u2066Lovelace", "Ada \u05d3\u05e0\u05d9 Lovelace"},
        {"\u202d\u05d3\u05e0\u05d9 42", "\u05d3\u05e0\u05d9 42"},
        {"Ada" + Repeat("\u0301", 30), "Ada\u0301\u0301\u0301"},
        {"Zal" + Repeat("\u0336\u0334\u0335", 10) + "go \u0e1c" + Repeat("\u0e49", 20),
         "Zal\u0336\u0334\u0335go \u0e1c\u0e49\u0e49\u0e49"},
        {"\u0e1c\u0e39\u0e49\u0e40\u0e25\u0e48\u0e19\u2028\u30d7\u30ec\u30a4\u30e4\u30fc",
         "\u0e1c\u0e39\u0e49\u0e40\u0e25\u0e48\u0e19 \u30d7\u30ec\u30a4\u30e4\u30fc"},
    };
    // Both texts share a style and a box, so a difference can come only from their characters. A
    // \r\n pair gives one space, direction controls leave nothing behind, and 30 accents on a
    // letter are cut to 3.
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(TextLayout(text, name, box).LineCount(), 1) << shown;
        EXPECT_EQ(drawn(text, name), drawn(shown, name)) << shown;
    }
    // Every mark that the game's own languages stack on a letter is kept: three in Hindi, two in Thai, and two in
    // Vietnamese as a keyboard may type them after the letter.
    const std::string stacked = "\u092a\u0915\u0921\u093c\u0947\u0902 \u0e1c\u0e39\u0e49 Nguye\u0302\u0303n";
    // The same style without name, so equal glyphs prove that the handling of names dropped no
    // mark.
    const TextStyle plain{.align = TextStyle::Align::Left, .outline = 0};
    EXPECT_EQ(drawn(stacked, name), drawn(stacked, plain));
    // Any other text keeps its breaks.
    EXPECT_EQ(TextLayout("Ada\u2028Lovelace", {}, {}).LineCount(), 2);
}

TEST(TextLayout, ShowsANameAsItWasWrittenAndWithinItsBox)
{
    const TextStyle name{.align = TextStyle::Align::Left, .outline = 0, .name = true};
    const Vec2 box(400, 52);
    struct Case {
        std::string text;
        bool cut;
    };
    const std::vector<Case> cases{
        {"Dovrik", false},
        {"<size=400%>Ada</size>", false},
        {"\u05d3\u05e0\u05d9", false},
        {std::string(10'000, 'W'), true},
        {"<color=red>" + std::string(300, 'M'), true},
        {std::string(200, 'x') + "\u05d3\u05e0\u05d9", true},
        // Cut between letters, never inside one: Thai marks stay on their letters.
        {Repeat("\u0e1c\u0e39\u0e49\u0e40\u0e25\u0e48\u0e19", 60), true},
        {Repeat("\u30d7\u30ec\u30a4\u30e4\u30fc", 80), true},
    };
    for (const auto& [text, cut] : cases) {
        const std::string where = text.substr(0, 24);
        const TextMetrics metrics = MeasureText(text, name, box);
        EXPECT_FALSE(metrics.overflows) << where;
        EXPECT_EQ(metrics.lines, 1) << where;
        EXPECT_LE(metrics.size.x, box.x + 0.5F) << where;
        const TextLayout layout(text, name, box);
        // Counts characters, not bytes. The second case has 11 + 3 + 7 = 21 with its tags shown,
        // against 3 if they were read.
        const std::size_t letters = g_utf8_strlen(text.data(), static_cast<gssize>(text.size()));
        if (cut) {
            EXPECT_LT(layout.Glyphs().size(), letters) << where;
            EXPECT_EQ(metrics.fontSize, kSmallestFontSize)
                << where << ": it is cut only once it is as small as it goes";
        } else {
            EXPECT_EQ(layout.Glyphs().size(), letters) << where << ": every letter of it, tags and all, is shown";
        }
    }
    // One that may take more lines is cut short on the last line that its box holds.
    const TextMetrics wrapped =
        MeasureText(std::string(10'000, 'W'), {.wrap = true, .outline = 0, .name = true}, {400, 108});
    // The three lines share a height of 108, about 36 each at most, and the letters beyond them
    // are dropped.
    EXPECT_FALSE(wrapped.overflows);
    EXPECT_EQ(wrapped.lines, 3);
    EXPECT_LE(wrapped.size.y, 108.5F);
    // Any other text still reads its tags, and says that it overflows rather than losing its end.
    EXPECT_EQ(TextLayout("<size=400%>Ada</size>", {}, box).Glyphs().size(), 3);
    EXPECT_TRUE(MeasureText(std::string(10'000, 'W'), {}, box).overflows);
}

} // namespace
} // namespace hk
