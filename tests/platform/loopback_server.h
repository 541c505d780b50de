/*
 * Gives a test a real HTTP peer. The constructor is already listening when it starts the thread,
 * so a client can connect to the address at once. The thread takes one connection, reads once,
 * sends the prepared reply whatever was asked, and then ends as chosen.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>
#include <thread>

namespace hk {

/// Serves one HTTP request on a free loopback port.
class LoopbackServer {
public:
    enum class Ending { Close, Reset, Hang };

    explicit LoopbackServer(std::string reply, Ending ending = Ending::Close)
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The port was left at 0 for the kernel to choose; getsockname writes the choice back into
        // the address.
        if (bind(listener, generic, size) != 0 || listen(listener, 1) != 0 ||
            getsockname(listener, generic, &size) != 0) {
            throw std::runtime_error("Cannot listen on loopback");
        }
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
        thread = std::thread([this, reply = std::move(reply), ending] { Serve(reply, ending); });
    }

    ~LoopbackServer()
    {
        // Wakes an accept that no client has reached, or the join would wait for ever.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    static std::string Reply(int status, const std::string& body)
    {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    }

    std::string url;

private:
    void Serve(const std::string& reply, Ending ending) const
    {
        const int client = accept(listener, nullptr, nullptr);
        std::array<char, 4096> request{};
        recv(client, request.data(), request.size(), 0);
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        if (ending == Ending::Reset) {
            // Lingering for zero seconds makes close send a reset.
            const linger abort{1, 0};
            setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        } else if (ending == Ending::Hang) {
            // Blocks until the client closes or sends more, and the destructor waits with it.
            recv(client, request.data(), request.size(), 0);
        }
        close(client);
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

} // namespace hk
