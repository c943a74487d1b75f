#pragma once

#include <string>
#include <utility>
#include <vector>

// When the program reached its start-up and quit milestones, for the start-up benchmark:
// "name microseconds" lines on the monotonic clock, which a parent process reads on the
// same clock. Each name is kept the first time only. Main thread only.
class StartupLog {
  public:
    explicit StartupLog(std::string path) : _path(std::move(path)) {}

    bool isEnabled() const { return !_path.empty(); }
    void mark(const std::string& name);
    bool has(const std::string& name) const;
    // Writes the file; true when there is nothing to write.
    bool write() const;

  private:
    std::string _path;
    std::vector<std::pair<std::string, long long>> _marks;
};
