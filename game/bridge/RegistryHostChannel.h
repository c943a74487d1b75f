#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "bridge/HostChannel.h"
#include "bridge/HostSignature.h"

// An in-process host: the methods are C++ functions registered by the desktop program under
// the same class, names and descriptors the phone host uses.
class RegistryHostChannel : public HostChannel {
  public:
    using Handler = std::function<HostValue(const std::vector<HostValue>&)>;

    // Registers (or replaces) a method. False when the descriptor is not one the bridge
    // can pass.
    bool add(const std::string& className, const std::string& name, const std::string& signature,
             Handler handler);
    void remove(const std::string& className, const std::string& name,
                const std::string& signature);

    std::unique_ptr<HostMethod> findStaticMethod(const std::string& className,
                                                 const std::string& name,
                                                 const std::string& signature) override;

  private:
    struct Entry {
        HostSignature signature;
        Handler handler;
    };
    using Key = std::tuple<std::string, std::string, std::string>;

    std::map<Key, Entry> _methods;
};
