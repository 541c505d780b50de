#pragma once

#include <string>

namespace hk {

/// The connectivity probe: proves that a request goes through, where `Net().IsReachable()` only says that an
/// interface is up. It blocks for up to five seconds.
class InternetClass {
public:
    static bool hasConnection();
    /// The first 80 characters of a successful answer, padded with NULs; empty on any failure.
    static std::string GetHtmlFromUri(const std::string& resource);
};

} // namespace hk
