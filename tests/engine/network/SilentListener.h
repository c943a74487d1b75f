#pragma once

// A TCP socket on 127.0.0.1 that listens and never answers: connections complete in the
// kernel, then nothing is ever sent, so a TLS handshake stalls.
class SilentListener {
  public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return _port; }

  private:
    int _fd = -1;
    int _port = 0;
};
