// Every text of every language, laid out in the widgets that show it: none overflows, is shrunk past legibility,
// crowds its button or a neighbour, or shows a number that is not grouped as the top bar groups it.
#include "drive/game_state.h"
#include "engine/content/data.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/scenes.h"
#include "engine/systems.h"
#include "engine/text/text_mesh.h"
#include "engine/text/text_style.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/data/languages.h"
#include "game/meta/daily/dailyreward_view.h"
#include "game/meta/idle/idle_generator_view.h"
#include "game/player/bots/user_card.h"
#include "game/run/game_control.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/game_over_view.h"
#include "game/screens/game_view.h"
#include "game/screens/launch_view.h"
#include "game/screens/localized_text.h"
#include "game/screens/notifications_view.h"
#include "game/screens/tutorials/special_tutorial.h"
#include "game/screens/tutorials/tutorial_in_game.h"
#include "game/screens/ui_controller.h"
#include "game/services/social/social_manager.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/full_disk.h"
#include "platform/local/local_services.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"
#include "scenarios/menu_scenario.h"
#include "scenarios/run_screens.h"

#include <functional>
#include <map>
#include <ranges>
#include <regex>
#include <set>
#include <utility>

namespace hk {
namespace {

/// Canvas units of clear space that a label keeps inside its button, and between it and whatever lies beside it.
constexpr float kButtonMargin = 10;
constexpr float kGap = 12;
/// A text beside a button, to its left or right, keeps more, so that the two read apart in every language.
constexpr float kBesideButton = 30;
constexpr float kOpaque = 0.5F;
/// Below this opacity a picture lets what lies under it be read.
constexpr float kSeeThrough = 0.95F;
/// The share of a picture's side that its round corners may leave empty.
constexpr float kCornerShare = 0.15F;
/// The least share of its neighbours' size that the label of a button in a row of like buttons is drawn at.
constexpr float kRowShare = 0.75F;

Rect Grown(const Rect& rect, float by)
{
    return {rect.min - by, rect.max + by};
}

bool Inside(const Rect& inner, const Rect& outer)
{
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// World units per canvas unit.
float CanvasScale(const Node& node)
{
    const Canvas* top = node.FindInParents<Canvas>();
    while (top != nullptr && top->GetNode().Parent() != nullptr) {
        const Canvas* outer = top->GetNode().Parent()->FindInParents<Canvas>();
        if (outer == nullptr) {
            break;
        }
        top = outer;
    }
    return top != nullptr ? glm::length(top->GetNode().WorldMatrix().x) : 1;
}

struct Lettering {
    const Text* label;
    Rect box;
    Rect ink;
};

/// Where a picture is drawn on screen, if one is.
std::optional<Rect> PictureOf(const Node& node)
{
    const Image* image = node.TryGet<Image>();
    if (image == nullptr || !image->IsLive() || image->color.a <= 0 || node.WorldMatrix().Determinant() == 0) {
        return std::nullopt;
    }
    return node.WorldMatrix().Enclose(image->DrawnRect());
}

/// What is wrong with the texts on screen, one line each; `where` says which screen.
std::vector<std::string> CrowdedTexts(std::string_view where)
{
    std::vector<Lettering> shown;
    std::vector<std::string> faults;
    // The labels of like buttons side by side in a row, with the size each is drawn at.
    std::map<std::pair<const Node*, float>, std::vector<std::pair<const Text*, float>>> rows;
    const auto fault = [&](const Text& label, std::string_view what) {
        faults.push_back(fmt::format("{}: {} \"{}\" {}", where, label.GetNode().Path(), label.text, what));
    };
    // What a window or its dimming lies over is not on show.
    const std::vector<Drawable*> drawn = DrawOrder::Collect().interface;
    const auto covered = [&](const Text& label, const Rect& ink) {
        for (auto later = std::find(drawn.begin(), drawn.end(), &label); later != drawn.end(); ++later) {
            const auto* image = dynamic_cast<const Image*>(*later);
            const std::optional<Rect> picture = image ? PictureOf(image->GetNode()) : std::nullopt;
            if (picture && image->color.a >= kOpaque && Inside(ink, *picture)) {
                return true;
            }
        }
        return false;
    };
    // A picture drawn over a part of the lettering, as a lock or a bar may be. Round badges and rings leave their
    // corners empty, so only what lies well inside a picture's frame counts.
    // An achievement's pop-up slides over whatever screen is open, for a moment; its own texts keep clear all the same.
    const auto apart = [](const Node& a, const Node& b) {
        const auto inPopUp = [](const Node& node) { return node.Path().starts_with("AchievementPopUp/"); };
        return inPopUp(a) != inPopUp(b);
    };
    const auto coveredInPart = [&](const Text& label, const Rect& ink) -> const Node* {
        for (auto later = std::find(drawn.begin(), drawn.end(), &label); later != drawn.end(); ++later) {
            const auto* image = dynamic_cast<const Image*>(*later);
            if (image != nullptr && apart(image->GetNode(), label.GetNode())) {
                continue;
            }
            const std::optional<Rect> picture = image ? PictureOf(image->GetNode()) : std::nullopt;
            if (picture && image->color.a >= kOpaque &&
                ink.Overlaps(Grown(*picture, -kCornerShare * std::min(picture->Size().x, picture->Size().y)))) {
                return &image->GetNode();
            }
        }
        return nullptr;
    };
    for (const Text* label : TextsOnScreen()) {
        const Node& node = label->GetNode();
        const TextMetrics metrics = label->Measure();
        const Affine matrix = node.WorldMatrix();
        const float canvas = CanvasScale(node);
        const float drawnSize = metrics.fontSize * glm::length(matrix.x) / canvas;
        static const std::regex kUngrouped(R"(\d{4,})");
        // The ticket's identification line is read back, as it stands, by whoever settles the raffle, and a rival's
        // name, on the run's board, the tournament's or the games service's, may end in four digits of its own.
        const bool isIdentity =
            node.Path().ends_with("TicketView/Window/Identity") ||
            node.Path().find("/ChallengeBoard/") != std::string::npos ||
            (node.Path().find("TournamentView/") != std::string::npos && node.Path().ends_with("/Name")) ||
            node.Path().ends_with("Leaderboard/Window/Grid/Line/Player");
        // Reward amounts are written plainly: the generator's yield, on its slot and in its window, and the prizes
        // for a place in the tournament.
        const bool isReward = node.Path().ends_with("IdleSlot/Yield/Amount") ||
                              node.Path().ends_with("/Stage/Yield/Value") ||
                              (node.Path().find("NoticeView/Window/Final/Gifts/") != std::string::npos &&
                               node.Path().ends_with("/Amount"));
        if (!isIdentity && !isReward && std::regex_search(label->text, kUngrouped)) {
            fault(*label, "has a number without its group separators");
        }
        if (metrics.overflows) {
            fault(*label, "overflows its box");
        }
        if (drawnSize < kSmallestFontSize - 0.5F) {
            fault(*label, fmt::format("is drawn at {:.1f} px", drawnSize));
        }
        if (metrics.ink.Size().x <= 0) {
            continue;
        }
        const Vec2 center = node.LocalRect().Center();
        const Rect ink = matrix.Enclose({metrics.ink.min + center, metrics.ink.max + center});
        const Rect box = matrix.Enclose(node.LocalRect());
        if (covered(*label, ink)) {
            continue;
        }
        if (const Node* over = coveredInPart(*label, ink)) {
            fault(*label, "is covered in part by " + over->Path());
        }
        shown.push_back({label, box, ink});
        if (const Node* parent = node.Parent(); parent != nullptr && parent->TryGet<Control>() != nullptr &&
                                                parent->Parent() != nullptr &&
                                                parent->Parent()->TryGet<HorizontalLayout>() != nullptr) {
            rows[{parent->Parent(), label->style.fontSize}].emplace_back(label, drawnSize);
        }
        if (!Inside(ink, CameraView::Interface().Visible())) {
            fault(*label, "runs off the screen");
        }

        // A label whose box lies on a button keeps clear of its edge; a caption beside one may not.
        const Control* button = node.FindInParents<Control>();
        const std::optional<Rect> face = button != nullptr ? PictureOf(button->GetNode()) : std::nullopt;
        if (face && Inside(Grown(box, -canvas), *face) && !Inside(ink, Grown(*face, -kButtonMargin * canvas))) {
            fault(*label, "touches the edge of " + button->GetNode().Path());
        }
        // What was laid out apart from the text stays apart from its lettering.
        for (const Node* sibling : node.Parent()->Children()) {
            // A faint veil over a neighbour is no neighbour of its own.
            const std::optional<Rect> picture = PictureOf(*sibling);
            const bool solid = picture && sibling->Get<Image>().color.a >= kOpaque;
            const bool isBeside = sibling->TryGet<Control>() != nullptr && picture && picture->min.y < ink.max.y &&
                                  ink.min.y < picture->max.y;
            const float clear = (isBeside ? kBesideButton : kGap) * canvas;
            // A box laid out under a button beside it lets the lettering of a longer language run into the button.
            const bool runsUnder = isBeside && box.Overlaps(*picture) && !Inside(box, *picture);
            if (sibling != &node && solid && (!box.Overlaps(*picture) || runsUnder) &&
                Grown(ink, clear).Overlaps(*picture)) {
                fault(*label, "touches " + sibling->Path());
            }
        }
    }
    // One button of a row shrinks its word so far below its neighbours' that it reads as another kind of button.
    for (const auto& [row, labels] : rows) {
        const auto largest = std::ranges::max_element(labels, {}, &std::pair<const Text*, float>::second);
        for (const auto& [label, size] : labels) {
            if (size < kRowShare * largest->second) {
                fault(*label, fmt::format("is drawn at {:.1f} px beside \"{}\" at {:.1f} px", size,
                                          largest->first->text, largest->second));
            }
        }
    }
    // A plate that lets what lies under it show faintly through, as a loader over a list, takes no text across the
    // lettering beneath it: the two would read as one smudge.
    for (const Lettering& written : shown) {
        const Image* plate = written.label->GetNode().FindInParents<Image>();
        const std::optional<Rect> picture = plate != nullptr ? PictureOf(plate->GetNode()) : std::nullopt;
        if (!picture || plate->color.a >= kSeeThrough) {
            continue;
        }
        for (auto under = drawn.begin(); under != drawn.end() && *under != plate; ++under) {
            const auto* beneath = dynamic_cast<const Text*>(*under);
            if (beneath == nullptr || beneath->text.empty()) {
                continue;
            }
            const Node& node = beneath->GetNode();
            const Vec2 center = node.LocalRect().Center();
            const TextMetrics metrics = beneath->Measure();
            const Rect ink = node.WorldMatrix().Enclose({metrics.ink.min + center, metrics.ink.max + center});
            // Lettering that something solid hides before the plate does not show through it.
            const auto hidden = [&] {
                return std::any_of(std::next(under), std::find(under, drawn.end(), plate), [&](const Drawable* over) {
                    const auto* image = dynamic_cast<const Image*>(over);
                    const std::optional<Rect> face = image ? PictureOf(image->GetNode()) : std::nullopt;
                    return face && image->color.a >= kSeeThrough && Inside(ink, *face);
                });
            };
            if (metrics.ink.Size().x > 0 && Inside(ink, *picture) &&
                Grown(written.ink, kGap * CanvasScale(written.label->GetNode())).Overlaps(ink) && !hidden()) {
                fault(*written.label, fmt::format("is written over \"{}\" of {}, which shows through {}", beneath->text,
                                                  node.Path(), plate->GetNode().Path()));
            }
        }
    }
    // A text that pops up over the interface has no widget to keep it in, but keeps to the screen all the same.
    for (TextMesh* mesh : Node::AllOfType<TextMesh>()) {
        const Node& node = mesh->GetNode();
        if (node.layer != "UI" || !mesh->IsLive() || mesh->text.empty() || node.WorldMatrix().Determinant() == 0) {
            continue;
        }
        // Its letters stand centred on the node.
        const Affine matrix = node.WorldMatrix();
        const Vec2 half = mesh->TextSize() * Vec2(glm::length(matrix.x), glm::length(matrix.y)) / 2.0F;
        const Vec2 center(node.Position());
        if (!Inside({center - half, center + half}, CameraView::Interface().Visible())) {
            faults.push_back(fmt::format("{}: {} \"{}\" runs off the screen", where, node.Path(), mesh->text));
        }
    }
    // A figure put together from pieces on one line, as a clock's hours, colons and minutes, is read as one text:
    // its pieces are laid out box on box, and stand as close as the letters of a word.
    const auto piecesOfOneFigure = [](const Lettering& a, const Lettering& b) {
        const float height = std::min(a.ink.Size().y, b.ink.Size().y);
        return a.label->GetNode().Parent() == b.label->GetNode().Parent() && a.box.Overlaps(b.box) &&
               std::abs(a.ink.Center().y - b.ink.Center().y) < height / 4;
    };
    for (std::size_t first = 0; first < shown.size(); ++first) {
        for (std::size_t second = first + 1; second < shown.size(); ++second) {
            const float gap = kGap * CanvasScale(shown[first].label->GetNode());
            if (!piecesOfOneFigure(shown[first], shown[second]) &&
                !apart(shown[first].label->GetNode(), shown[second].label->GetNode()) &&
                Grown(shown[first].ink, gap).Overlaps(shown[second].ink)) {
                fault(*shown[first].label, fmt::format("touches \"{}\" of {}", shown[second].label->text,
                                                       shown[second].label->GetNode().Path()));
            }
        }
    }
    return faults;
}

/// The shapes of window that every screen is laid out for: 16:9, 4:3 and 21:9.
constexpr Vec2 kShapes[] = {{1280, 720}, {1024, 768}, {1680, 720}};

/// Walks a scene's screens at every shape of window and in every language, and reports each fault once for each.
template <class Base>
class InEveryLanguage : public Base {
protected:
    void Walk(const char* scene, const std::function<void()>& visit)
    {
        for (const Vec2 shape : kShapes) {
            this->Quit();
            this->options.size = shape;
            for (int language = 0; language < std::ssize(kLanguages); ++language) {
                where = fmt::format("{} {}x{}", kLanguages[language].file, shape.x, shape.y);
                this->Play();
                DataBase::SelectLanguage(language);
                this->Play().Start();
                Scenes::Load(scene);
                visit();
            }
        }
    }

    void Look(std::string_view screen)
    {
        for (const std::string& crowded : CrowdedTexts(fmt::format("{} {}", where, screen))) {
            if (seen.insert(where + crowded.substr(crowded.find(':'))).second) {
                ADD_FAILURE() << crowded;
            }
        }
    }

private:
    std::string where;
    std::set<std::string> seen;
};

struct TextsFit : InEveryLanguage<MenuScenario> {
    /// Looks at every screen that these presses (or the back key) lead to.
    void LookAround(std::string_view script, std::initializer_list<const char*> presses,
                    const std::function<void()>& prepare = {})
    {
        Walk("SceneUIGame", [&] {
            Do(script);
            if (prepare) {
                prepare();
            }
            Do("wait 0.7");
            Look("home");
            for (const std::string_view name : presses) {
                if (name == "back") {
                    Do("back\nwait 0.7");
                } else {
                    Use(name);
                }
                Look(name);
            }
        });
    }
};

TEST_F(TextsFit, OnTheHomeScreenAndItsUpgrades)
{
    // Past the first world, so that the generator's slot shows its yield and countdown.
    LookAround("set MaxMapUnlocked 2\n"
               "set UnlockStats \"bounce,speed,gauge,coins,shield,luck,\"\n"
               "set UnlockSpecial \"bomb,money,rainbow,wingsuit,spider,jetPack,spaceship,airplane,\"\n"
               "set coins 123456\nset alienCoins 4321",
               {"speed", "gauge", "coins", "shield", "luck", "SpecialsTab", "money", "rainbow", "wingsuit", "spider",
                "jetPack", "spaceship", "airplane", "bomb"});
}

TEST_F(TextsFit, InTheShopsAndWindows)
{
    // Most upgrades are still locked here.
    LookAround("set coins 123456\nset alienCoins 4321",
               {"SpecialsTab", "AddBooster", "Close",    "Skins",    "NextPage", "Close", "Parachutes",
                "Close",       "Platforms",  "Close",    "Gift",     "Close",    "Store", "ViewMore",
                "NextPage",    "BackHome",   "Settings", "Language", "back",     "Exit",  "back"});
}

/// A player who has consented, while the raffle for those who rescued their dog runs.
struct TextsFitWhileTheRaffleRuns : TextsFit {
    void SetUp() override
    {
        options.clock = DateTime(2020, 9, 1, 12);
        TextsFit::SetUp();
        SkipTutorials(/*consent=*/true);
    }
};

TEST_F(TextsFitWhileTheRaffleRuns, InTheSettingsOfAPlayerWhoRescuedHisDog)
{
    // The sign-in, the code and the follow-us rows need consent, and the ticket's button stands in the row of ways
    // out only for a player who rescued his dog. Signed in, the sign-in's button offers to sign out.
    LookAround("set TobbinRescueByTimeDuration 90000", {"Settings", "Language", "back", "Ticket"},
               [] { Services().games.SignIn([](bool) {}); });
}

TEST_F(TextsFitWhileTheRaffleRuns, OnTheTournamentsBoardWithoutAConnection)
{
    // Long names on every row, as the loader's words lie across the middle of the board.
    ReplaceFile(Folders::Locate(options.dataDir, {}).Services() / "games.json",
                R"({"leaderboards": {"st_patrick": {"TacoVolador WMWM": 1234567, "WaffleWing 8888": 98765,
                    "Ada Lovekite": 9000, "Bo Bramblewing": 8000, "Cyrillo Windmere": 7000, "Dunia Skyhop": 6500,
                    "Evangeline Gust": 6000, "Fitz Featherby": 5000, "Gwendolyn Aloft": 4000, "Hob Thistle": 3000}}})");
    Walk("SceneUIGame", [&] {
        Do("offline\nwait 0.7");
        Ui().OpenView(*Ui().tournamentView);
        Do("wait 1");
        Look("tournament offline");
        // A board read online and then opened again without a connection.
        Do("back\nwait 0.7\nonline");
        Ui().OpenView(*Ui().tournamentView);
        Do("wait 3");
        Look("tournament online");
        Do("back\nwait 0.7\noffline");
        Ui().OpenView(*Ui().tournamentView);
        Do("wait 1");
        Look("tournament offline after online");
        Do("back\nwait 0.7\nonline");
    });
}

TEST_F(TextsFit, InTheWindowsThatOpenOfThemselves)
{
    using Window = BaseView& (*)();
    const std::pair<const char*, Window> windows[] = {
        {"daily reward", []() -> BaseView& { return *Ui().dailyView; }},
        // The generator's window shows one of its two pages, as its slot on the home screen chooses.
        {"generator's speed-up",
         []() -> BaseView& {
             Ui().idleGeneratorView->setInformation(false);
             return *Ui().idleGeneratorView;
         }},
        {"generator's claim",
         []() -> BaseView& {
             Ui().idleGeneratorView->setInformation(true);
             return *Ui().idleGeneratorView;
         }},
        {"notice", []() -> BaseView& { return *Ui().noticeView; }},
        {"tournament", []() -> BaseView& { return *Ui().tournamentView; }},
        {"ticket", []() -> BaseView& { return *Ui().tiketView; }},
    };
    Walk("SceneUIGame", [&] {
        Do("set coins 123456\nset alienCoins 4321\nwait 0.7");
        for (const auto& [name, window] : windows) {
            Ui().OpenView(window());
            Do("wait 1");
            Look(name);
            Scenes::Load("SceneUIGame");
            Do("wait 0.7");
        }
        {
            const FullDisk full;
            Do("set coins 321\nwait 0.1");
            Look("cannot save");
        }
        Do("wait 0.1");
        for (const char* message : {"noConnection", "shareFailed", "pageFailed", "rateUs", "exit"}) {
            Ui().notifications->SelectTypeNotificacion(message);
            Ui().openNotification();
            Do("wait 1");
            Look(message);
            Do("back\nwait 0.7");
        }
        // The event is long over on these walks' clock; a place that wins every kind of prize.
        int& ranking = Game()._socialManager->currentLocalUser.ranking;
        const int before = std::exchange(ranking, 2);
        Ui().OpenView(*Ui().noticeView);
        Do("wait 1");
        Look("notice after the event");
        ranking = before;
    });
}

TEST_F(TextsFit, OnTheGamesServicesBoardAndAchievements)
{
    // A board with scores in the millions and the longest of the rivals' names, and the player on it. Names are
    // shown as they were written, however long, and what looks like a tag in one stays a part of it.
    const Folders folders = Folders::Locate(options.dataDir, {});
    ReplaceFile(
        folders.Services() / "games.json",
        fmt::format(R"({{"leaderboards": {{"st_patrick": {{"TacoVolador WMWM": 1234567, "WaffleWing 8888": 98765,
                               "{}": 55555, "<size=400%>Ada</size>": 4444}}}}}})",
                    std::string(10'000, 'W')));
    ReplaceFile(folders.config / "settings.yaml", fmt::format("player_name: {}\n", std::string(300, 'W')));
    Walk("SceneUIGame", [&] {
        Services().games.SignIn([](bool) {});
        Services().games.ReportScore("st_patrick", 4321, {});
        Do("wait 0.7");
        Services().games.ShowLeaderboard("st_patrick");
        Do("wait 1");
        Look("leaderboard");
        Do("back\nwait 0.7");
        Services().games.ShowAchievements();
        Do("wait 1");
        Look("achievements");
        Do("back\nwait 0.7");
    });
}

TEST_F(TextsFit, OnTheGamesServicesPopUpAndItsListOfBoards)
{
    Walk("SceneUIGame", [&] {
        // The walk's languages share one profile: each unlocks the achievement afresh, so that each is told of it.
        ReplaceFile(Platform::Current().GetFolders().Services() / "games.json", "{}");
        Services().games.SignIn([](bool) {});
        Do("wait 0.7");
        Services().games.ReportProgress("bombed_rainbow", AchievementProgress::kComplete, {});
        Do("wait 0.5");
        Look("pop-up");
        Services().games.ShowAllLeaderboards();
        Do("wait 1");
        Look("boards");
        Do("back\nwait 0.7");
    });
}

/// A text of a copy of a template, found by its path of names, and measured as its widget would lay it out.
struct Box {
    Box(std::string_view templatePath, std::string_view widgetPath)
    {
        Node* node = &Template::Find(templatePath).Instantiate();
        for (const auto part : std::views::split(widgetPath, '/')) {
            node = node->FindChild(std::string_view(part.begin(), part.end()));
        }
        label = node->Get<Text>();
    }

    void ExpectToFit(const std::string& text, std::string_view what) const
    {
        const TextMetrics metrics = MeasureText(text, label->style, label->GetNode().LocalRect().Size());
        EXPECT_TRUE(!metrics.overflows && metrics.fontSize >= std::min(label->style.fontSize, kSmallestFontSize))
            << what << " \"" << text << "\" at " << metrics.fontSize;
    }

    Ref<Text> label;
};

/// A walk shows one page of a list, in the languages that it walks through. Here every name and description of the
/// games service, in every language, is measured in the box that a card of the list and of the pop-up gives it, and
/// the names of the boards and the service's own words in the boxes of the lists.
TEST_F(TextsFit, EveryAchievementAndBoardOfTheGamesServiceInItsBox)
{
    Play().Start();
    Scenes::Load("SceneUIGame");
    Do("wait 0.1");
    const Box name("services/screens/achievement_card", "Name");
    const Box description("services/screens/achievement_card", "Description");
    const Box title("services/screens/achievements", "Window/Ribbon/Title");
    const Box boardTitle("services/screens/leaderboard", "Window/Ribbon/Title");
    const Box boardLine("services/screens/leaderboard_line", "Player");
    const Box empty("services/screens/leaderboard", "Window/Empty");
    LocalGamesService& games = Play().App().GetPlatform().Bundled().games;
    for (const Language& language : kLanguages) {
        SetTextLanguage(std::string(language.tag));
        games.SetLanguage(std::string(language.tag));
        // Without a file of its own, a language would be shown the English names.
        EXPECT_TRUE(language.tag == "en" || exists(Platform::Current().GetFolders().assets / "services" / "games" /
                                                   fmt::format("{}.yaml", language.tag)))
            << language.tag;
        const GamesCatalogue& catalogue = games.Catalogue();
        const auto where = [&](std::string_view what) { return fmt::format("{} {}", language.tag, what); };
        for (const GamesCatalogue::Entry& achievement : catalogue.achievements) {
            name.ExpectToFit(achievement.name, where(achievement.id));
            description.ExpectToFit(achievement.description, where(achievement.id));
        }
        for (const GamesCatalogue::Entry& board : catalogue.leaderboards) {
            boardTitle.ExpectToFit(board.name, where(board.id));
            boardLine.ExpectToFit(board.name, where(board.id));
        }
        const std::size_t all = catalogue.achievements.size();
        title.ExpectToFit(
            fmt::format(fmt::runtime(catalogue.words.achievements), fmt::arg("unlocked", all), fmt::arg("total", all)),
            where("achievements"));
        boardTitle.ExpectToFit(catalogue.words.leaderboards, where("leaderboards"));
        empty.ExpectToFit(catalogue.words.noScores, where("no scores"));
        boardLine.ExpectToFit(catalogue.words.player, where("the player"));
    }
    SetTextLanguage(std::string(kLanguages.front().tag));
}

TEST_F(TextsFit, OnTheOpeningsQuestionOfConsent)
{
    Walk("SceneUIGame", [&] {
        Do("set policyShown 0");
        Scenes::Load("SplashScreen");
        Do("wait 1.5");
        Look("consent");
        Do("noprograms\npress Privacy\nwait 0.5");
        Look("consent with a page that did not open");
        Do("programs");
    });
}

/// Each text that a screen names by its key, in every language, whether or not a walk through the game shows it.
void ExpectEveryKeyedTextToFit(std::string_view scene)
{
    for (const LocalizedText* keyed : Sys().scene.Root().AllInChildren<LocalizedText>()) {
        const Text* label = keyed->GetNode().TryGet<Text>();
        if (label == nullptr || keyed->Key().empty()) {
            continue;
        }
        for (const Language& language : kLanguages) {
            SetTextLanguage(std::string(language.tag));
            const std::string& text = language.Texts().Find(keyed->Key())->AsString();
            const TextMetrics metrics = MeasureText(text, label->style, keyed->GetNode().LocalRect().Size());
            EXPECT_TRUE(!metrics.overflows && metrics.fontSize >= std::min(label->style.fontSize, kSmallestFontSize))
                << scene << ": " << keyed->GetNode().Path() << " \"" << text << "\" at " << metrics.fontSize;
        }
    }
    SetTextLanguage(std::string(kLanguages.front().tag));
}

TEST_F(TextsFit, EveryKeyedTextInItsWidget)
{
    for (const char* scene : {"SceneUIGame", "MainScene"}) {
        Play().Start();
        Scenes::Load(scene);
        Do("wait 0.1");
        ExpectEveryKeyedTextToFit(scene);
    }
}

struct TextsFitInARun : InEveryLanguage<RunScreens> {};

TEST_F(TextsFitInARun, OnTheDisplayThePauseAndTheResults)
{
    Walk("MainScene", [&] {
        Do("set MaxDistance 41740\nwait 1");
        Look("launch");
        // The launch's rating pops up beside the gauge, in each of its words.
        const Vec3 ratingPlace = Ui().launchView->GetNode().FindChild("RatingPlace")->Position();
        for (int rating = 1; rating <= 3; ++rating) {
            Vfx().InstantiatePunchOutTextUINotification(ratingPlace, InGameText(fmt::format("IG_TE_Launch{}", rating)),
                                                        /*delay=*/0, /*lifetime=*/2, /*startSize=*/1);
        }
        Do("wait 1");
        Look("launch rating");
        Do("wait 2");
        Launch();
        Do("wait 1");
        Look("display");
        // The lucky-blast offer drops in over the display, and answers in its own hint when there is no video.
        Game().InitAds();
        ASSERT_TRUE(Ui().gameView->CanActiveButtonView());
        Do("wait 0.8");
        Look("lucky blast");
        Ui().gameView->MissLuckVideo();
        Do("wait 0.5");
        Look("lucky blast without a video");
        Do("wait 3");
        Do("back\nwait 1");
        Look("pause");
        Do("back\nwait 1");
        Level().normalCoins = 41740;
        Crash();
        if (State("view") == "ReviveView") {
            Look("revive");
            Do("press Decline\nuntil view GameOverView 5");
        }
        Do("wait 4");
        Look("results");
    });
}

/// Lessons, cards, announcements and boards that a run shows only now and then, each with every text it can take.
TEST_F(TextsFitInARun, InTheLessonsCardsAnnouncementsAndTheChallengeBoard)
{
    std::vector<std::string> lessons;
    for (const Data& entry : kLanguages.front().Texts().AsMap()) {
        // A minigame's controls and objective are told on its card.
        if (entry.key.starts_with("TU_") && !entry.key.starts_with("TU_Control_") &&
            !entry.key.starts_with("TU_Objective_")) {
            lessons.push_back(entry.key.substr(3));
        }
    }
    Walk("MainScene", [&] {
        Launch();
        for (const auto minigame :
             {Tutorials::wingsuit, Tutorials::spider, Tutorials::jetPack, Tutorials::spaceship, Tutorials::airplane}) {
            Ui().specialTutorial->SetInformation(minigame);
            Ui().OpenTutorial(*Ui().specialTutorial, /*pauseGameplay=*/true, /*stopSFX=*/true);
            Do("wait 0.8");
            Look(EnumName(minigame));
            Ui().specialTutorial->CloseView();
            Do("wait 0.5");
        }
        for (const std::string& lesson : lessons) {
            Ui().normalTutorial->SetDataTutorial(lesson, nullptr, DataBase::handPostion::empty,
                                                 DataBase::handAnimation::pointer, {}, /*activateBackPanel=*/true,
                                                 nullptr);
            Ui().OpenTutorial(*Ui().normalTutorial, /*pauseGameplay=*/true, /*stopSFX=*/false);
            Do("wait 0.3");
            Look(lesson);
            Ui().CloseNormalTutorial();
        }

        // The walk's games share one profile: lock the special again, so that each announces it.
        Do("set UnlockSpecial \"wingsuit,\"");
        Level().AddEnemyToUnlock("spider");
        Crash();
        Do("wait 1");
        Node& results = Ui().gameOverView->GetNode();
        Node& announcement = *results.FindChild("NewSpecial")->FindChild("Announcement");
        const Ref<Text> name(announcement.FindChild("SpecialName")->Get<Text>());
        const Ref<Text> description(announcement.FindChild("SpecialDescription")->Get<Text>());
        for (const auto special : CountedMembers<DataBase::specials>()) {
            const std::string id(EnumName(special));
            Localize({{name, "SP_NA_" + id}, {description, "SP_DE_" + id}});
            Look("announcing " + id);
        }
        Do("back\nwait 1");

        results.FindChild("ChallengeBoard")->SetActive(true);
        // The longest of the rivals' names with the widest of their tags, and the player's own.
        for (const auto& [place, rival] :
             {std::pair{1, "TacoVolador WMWM"}, {2, "WaffleWing 8888"}, {3, "LlamaDrama MWMW"}, {5, "Tú"}}) {
            Ui().gameOverView->AddCharacterToChallengeBoard(place, UserCard::FlagOf("Mexico"), rival);
        }
        Do("wait 4");
        Look("challenge board");
    });
}

std::string Repeat(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

/// Names as players, a server or a file of theirs may give them: marked up, broken over lines, turned about, and too
/// long for any row, in the scripts of the walks' languages.
const std::vector<std::string> kOutsideNames{
    "<size=400%>Ada</size>",
    "Ada\u2028Lovelace",
    "Bo\u2029\u0085\r\nBramble\v\f\t",
    "\u202eBramblewing\u202c 42",
    "\u2067\u05d3\u05e0\u05d9\u2069 <color=red>",
    std::string(300, 'W'),
    "Zal" + Repeat("\u0301\u0336", 30) + "go",
    Repeat("\u0e1c\u0e39\u0e49\u0e40\u0e25\u0e48\u0e19\u2028", 40),
    Repeat("\u30d7\u30ec\u30a4\u30e4\u30fc\u2029", 60),
};

/// What is wrong with the texts on screen that show `names`, each meant to keep to one line of its box, or to the
/// lines of a box that wraps, whole or cut short.
std::vector<std::string> MisdrawnNames(std::string_view where, const std::set<std::string>& names)
{
    std::vector<std::string> faults;
    for (const Text* label : TextsOnScreen()) {
        const std::string shown =
            label->text.ends_with('|') ? label->text.substr(0, label->text.size() - 1) : label->text;
        if (!names.contains(shown)) {
            continue;
        }
        const TextMetrics metrics = label->Measure();
        const Rect box = label->GetNode().LocalRect();
        const Rect ink{metrics.ink.min + box.Center(), metrics.ink.max + box.Center()};
        const std::string path = label->GetNode().Path();
        if (metrics.lines != 1 && !label->style.wrap) {
            faults.push_back(fmt::format("{}: {} \"{}\" is drawn on {} lines", where, path, shown, metrics.lines));
        }
        if (metrics.overflows || !Inside(ink, Grown(box, 1)) || metrics.ink.Size().x <= 0) {
            faults.push_back(fmt::format("{}: {} \"{}\" leaves its box", where, path, shown));
        }
    }
    return faults;
}

/// Walks the places that show names from outside the game, in English, Thai and Japanese at every shape of window.
template <class Base>
struct NamesFromOutside : Base {
    void Walk(const char* scene, const std::function<void(const std::string&)>& visit)
    {
        for (const Vec2 shape : kShapes) {
            this->Quit();
            this->options.size = shape;
            for (const int language : {0, 14, 6}) {
                this->Play();
                DataBase::SelectLanguage(language);
                this->Play().Start();
                Scenes::Load(scene);
                visit(fmt::format("{} {}x{}", kLanguages[language].file, shape.x, shape.y));
            }
        }
    }

    static void Expect(const std::vector<std::string>& faults)
    {
        for (const std::string& fault : faults) {
            ADD_FAILURE() << fault;
        }
    }
};

struct NamesFromOutsideInTheMenu : NamesFromOutside<TextsFitWhileTheRaffleRuns> {};

TEST_F(NamesFromOutsideInTheMenu, KeepToOneLineOfTheirBoxesOnEveryBoardTheTicketAndAsTyped)
{
    const Folders folders = Folders::Locate(options.dataDir, {});
    nlohmann::json board;
    for (std::size_t rank = 0; rank < kOutsideNames.size(); ++rank) {
        board[kOutsideNames[rank]] = 90'000 - 1000 * rank;
    }
    ReplaceFile(folders.Services() / "games.json", nlohmann::json{{"leaderboards", {{"st_patrick", board}}}}.dump());
    // The settings take a name of one line only; a device's id is kept as it was found.
    const std::string own = "\u202e<size=400%>" + std::string(300, 'M');
    ReplaceFile(folders.config / "settings.yaml", nlohmann::json{{"player_name", own}}.dump());
    std::string id;
    for (const std::string& name : kOutsideNames) {
        id += name;
    }
    ReplaceFile(folders.data / "device-id", id);
    std::set<std::string> names(kOutsideNames.begin(), kOutsideNames.end());
    names.insert(own);

    Walk("SceneUIGame", [&](const std::string& where) {
        Services().games.SignIn([](bool) {});
        Services().games.ReportScore("st_patrick", 4321, {});
        Do("wait 0.7");
        Ui().OpenView(*Ui().tournamentView);
        Do("wait 3");
        Expect(MisdrawnNames(where + " tournament", names));
        Do("back\nwait 0.7");
        Services().games.ShowLeaderboard("st_patrick");
        Do("wait 1");
        Expect(MisdrawnNames(where + " leaderboard", names));
        Do("back\nwait 0.7");

        Ui().OpenView(*Ui().tiketView);
        Do("wait 1");
        const Text& identity = Node::Find("Identity")->Get<Text>();
        EXPECT_TRUE(identity.text.starts_with(id.substr(0, 5))) << identity.text;
        Expect(MisdrawnNames(where + " ticket", {identity.text}));
        Scenes::Load("SceneUIGame");
        Do("wait 0.7");

        Use("Settings");
        const std::vector<InputField*> fields = Node::AllOfType<InputField>();
        const auto live = std::ranges::find_if(fields, &InputField::IsLive);
        ASSERT_NE(live, fields.end()) << where;
        InputField& code = **live;
        for (const std::string& name : kOutsideNames) {
            code.SetText(name);
            Do("wait 0.1");
            Expect(MisdrawnNames(where + " code", {code.GetText()}));
        }
    });
}

struct NamesFromOutsideInARun : NamesFromOutside<RunScreens> {};

TEST_F(NamesFromOutsideInARun, KeepToOneLineOnTheRivalsCardsAndTheChallengeBoard)
{
    Do("set GamesSessionsFullyCompleted 5\nset isEnableMultiplayer 1");
    const std::set<std::string> names(kOutsideNames.begin(), kOutsideNames.end());
    Walk("MainScene", [&](const std::string& where) {
        Do("wait 1");
        ASSERT_FALSE(Level().bots.empty());
        for (std::size_t at = 0; at < kOutsideNames.size(); ++at) {
            UserCard& card = *Level().bots[at % Level().bots.size()]->bot_userCard;
            card.SetData("Mexico", kOutsideNames[at]);
            const TextMesh& mesh = card.GetNode().FindChild("Name")->Get<TextMesh>();
            EXPECT_EQ(MeasureText(mesh.text, mesh.style, {}).lines, 1) << where << " card " << kOutsideNames[at];
        }
        Crash();
        if (State("view") == "ReviveView") {
            Do("press Decline\nuntil view GameOverView 5");
        }
        Do("wait 1");
        Node& results = Ui().gameOverView->GetNode();
        results.FindChild("ChallengeBoard")->SetActive(true);
        for (std::size_t at = 0; at < kOutsideNames.size(); ++at) {
            Ui().gameOverView->AddCharacterToChallengeBoard(static_cast<int>(at % 4) + 1, UserCard::FlagOf("Mexico"),
                                                            kOutsideNames[at]);
            if (at % 4 == 3) {
                Do("wait 0.5");
                Expect(MisdrawnNames(where + " challenge board", names));
            }
        }
    });
}

} // namespace
} // namespace hk
