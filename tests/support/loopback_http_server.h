#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace qm::testing {

// A tiny HTTP server on 127.0.0.1 that answers every request with one fixed
// response, or never answers at all. It remembers the last request it read and,
// when silent, whether the client hung up on it.
class LoopbackHttpServer {
public:
    // An empty `response` means: accept, read, and stay silent until stopped.
    explicit LoopbackHttpServer(std::string response)
        : m_response{std::move(response)}
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listener, 4);
        socklen_t len = sizeof addr;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread{[this] { serve(); }};
    }

    ~LoopbackHttpServer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    [[nodiscard]] std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    [[nodiscard]] std::string lastRequest() const
    {
        const std::lock_guard lock{m_mutex};
        return m_lastRequest;
    }

    // Waits (bounded) until a request has been read; true when one was.
    bool waitForRequest(std::chrono::milliseconds limit = std::chrono::seconds{10}) const
    {
        std::unique_lock lock{m_mutex};
        return m_changed.wait_for(lock, limit, [this] { return !m_lastRequest.empty(); });
    }

    // Silent server only: waits (bounded) until the client closed the connection
    // it was kept waiting on; true when it did.
    bool waitForHangUp(std::chrono::milliseconds limit = std::chrono::seconds{10}) const
    {
        std::unique_lock lock{m_mutex};
        return m_changed.wait_for(lock, limit, [this] { return m_hungUp; });
    }

    static std::string reply(int status, const std::string& body)
    {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    bool waitReadable(int fd) const
    {
        while (!m_stop) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }

    void serve()
    {
        while (waitReadable(m_listener)) {
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buf[4096];
            while (request.find("\r\n\r\n") == std::string::npos && waitReadable(client)) {
                const ssize_t n = ::recv(client, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<std::size_t>(n));
            }
            {
                const std::lock_guard lock{m_mutex};
                m_lastRequest = request;
            }
            m_changed.notify_all();
            if (m_response.empty()) {
                // Never answers; the client's end of the connection closing reads as nothing left.
                while (waitReadable(client)) {
                    if (::recv(client, buf, sizeof buf, 0) > 0) continue;
                    {
                        const std::lock_guard lock{m_mutex};
                        m_hungUp = true;
                    }
                    m_changed.notify_all();
                    break;
                }
            } else {
                ::send(client, m_response.data(), m_response.size(), MSG_NOSIGNAL);
            }
            ::close(client);
        }
    }

    std::string m_response;
    int m_listener{-1};
    int m_port{0};
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex{};
    mutable std::condition_variable m_changed{};
    std::string m_lastRequest{};
    bool m_hungUp{false};
    std::thread m_thread{};
};

} // namespace qm::testing
