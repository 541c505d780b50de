#pragma once

namespace hk {

/// Switches the crash reports on once the cloud app is ready.
class CrashReporting {
public:
    void init();
    /// Throws, to try the reports out.
    [[noreturn]] static void testException();

private:
    bool crashReportingInitialized = false;
};

} // namespace hk
