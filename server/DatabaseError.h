#pragma once

#include <stdexcept>
#include <string>

namespace server {

// Any failure of the database layer; a command that meets one is rolled back as a whole.
// `conflict` marks a clash with another connection's work (a lock, a serialization failure,
// a key another transaction took first): the same transaction run again may well succeed.
class DatabaseError : public std::runtime_error {
  public:
    explicit DatabaseError(const std::string& message, bool conflict = false)
        : std::runtime_error(message), _conflict(conflict) {}
    bool conflict() const { return _conflict; }

  private:
    bool _conflict;
};

}  // namespace server
