#pragma once

#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace hk {

/// The top of a tree of widgets, or a branch of one with a sorting of its own.
///
/// The topmost canvas fills the screen. It is at least 1920 x 1080 units, with y up, and grows along one axis on a
/// screen that is not 16:9.
class Canvas : public Component {
public:
    /// The topmost canvas's size on a 16:9 screen.
    static constexpr Vec2 kDesignSize{1920, 1080};

    SortingLayer sortingLayer = SortingLayer::UI;
    int sortingOrder = 0;
    /// Off, a canvas inside another sorts as its parent does.
    bool overrideSorting = true;

    /// The engine calls this before a scene's hooks and at every resize.
    static void FitAllToScreen();

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void FitToScreen();
};

} // namespace hk
