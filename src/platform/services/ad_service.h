#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace hk {

enum class AdKind { Rewarded, Interstitial };

/// Any of these may be left empty.
struct AdHandlers {
    std::function<void()> onLoaded;
    std::function<void()> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onFailedToShow;
    std::function<void()> onEarnedReward;
    std::function<void()> onClosed;
    std::function<void()> onLeavingApplication;
};

/// One ad, good for one showing. Its handlers are not called after its owner has dropped it.
class Ad {
public:
    virtual ~Ad() = default;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    AdHandlers handlers;
};

/// Rewarded videos and interstitials.
class AdService {
public:
    /// Whether each of the mediation adapters is ready, by name.
    using AdapterStates = std::map<std::string, bool>;

    virtual ~AdService() = default;
    virtual void Initialize(std::function<void(const AdapterStates&)> done) = 0;
    /// Whether the ad networks may use the player's data.
    virtual void SetConsent(bool consent) = 0;
    /// A new ad that has begun to load.
    virtual std::shared_ptr<Ad> Load(AdKind kind, const std::string& unitId) = 0;
};

} // namespace hk
