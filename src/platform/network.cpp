/*
 * Fetches the status and the start of a web page with libcurl, blocking the caller, and judges
 * whether an address can be asked for at all. Get lends its local Download to the callback, which
 * fills it during the transfer and marks that it ended the transfer itself.
 */
#include "platform/network.h"

#include <curl/curl.h>

#include <memory>
#include <string_view>

namespace hk {
namespace {

constexpr int kStatusOk = 200;
constexpr long kMaxRedirects = 5;

struct Download {
    std::size_t maxBytes = 0;
    std::string body;
    bool stopped = false;
};

/// Keeps the first piece of the body and stops the transfer, so that a slow or endless page costs one read.
std::size_t ReceiveOnce(char* data, std::size_t size, std::size_t count, void* target)
{
    auto& download = *static_cast<Download*>(target);
    // With maxBytes at 1000, a first piece of 1460 bytes is cut to 1000, and one of 300 is kept as
    // it is, even if more would follow.
    download.body.assign(data, std::min(size * count, download.maxBytes));
    download.stopped = true;
    // Taking fewer bytes than were handed over makes curl abort the transfer with a write error.
    return 0;
}

} // namespace

bool Network::CanFetch(const std::string& url)
{
    // The very reading that a request makes of it, so that what is taken here is what would be fetched.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    // Without a written scheme curl guesses one from the host name: mostly http, but ftp for a
    // name that starts with "ftp.", which is then refused below.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK) {
        return false;
    }
    char* scheme = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
        return false;
    }
    // A view into curl's string, so it must be compared before the string is freed.
    const std::string_view name(scheme);
    const bool fetched = name == "http" || name == "https";
    curl_free(scheme);
    return fetched;
}

HttpAnswer Network::Get(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBytes) const
{
    // Comes before the empty address, so that being offline fails the bundled services too.
    if (offline) {
        return {};
    }
    if (url.empty()) {
        return {.outcome = HttpAnswer::Outcome::Answered, .status = kStatusOk};
    }

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), &curl_easy_cleanup);
    if (!request) {
        return {};
    }
    Download download{.maxBytes = maxBytes};
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request.get(), CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request.get(), CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps curl's timeouts from relying on signals, which do not suit a program with several
    // threads.
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    // Limits the whole transfer; curl takes 0 as no limit.
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, &ReceiveOnce);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &download);

    const CURLcode result = curl_easy_perform(request.get());
    // A page with a body ends in an error as well, because ReceiveOnce aborts it; `stopped` tells
    // that from a real failure.
    if (result != CURLE_OK && !download.stopped) {
        return {.outcome =
                    result == CURLE_OPERATION_TIMEDOUT ? HttpAnswer::Outcome::TimedOut : HttpAnswer::Outcome::Failed};
    }
    // Any status counts as answered, so a 404 comes back as Answered with 404.
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.outcome = HttpAnswer::Outcome::Answered, .status = static_cast<int>(status), .body = download.body};
}

} // namespace hk
