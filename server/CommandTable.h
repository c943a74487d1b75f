#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "server/CommandContext.h"

namespace server {

// The commands the server answers, by name.
class CommandTable {
  public:
    using Handler = std::function<void(CommandContext&)>;
    enum class Session {
        None,      // opens a session itself ("mobile/connect", "login")
        Required,  // needs a live session; a resend of the last one is answered from record
        Direct,    // needs a live session but travels outside the client's queue
    };
    struct Entry {
        Handler handler;
        Session session = Session::Required;
    };

    void add(std::string name, Handler handler, Session session = Session::Required);
    const Entry* find(std::string_view name) const;

  private:
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace server
