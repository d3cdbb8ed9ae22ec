/*
 * Answers HTTP requests over plain sockets, with one thread accepting and one more for each
 * connection. A connection's thread reads the request head, looks up the path's handler and lets
 * it write raw bytes through a Connection. The threads share the routes under a mutex and a stop
 * flag, which the accept loop and every send check. The destructor raises that flag and then joins
 * them all, so a handler that writes without end must stop once send() returns false.
 */
#include "tests/bridge/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

bool LoopbackServer::Connection::send(std::string_view bytes) {
    while (!bytes.empty() && !stopping()) {
        // The kernel may take only part of the bytes, so the loop goes on with the rest.
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE would by default end the test program.
        ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(size_t(sent));
    }
    return !stopping();
}

// `headers` goes in right before the blank line that ends the head, so each header in it must
// bring its own "\r\n".
bool LoopbackServer::Connection::respond(int status, std::string_view body, std::string_view headers) {
    std::string head = "HTTP/1.1 " + std::to_string(status) +
                       " Status\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\nConnection: close\r\n" + std::string(headers) + "\r\n";
    return send(head) && send(body);
}

LoopbackServer::LoopbackServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the zeroed address is 0, which asks the system for any free one; getsockname()
    // then reads back which it chose, for url() to use.
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::abort();
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    stopping_.store(true);
    // The acceptor is joined first because it appends to `threads_`; after that the list can't
    // change and is walked without a lock. The listener is closed last, as the acceptor polls it
    // until it ends.
    acceptor_.join();
    for (std::thread& thread : threads_) {
        thread.join();
    }
    close(listener_);
}

void LoopbackServer::route(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(handler);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::acceptLoop() {
    while (!stopping_.load()) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms limit lets the loop notice the stop flag when nobody connects.
        if (poll(&waiting, 1, 20) > 0) {
            int fd = accept(listener_, nullptr, nullptr);
            if (fd >= 0) {
                threads_.emplace_back([this, fd] { serve(fd); });
            }
        }
    }
}

// Reads the request head (up to the blank line) and hands the connection to its path's handler.
void LoopbackServer::serve(int fd) {
    std::string head;
    char buffer[1024];
    // The head may arrive in pieces, so the blank line is sought in all that has been read so far.
    // A peer that leaves before it isn't counted as a request.
    while (head.find("\r\n\r\n") == std::string::npos) {
        ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            close(fd);
            return;
        }
        head.append(buffer, size_t(got));
    }
    ++requests_;
    size_t start = head.find(' ') + 1;
    // For "GET /good.png HTTP/1.1" the path starts at 4 and the next space is at 13, which gives
    // the 9 characters "/good.png".
    std::string path = head.substr(start, head.find(' ', start) - start);
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        auto found = routes_.find(path);
        // The handler is copied so that it runs without the lock; a slow one would otherwise hold
        // up every other connection.
        handler = found != routes_.end() ? found->second : Handler{};
    }
    Connection connection(fd, stopping_);
    if (handler) {
        handler(connection);
    } else {
        connection.respond(404, "no such page");
    }
    close(fd);
}
