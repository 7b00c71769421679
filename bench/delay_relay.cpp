// delay_relay: a TCP relay to a PostgreSQL Unix socket that holds every client-to-server write
// for a fixed time before forwarding it; answers go back at once. With it, a client reaches
// the local server as over a slower network, for machines whose kernel has no netem.
//
//   delay_relay ADDRESS PORT SOCKET_PATH DELAY_MICROSECONDS
//
// over_network.sh starts it inside a private network namespace. A bench tool: writes block,
// which a client that sends and then reads (as libpq does) never waits on.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <list>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Held {
    Clock::time_point due;
    std::string bytes;
};

struct Link {
    int client = -1;
    int server = -1;
    std::deque<Held> toServer;
};

bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

int connectServer(const char *path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int listenOn(const char *host, int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    if (::inet_pton(AF_INET, host, &address.sin_addr) != 1 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(fd, 16) != 0) {
        std::perror("delay_relay: listen");
        std::exit(1);
    }
    return fd;
}

void closeLink(Link &link)
{
    ::close(link.client);
    ::close(link.server);
    link.client = link.server = -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: delay_relay ADDRESS PORT SOCKET_PATH DELAY_MICROSECONDS\n");
        return 2;
    }
    const int listener = listenOn(argv[1], std::atoi(argv[2]));
    const char *socketPath = argv[3];
    const auto delay = std::chrono::microseconds(std::atol(argv[4]));
    std::list<Link> links;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        // Sleep until a socket is readable or the next held write falls due.
        std::vector<pollfd> watched{{listener, POLLIN, 0}};
        auto next = Clock::time_point::max();
        for (const Link &link : links) {
            watched.push_back({link.client, POLLIN, 0});
            watched.push_back({link.server, POLLIN, 0});
            if (!link.toServer.empty())
                next = std::min(next, link.toServer.front().due);
        }
        // To the microsecond: poll's milliseconds would hold a write up to a whole millisecond more.
        timespec timeout{};
        if (next != Clock::time_point::max()) {
            const auto wait = std::max<long long>(
                0, std::chrono::duration_cast<std::chrono::nanoseconds>(next - Clock::now()).count());
            timeout = {time_t(wait / 1000000000), long(wait % 1000000000)};
        }
        ::ppoll(watched.data(), watched.size(), next == Clock::time_point::max() ? nullptr : &timeout, nullptr);
        const size_t polled = links.size(); // a link accepted now is watched from the next round
        if (watched[0].revents & POLLIN) {
            const int client = ::accept(listener, nullptr, nullptr);
            const int server = client >= 0 ? connectServer(socketPath) : -1;
            if (server < 0) {
                ::close(client);
            } else {
                const int on = 1;
                ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                links.push_back({client, server, {}});
            }
        }
        size_t at = 1;
        for (auto it = links.begin(); at < 1 + 2 * polled; ++it, at += 2) {
            Link &link = *it;
            const short fromClient = watched[at].revents, fromServer = watched[at + 1].revents;
            if (fromClient & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::recv(link.client, buffer.data(), buffer.size(), 0);
                if (n <= 0) {
                    closeLink(link);
                    continue;
                }
                link.toServer.push_back({Clock::now() + delay, std::string(buffer.data(), size_t(n))});
            }
            if (fromServer & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::recv(link.server, buffer.data(), buffer.size(), 0);
                if (n <= 0 || !writeAll(link.client, buffer.data(), size_t(n))) {
                    closeLink(link);
                    continue;
                }
            }
        }
        const auto now = Clock::now();
        for (Link &link : links)
            while (link.client >= 0 && !link.toServer.empty() && link.toServer.front().due <= now) {
                const Held &held = link.toServer.front();
                if (!writeAll(link.server, held.bytes.data(), held.bytes.size()))
                    closeLink(link);
                else
                    link.toServer.pop_front();
            }
        links.remove_if([](const Link &link) { return link.client < 0; });
    }
}
