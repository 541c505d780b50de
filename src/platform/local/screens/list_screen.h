#pragma once

#include "engine/content/template.h"
#include "platform/local/screens/service_screen.h"
#include "platform/local/service_screens.h"

namespace hk {

class Text;

/// A window that lists items page by page, in a grid that fills column after column.
class ListScreen : public ServiceScreen {
public:
    using FillCell = std::function<void(Node& cell, std::size_t item)>;

    void Show(const ListWords& words, std::size_t count, FillCell fillCell);
    /// Wraps around at both ends.
    void TurnPage(int step);

    void Describe(Fields& fields) override;

private:
    Ref<Text> title;
    Template cell;
    /// Stands at the centre of the grid, which it shares out among the cells.
    Ref<Node> grid;
    int columns = 1;
    int rows = 1;
    Ref<Node> pager;
    Ref<Text> pageLabel;
    Ref<Text> emptyNote;

    FillCell fill;
    std::size_t itemCount = 0;
    int page = 0;
};

} // namespace hk
