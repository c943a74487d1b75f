#pragma once

#include <stdexcept>

namespace server {

// Any failure of the database layer; a command that meets one is rolled back as a whole.
class DatabaseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace server
