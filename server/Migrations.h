#pragma once

#include "server/Database.h"

namespace server {

// The schema, as a list of steps. Step n takes a database from version n - 1 to n; the steps
// due run in one transaction that records the version reached, so a database is always at a
// whole version.
class Migrations {
  public:
    static int latestVersion();
    // Brings the database up to `target` (the latest by default). Throws DatabaseError for a
    // file written by a newer server, whose schema this one does not know.
    static void migrate(Database& db, int target = -1);
};

}  // namespace server
