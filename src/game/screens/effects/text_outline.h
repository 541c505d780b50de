#pragma once

#include "engine/text/text_mesh.h"

namespace hk {

/// Rims its node's text with eight copies of it, a number of screen pixels wide whatever the text's size. The copies
/// take the place of any children that the node had.
class TextOutline : public Component {
public:
    float _OutlineSize = 1;
    Color _OutlineColor = kBlack;
    /// Off, the copies go behind the text by depth.
    bool _OutlineUseSortingOrder = true;
    /// Doubles the width on a screen of more than `_ResolutionSize` lines.
    bool _ResolutionDependant = false;
    int _ResolutionSize = 0;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    void CopySorting(TextMesh& copy) const;

    Ref<TextMesh> _TextMesh;
};

} // namespace hk
