#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/HostValue.h"

// One static method of the host application, ready to call.
class HostMethod {
  public:
    virtual ~HostMethod() = default;
    // Calls the method; the arguments must match its signature.
    virtual HostValue call(const std::vector<HostValue>& args) = 0;
};

// How the game reaches its host application: static methods looked up by class name, method
// name and type descriptor.
class HostChannel {
  public:
    virtual ~HostChannel() = default;
    // Null when the host has no such class or method.
    virtual std::unique_ptr<HostMethod> findStaticMethod(const std::string& className,
                                                         const std::string& name,
                                                         const std::string& signature) = 0;
};
