/*
 * Checks how YAML content becomes nodes and how mistakes in it are told. Most tests hand Boot a
 * set of files by path, find a template by its name below the templates folder and instantiate it;
 * others parse text directly into Data. Errors are expected as ContentError with the file and line
 * where the mistake stands, so the line breaks in the inline texts matter. The last test needs no
 * stage and parses on several threads at once.
 */
#include "engine/stage.h"

#include <algorithm>
#include <array>
#include <latch>
#include <thread>

namespace hk {
namespace {

using Loader = Stage;

TEST_F(Loader, TemplatesAreLaidOverEachOtherAndPlacedBeforeTheirHooks)
{
    // The right twin gives its own count and a child named Eye. That child is laid over the Eye of
    // the base by its name, while Hat has no match and is added.
    Boot({{"templates/base.yaml", R"(
params: {count: 1}
name: Base
components: {Probe: {number: $count, other: Eye}}
children: [{name: Eye, position: [1, 0], scale: 2}]
)"},
          {"templates/twins.yaml", R"(
name: Twins
children:
  - {name: Left, from: base}
  - {name: Right, from: base, with: {count: 7}, children: [{name: Eye, position: [2, 0]}, {name: Hat}]}
)"}});
    const Node& twins = Template::Find("twins").Instantiate({10, 0, 0});
    EXPECT_EQ(Diary(), (Lines{"Left create", "Left enable", "Right create", "Right enable"}));
    const auto& left = twins.Child(0).Get<Probe>();
    const auto& right = twins.Child(1).Get<Probe>();
    EXPECT_EQ(left.number, 1);
    EXPECT_EQ(right.number, 7);
    // The Eye's place adds up from the root: 10 + 0 + 1 = 11 on the left. On the right the overlay
    // moves it to 10 + 2 = 12, and the scale of 2 that it leaves out still comes from the base.
    EXPECT_EQ(left.other->Position().x, 11);
    EXPECT_EQ(right.other->Position().x, 12);
    EXPECT_EQ(right.other->LocalScale().x, 2);
    EXPECT_EQ(twins.Child(1).Children().size(), 2);

    // The copy takes over the live value, 7 + 1 = 8, and not the 7 that the template gives.
    twins.Child(1).Get<Probe>().Add(1);
    const Node& copy = CopyNode(twins.Child(1), {20, 0, 0});
    EXPECT_EQ(copy.Get<Probe>().number, 8);
    EXPECT_EQ(copy.Child(0).Position().x, 22);
    // This path would lead back to a file that exists, yet it is not accepted as a template's
    // name.
    EXPECT_FALSE(Template::Find("../templates/base"));
}

TEST_F(Loader, ATemplateNamesThePicturesOfItsPartsAndOfTheTemplatesThatItNames)
{
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)";
    // The world reaches the layer both by `from` and, through the pool, by a mere text field.
    // Nothing gives the layer a picture on the second way, so its default hills/far counts. The
    // world also names itself, which must not make the search endless.
    Boot({{"art/sun.svg", svg},
          {"art/hills/far.svg", svg},
          {"art/hills/near.svg", svg},
          {"templates/hills/layer.yaml", R"(
params: {picture: hills/far}
name: Layer
components: {SpriteRenderer: {picture: $picture}}
)"},
          {"templates/hills/pool.yaml", "name: Pool\ncomponents: {Probe: {text: hills/layer}}\n"},
          {"templates/world.yaml", R"(
name: World
components: {Probe: {text: hills/pool}}
children:
  - {name: Sun, components: {SpriteRenderer: {picture: sun}}}
  - {name: Near, from: hills/layer, with: {picture: hills/near}}
  - {name: Again, from: hills/layer, with: {picture: sun}}
  - {name: Itself, components: {Probe: {text: world}}}
)"}});
    // The order of the pictures is not part of the check. Sorting by source puts both sides into
    // the same order, whatever it is.
    const auto sorted = [](std::vector<Picture> pictures) {
        std::ranges::sort(pictures, {}, &Picture::Source);
        return pictures;
    };
    // The sun is used by two children and must be listed once.
    EXPECT_EQ(sorted(Template::Find("world").Pictures()),
              sorted({Picture::Find("sun"), Picture::Find("hills/near"), Picture::Find("hills/far")}));
    EXPECT_EQ(Template::Find("hills/pool").Pictures(), std::vector{Picture::Find("hills/far")});
}

TEST_F(Loader, ATemplateThatTheGameNamesAndTheAssetsLackEndsTheGame)
{
    Boot({});
    try {
        Template::Find("Levels/Level_9").Instantiate();
        ADD_FAILURE() << "a missing template was made";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "templates/Levels/Level_9.yaml: no such asset");
    }
    // One that content left empty is a mistake in the code, as it always was.
    EXPECT_THROW(Template().Instantiate(), std::logic_error);
}

TEST_F(Loader, MistakesNameTheirFileAndLineAndLeaveNothingBehind)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"colour: red", "unknown key \"colour\""},
        {"components: {Prob: }", "unknown component"},
        {"components: {Probe: {numbr: 1}}", "unknown field"},
        {"components: {Probe: {number: 1.5}}", "whole number"},
        {"components: {Probe: {other: Nobody}}", "no node \"Nobody\""},
        {"components: {Probe: {other: Twin}}\nchildren: [{name: Twin}, {name: Twin}]", "several nodes"},
        {"components: {Image: {picture: nothing}}", "nothing"},
        {"components: {Button: {onClick: Vanish}}", "action \"Vanish\""},
        {"components: {Probe: , Button: {onClick: Add(x)}}", "whole number"},
        {"components: {Rig: {rig: blank, play: Dance}}", "no clip \"Dance\""},
        {"from: nowhere", "no template"},
        {"from: bad", "made from itself"},
        {"name: Again", "given twice"},
        {"position: [1, 2}", ""},
    };
    for (const auto& [line, complaint] : cases) {
        // Boots anew for each case, so that the broken template of the case before is gone.
        Boot({{"templates/bad.yaml", "name: Bad\n" + line}, {"rigs/blank.yaml", "sheet: none"}});
        try {
            Template::Find("bad").Instantiate();
            ADD_FAILURE() << line;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("templates/bad.yaml:2: ") && message.find(complaint) != std::string::npos)
                << message;
        }
        // The mistake may show only after nodes have been made, and those must be gone once the
        // error arrives.
        EXPECT_EQ(Node::Count(), 0);
    }
}

TEST_F(Loader, AQuoteThatIsNeverClosedIsRefusedWithItsLine)
{
    const std::vector<std::pair<std::string, int>> texts{
        {"a: 1\nb: \"Bob\nc: 1\n", 2},
        {"- x\n- 'it''s\n- y\n", 2},
        {"a: &name \"Bob\n", 1},
        {"\"a: 1\n", 1},
        {"a: \"Bob \\\"the\\\" Bold\"\nb: \"Bob\\\"\n", 2},
        // Closed, or no quote at all.
        {"a: \"it\\\"s\"\n", 0},
        {"a: 'it''s'\n", 0},
        {"a: \"two\n  lines\"\n", 0},
        {"a: it's\n", 0},
        {"a: |\n  \"text\n", 0},
        {"a: [\"x\", 'y']\n", 0},
    };
    for (const auto& [text, line] : texts) {
        try {
            Data::Parse(text, "quotes.yaml");
            EXPECT_EQ(line, 0) << text;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.what(), fmt::format("quotes.yaml:{}: this quote is never closed", line)) << text;
        }
    }
}

TEST_F(Loader, ValuesKeepTheirTextAndPlaceThroughCopies)
{
    const Data document = Data::Parse("a: a word longer than a short string holds\nb: 0\nc:\n", "words.yaml");
    // Longer than a short string holds, so the characters lie outside the string object. A copy
    // that merely pointed at them would be left dangling when its source goes.
    const std::string typed = "what a player typed, longer than a short string holds";
    std::vector<Data> kept;
    {
        // Takes its text from the player and its file and line from the value "a", so that later
        // errors can name a place.
        const Data made = Data::Scalar(typed, document["a"]);
        Data copy = made;
        // The value is kept by copy, by move and by assignment over another value. The vector may
        // also move its elements as it grows, and the sources end with this block.
        kept.push_back(copy);
        kept.push_back(std::move(copy));
        kept.push_back(document["a"]);
        kept.back() = made;
    }
    // The assignment above went over a copy, so the document must still hold its own words here.
    kept.push_back(document["a"]);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(kept[index].AsString(), typed);
        EXPECT_EQ(kept[index].line, 1);
        EXPECT_EQ(kept[index].file, "words.yaml");
    }
    EXPECT_EQ(kept[3].AsString(), "a word longer than a short string holds");
    EXPECT_EQ(kept[3].key, "a");
    EXPECT_EQ(document["b"].AsFloat(), 0);
    EXPECT_TRUE(document["c"].IsNull());
    EXPECT_EQ(document["c"].text, "");
    // Neither words nor a missing value may pass for a number; the plain 0 above shows that zero
    // itself is read.
    for (const Data* value : std::initializer_list<const Data*>{&document["a"], &kept[0], &document["c"]}) {
        EXPECT_THROW(value->AsFloat(), ContentError);
    }
    try {
        (void)kept[0].AsInt();
        ADD_FAILURE();
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "words.yaml:1: expected a whole number");
    }
}

TEST(Data, DocumentsParsedOnSeveralThreadsAtOnceKeepEveryWord)
{
    // The scene reader parses on its own thread while the game parses on the main one: all add words to one store,
    // many of them new, so that it grows while the other thread looks in it.
    constexpr int kThreads = 4;
    constexpr int kDocuments = 4;
    constexpr int kEntries = 2000;
    // Keys differ between all threads and documents, 4 * 4 * 2000 = 32,000 in all. The values
    // leave out the document's number, so each thread meets the same 2000 again in its later
    // documents.
    const auto document = [](int thread, int number) {
        std::string yaml;
        for (int index = 0; index < kEntries; ++index) {
            yaml +=
                fmt::format("key{}_{}_{}: a value written by thread {} at {}\n", thread, number, index, thread, index);
        }
        return yaml;
    };
    // The texts are made before any thread starts, so that the threads spend their time on parsing
    // alone.
    std::array<std::vector<std::string>, kThreads> yaml;
    for (int thread = 0; thread < kThreads; ++thread) {
        for (int number = 0; number < kDocuments; ++number) {
            yaml[thread].push_back(document(thread, number));
        }
    }
    // Each thread adds only to its own vector, which therefore needs no lock.
    std::array<std::vector<Data>, kThreads> parsed;
    std::latch start(kThreads);
    const auto parse = [&](int thread) {
        // Holds each thread until all four are here, so that their parsing overlaps.
        start.arrive_and_wait();
        for (const std::string& text : yaml[thread]) {
            parsed[thread].push_back(Data::Parse(text, "words.yaml"));
        }
    };
    {
        // The threads are joined when this vector goes at the end of the block, before the results
        // are read.
        std::vector<std::jthread> others;
        for (int thread = 1; thread < kThreads; ++thread) {
            others.emplace_back(parse, thread);
        }
        // The main thread is the fourth that the latch waits for. Without this call the others
        // would never start, and joining them would hang.
        parse(0);
    }
    for (int thread = 0; thread < kThreads; ++thread) {
        for (int number = 0; number < kDocuments; ++number) {
            const std::vector<Data>& entries = parsed[thread][number].AsMap();
            // Ends the test on a wrong count, since the loop below indexes up to entry 1995.
            ASSERT_EQ(entries.size(), kEntries);
            for (int index = 0; index < kEntries; index += 7) {
                EXPECT_EQ(entries[index].key, fmt::format("key{}_{}_{}", thread, number, index));
                EXPECT_EQ(entries[index].AsString(), fmt::format("a value written by thread {} at {}", thread, index));
            }
        }
    }
}

} // namespace
} // namespace hk
