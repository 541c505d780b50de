#pragma once

#include "game/screens/base_view.h"

namespace hk {

class Text;

/// The raffle ticket that rescuing Tobbin earns: a card with the quest's figures, to share as a picture.
class TicketView : public BaseView {
public:
    void Share();
    void openInfo();

    void CloseView() override;
    void BackButtonPressed() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override { setData(); }
    void OnDisable() override;

private:
    void setData();
    Routine Shine();
    Routine ShareCoroutine();
    Routine OpenInfoCoroutine();

    Ref<Text> region, dateStart, dateEnd, timeSession, gameSesions, gameComplete, idUser;
    Ref<Text> titleCongrats;
    Ref<Image> panelWindow, shine, shine2;
    Ref<Node> window, buttondownload, buttonlater;
    /// In a run, the results screen comes back once the ticket is gone.
    bool openGameOverView = false;
};

} // namespace hk
