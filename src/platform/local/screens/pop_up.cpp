#include "platform/local/screens/pop_up.h"

#include "engine/prelude.h"
#include "platform/local/screens/achievement_card.h"

namespace hk {

HK_COMPONENT(PopUp);

void PopUp::Describe(Fields& fields)
{
    HK_FIELDS(fields, card, inset, sideInset, slideSeconds, staySeconds);
}

void PopUp::OnCreate()
{
    GetNode().KeepAcrossScenes();
}

void PopUp::Announce(const AchievementRow& achievement, PopUpPosition position)
{
    waiting.push_back(achievement);
    if (waiting.size() == 1) {
        StartRoutine(ShowWaiting(position));
    }
}

Routine PopUp::ShowWaiting(PopUpPosition position)
{
    Node& node = card->GetNode();
    const bool atTop = position == PopUpPosition::Top;
    const float hiddenY = atTop ? inset : -inset;
    node.SetFrame({.size = node.GetFrame().size, .anchor = {atTop ? 0 : 0.5F, atTop ? 1 : 0}});
    node.SetLocalPosition({atTop ? sideInset : 0, hiddenY, 0});
    node.SetActive(true);

    for (; !waiting.empty(); waiting.pop_front()) {
        card->Show(waiting.front());
        tween::LocalMoveY(node, -hiddenY, slideSeconds).SetEase(Ease::OutBack).SetUnscaled();
        co_await RealSeconds(slideSeconds + staySeconds);
        tween::LocalMoveY(node, hiddenY, slideSeconds).SetEase(Ease::InBack).SetUnscaled();
        co_await RealSeconds(slideSeconds);
    }
    node.SetActive(false);
}

} // namespace hk
