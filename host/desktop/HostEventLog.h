#pragma once

#include <string>
#include <vector>

#include "bridge/HostValue.h"

// Appends what a phone host would hand to its analytics and sharing services as JSON lines:
// {"time": ms since the epoch, "kind": ..., "method": ..., "args": [...]}.
class HostEventLog {
  public:
    static constexpr char FILE_NAME[] = "host-events.jsonl";

    explicit HostEventLog(std::string path) : _path(std::move(path)) {}

    // False when the line cannot be written.
    bool append(const std::string& kind, const std::string& method,
                const std::vector<HostValue>& args) const;
    const std::string& getPath() const { return _path; }

  private:
    std::string _path;
};
