/*
 * Lays out a fixed grid of cells once and reuses them for every page. Show stores the item count
 * and the callback that fills a cell, and TurnPage hands that callback the items of the current
 * page.
 */
#include "platform/local/screens/list_screen.h"

#include "engine/prelude.h"
#include "engine/ui/text.h"

namespace hk {

HK_COMPONENT(ListScreen);

void ListScreen::Describe(Fields& fields)
{
    ServiceScreen::Describe(fields);
    HK_FIELDS(fields, title, cell, grid, columns, rows, pager, pageLabel, emptyNote);
    HK_ACTIONS(fields, TurnPage);
}

// Call this once for a window, as each call adds another set of cells. The callback runs again on
// later page turns, so whatever it refers to must live as long as the window.
void ListScreen::Show(const ListWords& words, std::size_t count, FillCell fillCell)
{
    title->text = words.title;
    emptyNote->text = words.empty;
    itemCount = count;
    fill = std::move(fillCell);
    emptyNote->GetNode().SetActive(count == 0);

    const Rect area = grid->LocalRect();
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // This is the centre of the cell as a fraction of the grid, with rows flipped so that
            // row 0 has the largest y. In a grid of 2 columns and 3 rows, the first cell sits at
            // (1/4, 5/6).
            const Vec2 fraction = (Vec2(column, rows - 1 - row) + 0.5F) / Vec2(columns, rows);
            cell.Instantiate(grid.Get()).SetLocalPosition(Vec3(area.At(fraction), 0));
        }
    }
    TurnPage(0);
}

void ListScreen::TurnPage(int step)
{
    const std::size_t perPage = grid->Children().size();
    // The division rounds up: 13 items at 6 a page make 3 pages. An empty list still counts as one
    // page, which keeps the modulo below valid.
    const int pageCount = std::max(static_cast<int>((itemCount + perPage - 1) / perPage), 1);
    // Adding pageCount keeps a step back from going negative: from page 0 of 3, a step of -1 gives
    // 2.
    page = (page + step + pageCount) % pageCount;
    pager->SetActive(pageCount > 1);
    pageLabel->text = fmt::format("{} / {}", page + 1, pageCount);

    std::size_t item = page * perPage;
    for (Node* slot : grid->Children()) {
        // Slots beyond the last item are hidden and not filled, so the callback gets only valid
        // indices.
        slot->SetActive(item < itemCount);
        if (item < itemCount) {
            fill(*slot, item);
        }
        ++item;
    }
}

} // namespace hk
