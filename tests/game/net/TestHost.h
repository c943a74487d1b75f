#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridge/HostValue.h"

class RegistryHostChannel;

namespace nettest {

inline constexpr char kCipherKey[] = "QLMVRBNZ";
inline constexpr char kAppVersion[] = "1.4.2";

// The host the game talks to in these tests: the protocol's own cipher, a fixed device, and
// a record of the analytics and crash-report calls.
class TestHost {
  public:
    TestHost();
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    std::string store;
    std::string deviceId = "device-net-1";
    bool signedIn = false;
    std::string playerId;
    bool online = true;
    // Signed in to the social network (login type 1).
    bool facebookLoggedIn = false;
    // "name:arg,arg" per call, in order.
    std::vector<std::string> calls;
    // Texts enciphered: one per request sent.
    int encodes = 0;

    // Registers one more host method.
    void add(const char* name, const char* signature,
             std::function<HostValue(const std::vector<HostValue>&)> fn);

  private:
    std::shared_ptr<RegistryHostChannel> _channel;
};

}  // namespace nettest
