#pragma once

#include "platform/local/service_host.h"
#include "platform/services/ad_service.h"

namespace hk {

/// Serves cards of the game's own art, one at a time. They use no data about the player, with consent or without.
class LocalAds final : public AdService {
public:
    explicit LocalAds(ServiceHost& host) : host(host) {}

    void Initialize(std::function<void(const AdapterStates&)> done) override;
    void SetConsent(bool value) override { consent = value; }
    std::shared_ptr<Ad> Load(AdKind kind, const std::string& unitId) override;

    bool HasConsent() const { return consent; }

private:
    class Card;

    ServiceHost& host;
    bool consent = false;
    bool showing = false;
};

} // namespace hk
