/*
 * Binds a loopback TCP socket to a port the kernel picks and listens on it without ever calling
 * accept().
 */
#include "engine/network/SilentListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

SilentListener::SilentListener() {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // sin_port is still 0 here, which asks bind() for a free port; getsockname() then reads back
    // the chosen one. If a step fails, _port stays 0.
    if (_fd >= 0 && ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::listen(_fd, 8) == 0 &&
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
        _port = ntohs(addr.sin_port);
    }
}

SilentListener::~SilentListener() {
    if (_fd >= 0) {
        ::close(_fd);
    }
}
