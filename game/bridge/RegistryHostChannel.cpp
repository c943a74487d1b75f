/*
 * Keeps an in-process table of host methods and hands out callable wrappers for them. add parses a
 * descriptor once and stores the result with its handler; findStaticMethod copies both into a new
 * RegistryMethod, which checks the arguments before the handler runs and the answer after it. The
 * key is the exact triple of class, method name and descriptor text, so overloads are separate
 * entries.
 */
#include "bridge/RegistryHostChannel.h"

namespace {

class RegistryMethod : public HostMethod {
  public:
    RegistryMethod(HostSignature signature, RegistryHostChannel::Handler handler)
        : _signature(std::move(signature)), _handler(std::move(handler)) {}

    // A call that does not fit the descriptor, or an answer that does not, gives the
    // neutral result rather than reaching or trusting the handler.
    HostValue call(const std::vector<HostValue>& args) override {
        if (!_signature.accepts(args)) {
            return {};
        }
        HostValue result = _handler(args);
        if (!_signature.isResult(result)) {
            return {};
        }
        return result;
    }

  private:
    HostSignature _signature;
    RegistryHostChannel::Handler _handler;
};

}  // namespace

bool RegistryHostChannel::add(const std::string& className, const std::string& name,
                              const std::string& signature, Handler handler) {
    auto parsed = HostSignature::parse(signature);
    // An empty std::function is refused here, because calling one later would throw.
    if (!parsed || !handler) {
        return false;
    }
    _methods[Key{className, name, signature}] = Entry{*parsed, std::move(handler)};
    return true;
}

void RegistryHostChannel::remove(const std::string& className, const std::string& name,
                                 const std::string& signature) {
    _methods.erase(Key{className, name, signature});
}

std::unique_ptr<HostMethod> RegistryHostChannel::findStaticMethod(const std::string& className,
                                                                  const std::string& name,
                                                                  const std::string& signature) {
    auto it = _methods.find(Key{className, name, signature});
    if (it == _methods.end()) {
        return nullptr;
    }
    // The wrapper owns copies, so a method already found keeps its handler after remove or a
    // replacing add.
    return std::make_unique<RegistryMethod>(it->second.signature, it->second.handler);
}
