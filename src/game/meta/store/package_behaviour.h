#pragma once

#include "engine/scene/component.h"
#include "game/data/csv_reader.h"
#include "game/data/profile_names.h"

#include <vector>

namespace hk {

class Button;
class Image;
class Text;

/// Shows one package of the store's catalogue. The display of the video pack also has the button that earns it, and
/// counts down the wait between two videos.
class PackageBehaviour : public Component {
public:
    void SetInformation(ProfileNames::PackageStore type);
    void GetInformationPackage();

    /// The wait starts at the request, whatever comes of the video.
    void WatchVideo();
    void claimPackage();
    /// Shows the wait if it is running. If not, starts it unless `isOnlyCheck`.
    void ActiveTimeforWait(bool isOnlyCheck);

    void Describe(Fields& fields) override;

private:
    Routine GifTimer(int timeInSeconds);
    void SetWatchable(bool watchable);

    Ref<Image> packageImage;
    /// Where the video's reward pops up.
    Ref<Text> costPackage;
    Ref<Text> namePackage;
    /// One for each amount of the catalogue's row.
    std::vector<Ref<Text>> elementsPackage;
    /// The watch button's label. Only the video pack's display has these four.
    Ref<Text> watchButton;
    Ref<Image> disableButton;
    Ref<Button> watchBtn;
    Ref<Node> iconWatch;
    int totalMinutes = 120;

    ProfileNames::PackageStore typePackage = ProfileNames::PackageStore::none;
    std::vector<int> amountPackage;
    std::vector<DataPackagesStore> packageInformation;
    RoutineHandle timer;
};

} // namespace hk
