/*
 * Checks the outcome, status and body that Get reports against a server that answers, stalls or
 * resets.
 */
#include "loopback_server.h"
#include "platform/network.h"

#include <gtest/gtest.h>

namespace hk {
namespace {

using namespace std::chrono_literals;
using enum HttpAnswer::Outcome;

TEST(Network, ReadsOnlyTheStartOfAnEndlessAnswer)
{
    // No Content-Length and no close: nothing marks the body's end, so Get must stop at its limit,
    // 80 of the 500 bytes.
    const LoopbackServer server("HTTP/1.1 200 OK\r\n\r\n" + std::string(500, 'a'), LoopbackServer::Ending::Hang);
    const HttpAnswer answer = Network(false).Get(server.url, 30s, 80);
    EXPECT_EQ(answer.outcome, Answered);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, std::string(80, 'a'));
}

TEST(Network, TellsATimeOutFromOtherFailures)
{
    const Network network(false);
    // The temporary server lives until Get has returned.
    EXPECT_EQ(network.Get(LoopbackServer("", LoopbackServer::Ending::Hang).url, 100ms, 80).outcome, TimedOut);
    EXPECT_EQ(network.Get(LoopbackServer("", LoopbackServer::Ending::Reset).url, 30s, 80).outcome, Failed);
    EXPECT_EQ(network.Get("file:///etc/passwd", 30s, 80).outcome, Failed);
    EXPECT_EQ(Network(true).Get(LoopbackServer(LoopbackServer::Reply(200, "hi")).url, 30s, 80).outcome, Failed);
}

} // namespace
} // namespace hk
