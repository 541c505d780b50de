/*
 * Moves the bar to the sibling index in count after a frame, and does nothing once it is there.
 */
#include "game/data/test.h"

#include "engine/content/fields.h"

namespace hk {

HK_COMPONENT(Test);

void Test::Describe(Fields& fields)
{
    HK_FIELDS(fields, words, bar, count);
    HK_ACTIONS(fields, changeOrder);
}

void Test::OnAfterFrame()
{
    if (bar->SiblingIndex() == count) {
        return;
    }
    // Indices are compared before the bar moves: a count of 2 hides the word at 3.
    const int hiddenIndex = count == 0 ? 0 : count + 1;
    for (std::size_t index = 0; index + 1 < words.size(); ++index) {
        words[index]->SetActive(words[index]->SiblingIndex() != hiddenIndex);
    }
    bar->SetSiblingIndex(count);
}

} // namespace hk
