/*
 * Plays the part of an ad network with cards that the host's screens show. Load makes a card and
 * posts the outcome of its loading; Show uses the card up and posts what became of it. The cards
 * share the service's `showing` flag, which keeps a second one from opening over the first.
 */
#include "platform/local/local_ads.h"

#include <utility>

namespace hk {

class LocalAds::Card final : public Ad, public std::enable_shared_from_this<Card> {
public:
    Card(LocalAds& service, AdKind kind) : service(service), kind(kind) {}

    bool IsLoaded() const override { return loaded; }

    void BeginLoading(bool succeeds)
    {
        // The posted call holds the card weakly, so a card that its owner has dropped is neither
        // kept alive nor told anything.
        service.host.Post([weak = weak_from_this(), succeeds] {
            if (const auto card = weak.lock()) {
                card->loaded = succeeds;
                card->Raise(succeeds ? &AdHandlers::onLoaded : &AdHandlers::onFailedToLoad);
            }
        });
    }

    void Show() override
    {
        // The exchange comes first so that each attempt uses up the load, even one refused because
        // another card is showing. The card must be loaded anew after that.
        const bool ready = std::exchange(loaded, false) && !service.showing;
        const bool opened = ready && !service.host.IsFailing(Service::AdShow) && Open();
        // With |= a refused attempt leaves the flag of the card that is on screen alone.
        service.showing |= opened;
        RaiseLater(service, weak_from_this(), opened ? &AdHandlers::onOpening : &AdHandlers::onFailedToShow);
    }

private:
    using Handler = std::function<void()> AdHandlers::*;

    static void RaiseLater(LocalAds& service, const std::weak_ptr<Card>& weak, Handler handler)
    {
        service.host.Post([weak, handler] {
            if (const auto card = weak.lock()) {
                card->Raise(handler);
            }
        });
    }

    bool Open()
    {
        // The service is captured by itself and not through the card, so `showing` is cleared even
        // if the card is gone by then. The service must outlive the open screen.
        const auto onClosed = [&ads = service, weak = weak_from_this(),
                               rewarded = kind == AdKind::Rewarded](bool watched) {
            ads.showing = false;
            // The reward is posted ahead of the closing, and only for a rewarded card that was
            // watched.
            if (rewarded && watched) {
                RaiseLater(ads, weak, &AdHandlers::onEarnedReward);
            }
            RaiseLater(ads, weak, &AdHandlers::onClosed);
        };
        return service.host.screens->ShowAd(kind, onClosed);
    }

    void Raise(Handler handler) const
    {
        // A copy, because a handler may unsubscribe itself.
        if (const std::function<void()> call = handlers.*handler) {
            call();
        }
    }

    LocalAds& service;
    AdKind kind;
    bool loaded = false;
};

void LocalAds::Initialize(std::function<void(const AdapterStates&)> done)
{
    host.Answer(std::move(done), AdapterStates{{"Bundled", !host.IsFailing(Service::AdLoad)}});
}

std::shared_ptr<Ad> LocalAds::Load(AdKind kind, const std::string& unitId)
{
    auto card = std::make_shared<Card>(*this, kind);
    // Loading starts only after make_shared has returned, because weak_from_this() is empty inside
    // the constructor.
    card->BeginLoading(!unitId.empty() && host.CanReach(Service::AdLoad));
    return card;
}

} // namespace hk
