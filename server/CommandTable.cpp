/*
 * Keeps handlers by command name; adding a name again replaces its entry, and finding an unknown
 * name gives null.
 */
#include "server/CommandTable.h"

namespace server {

void CommandTable::add(std::string name, Handler handler, Session session) {
    _entries[std::move(name)] = Entry{std::move(handler), session};
}

const CommandTable::Entry* CommandTable::find(std::string_view name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? nullptr : &it->second;
}

}  // namespace server
