// A small HTTP server on 127.0.0.1 for the download tests: each path answers by a handler that
// writes to the connection as it likes, well or badly. Every connection has its own thread.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    class Connection {
    public:
        explicit Connection(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}
        /// False once the peer has gone or the server is stopping.
        bool send(std::string_view bytes);
        bool respond(int status, std::string_view body, std::string_view headers = {});
        bool stopping() const { return stopping_.load(); }

    private:
        int fd_;
        const std::atomic<bool>& stopping_;
    };
    using Handler = std::function<void(Connection&)>;

    LoopbackServer();
    ~LoopbackServer();

    void route(const std::string& path, Handler handler);
    std::string url(const std::string& path) const;
    int requests() const { return requests_.load(); }

private:
    void acceptLoop();
    void serve(int fd);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::map<std::string, Handler> routes_;
    std::vector<std::thread> threads_;
    std::thread acceptor_;
};
