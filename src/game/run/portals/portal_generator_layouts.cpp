// The layouts of the gel: shipped, stored, loaded and saved.
#include "engine/content/assets.h"
#include "engine/prelude.h"
#include "game/run/level_manager.h"
#include "game/run/portals/bubble.h"
#include "game/run/portals/portal_generator.h"
#include "platform/platform.h"

#include <fmt/format.h>

namespace hk {
namespace {

constexpr int kChallengeLayout = 100;
constexpr std::array kLayouts{1, 2, 3, 4, 5, kChallengeLayout};
// Codes are compared as whole strings. A code that is none of these four leaves its bubble whole
// and without an item, but still takes a record.
constexpr char kPopped[] = "0";
constexpr char kPlain[] = "1";
constexpr char kBomb[] = "2";
constexpr char kPig[] = "3";
/// One bubble in this many shines for no reason.
constexpr int kGlossOdds = 20;
/// Above the level, beside the generator.
constexpr Vec3 kItemParkingPlace{-13, 21, 0};

// Names both the stored key and the shipped file: layout 3 is kept under Portal_3 and read from
// Portals/Portal_3.txt.
std::string KeyOf(int layout)
{
    return fmt::format("Portal_{}", layout);
}

/// Whatever follows the last comma is no code.
std::vector<std::string> CodesOf(std::string_view text)
{
    // "1,0,2," gives three codes, "1,0,2" only two, and an empty text none. The codes are copies,
    // so the text may be a temporary.
    std::vector<std::string> codes;
    for (auto comma = text.find(','); comma != std::string_view::npos; comma = text.find(',')) {
        codes.emplace_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    return codes;
}

// UpdateInspector counts the records with this test and LoadPortal steps through them with it.
// Both must use the same one, or `record` could run past the end of `items`.
bool TakesRecord(const std::string& code)
{
    return code != kPopped && code != kPlain;
}

} // namespace

Routine PortalGenerator::ReadTextFiles()
{
    for (const int layout : kLayouts) {
        co_await CreatePlayerPrefPortal(layout);
    }
    // Reads the stored text, so it has to wait until the loop has stored the shipped layouts.
    LoadPortal(Level().isChallengeModeEnable ? kChallengeLayout : 1, /*resetItems=*/true, /*loadFromText=*/false);
}

Routine PortalGenerator::CreatePlayerPrefPortal(int numPortal)
{
    // A stored layout wins over the shipped one, which keeps the gel as the player left it.
    if (Prefs().HasKey(KeyOf(numPortal))) {
        co_return;
    }
    log::Note("Editor");
    co_await NextFrame();
    try {
        Prefs().SetString(KeyOf(numPortal), ReadString(numPortal));
        log::Note("CREO portal numero {}", numPortal);
    } catch (const ContentError&) {
        // The key stays unset, so a later call tries again, and the other layouts are still
        // stored.
        log::Error("Can't read");
    }
}

std::string PortalGenerator::ReadString(int level)
{
    return GetAssets().ReadText(fmt::format("Portals/{}.txt", KeyOf(level)));
}

void PortalGenerator::LoadPortal(int level, bool resetItems, bool loadFromText)
{
    log::Note("Carga portal {}", level);
    portalNum = level;
    // If reading the text throws, this stays false and SavePortal writes nothing.
    isLayoutLoaded = false;
    if (resetItems) {
        ResetItems();
    }
    const std::string text = loadFromText ? ReadString(level) : Prefs().GetString(KeyOf(level));
    UpdateInspector(0, text);

    const std::vector<std::string> codes = CodesOf(text);
    // Codes beyond the last bubble are ignored, and bubbles beyond the last code stay whole after
    // the reset.
    const auto count = static_cast<int>(std::min(codes.size(), bubbles.size()));
    auto record = items.begin();
    for (int index = 0; index < count; ++index) {
        const std::string& code = codes[index];
        Bubble& cell = *bubbles[index];
        cell.SetHasItem(false);
        if (Rng().Int(0, kGlossOdds) == 1) {
            cell.ActivateGloss();
        }
        if (code == kPopped) {
            cell.GetNode().SetActive(false);
            ShowGlossAround(index);
        } else if (code == kBomb || code == kPig) {
            PlaceItem(code == kBomb ? Items::ItemsTyoe::Bomb : Items::ItemsTyoe::Pig, index, *record);
        }
        // Steps on even when PlaceItem had no item left, so that records stay in line with codes.
        // In "1,2,0,3," the bomb at 1 gets the first record and the pig at 3 the second.
        if (TakesRecord(code)) {
            ++record;
        }
    }
    isLayoutLoaded = !codes.empty();
}

/// When the items of that kind have run out, the bubble stays a plain one.
void PortalGenerator::PlaceItem(Items::ItemsTyoe type, int index, Items& record)
{
    const bool isBomb = type == Items::ItemsTyoe::Bomb;
    const std::vector<Ref<Node>>& stock = isBomb ? bombItem : pigItem;
    // Bombs are counted by speedItemsCounter, pigs by coinsItemsCounter. Each is also the index of
    // the next unused item in its stock.
    int& placed = isBomb ? speedItemsCounter : coinsItemsCounter;
    if (placed >= std::ssize(stock)) {
        return;
    }
    Node& item = *stock[placed++];
    bubbles[index]->SetHasItem(true);
    item.SetParent(&bubbles[index]->GetNode());
    item.SetLocalPosition({});
    record = {type, index};
}

void PortalGenerator::ShowGlossAround(int index)
{
    // With xCells at 10, bubble 25 lights up 26, 24, 35 and 15. Places before the first or after
    // the last bubble are dropped.
    for (const int neighbour : {index + 1, index - 1, index + xCells, index - xCells}) {
        if (neighbour >= 0 && neighbour < std::ssize(bubbles)) {
            bubbles[neighbour]->ActivateGloss();
        }
    }
}

// With `updateItems` only lost items are written over the stored codes; without it the popped
// bubbles are stored too. If "1,2,0,3," has since lost the bubble with the bomb, the first gives
// "1,1,0,3," and the second "1,0,0,3,".
void PortalGenerator::SavePortal(bool updateItems)
{
    if (!isLayoutLoaded) {
        return;
    }
    std::vector<std::string> codes;
    if (updateItems) {
        codes = CodesOf(Prefs().GetString(KeyOf(portalNum)));
        std::ranges::replace_if(
            codes, [](const std::string& code) { return code == kBomb || code == kPig; }, kPlain);
    } else {
        for (const Ref<Bubble>& cell : bubbles) {
            codes.emplace_back(cell->GetNode().IsActiveSelf() ? kPlain : kPopped);
        }
    }
    for (const Items& item : items) {
        const bool isPlaced = item.itemTyoe != Items::ItemsTyoe::None && item.position < std::ssize(codes);
        if (isPlaced && bubbles[item.position]->GetNode().IsActiveSelf()) {
            codes[item.position] = item.itemTyoe == Items::ItemsTyoe::Bomb ? kBomb : kPig;
        }
    }
    // The closing comma is needed, as CodesOf would drop the last code without it.
    Prefs().SetString(KeyOf(portalNum), fmt::format("{},", fmt::join(codes, ",")));
    log::Note("Portal Saved {}", portalNum);
}

void PortalGenerator::UpdateInspector(int /*level*/, const std::string& data)
{
    // Has to come before the resize: it empties `items`, so that all the records made next are
    // blank.
    ResetItems();
    items.resize(std::ranges::count_if(CodesOf(data), TakesRecord));
}

void PortalGenerator::ResetItems()
{
    ParkItems();
    ActivateAllBubbles();
    for (const Ref<Bubble>& cell : bubbles) {
        cell->DesactivateGloss();
    }
}

// Leaves the whole gel popped. While a layout is loaded, a SavePortal(false) after this stores it
// that way.
void PortalGenerator::ResetItemsToFalse()
{
    ParkItems();
    for (const Ref<Bubble>& cell : bubbles) {
        cell->GetNode().SetActive(false);
    }
}

void PortalGenerator::ParkItems()
{
    items.clear();
    speedItemsCounter = 0;
    coinsItemsCounter = 0;
    for (const auto* stock : {&bombItem, &pigItem}) {
        for (const Ref<Node>& item : *stock) {
            // The parent changes first, because the parking place is measured from the generator's
            // parent.
            item->SetParent(GetNode().Parent());
            item->SetLocalPosition(kItemParkingPlace);
        }
    }
}

} // namespace hk
