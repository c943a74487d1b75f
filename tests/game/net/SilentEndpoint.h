#pragma once

#include <string>

namespace nettest {

// A loopback port that takes connections and never says a word.
class SilentEndpoint {
  public:
    SilentEndpoint();
    ~SilentEndpoint();
    SilentEndpoint(const SilentEndpoint&) = delete;
    SilentEndpoint& operator=(const SilentEndpoint&) = delete;
    std::string baseUrl() const;

  private:
    int _socket = -1;
    int _port = 0;
};

}  // namespace nettest
