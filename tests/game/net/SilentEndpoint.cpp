/*
 * Opens a listening TCP socket on the loopback address and leaves it there without accepting or
 * answering, so a client can connect and then waits for a reply that does not come.
 */
#include "game/net/SilentEndpoint.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nettest {

SilentEndpoint::SilentEndpoint() {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(addr);
    if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&addr), size) != 0 ||
        ::listen(_socket, 8) != 0 ||
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&addr), &size) != 0) {
        ADD_FAILURE() << "no silent port";
        return;
    }
    // The bind asked for port 0, so the kernel picked a free one, and getsockname read it back in
    // network byte order.
    _port = ntohs(addr.sin_port);
}

SilentEndpoint::~SilentEndpoint() {
    if (_socket >= 0) {
        ::close(_socket);
    }
}

std::string SilentEndpoint::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_port) + "/";
}

}  // namespace nettest
