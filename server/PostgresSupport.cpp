// Teaches Database the "postgresql://" addresses when the program starts. The build makes
// every program linking the PostgreSQL support keep this file (the anchor below).
#include <memory>
#include <string>

#include "server/Database.h"
#include "server/PostgresConnection.h"

extern "C" {
int gg_server_postgres_anchor = 0;
}

namespace server {
namespace {

std::unique_ptr<Connection> openPostgres(const std::string& address) {
    return std::make_unique<PostgresConnection>(address);
}

struct Installer {
    Installer() { Database::setPostgresOpener(&openPostgres); }
};

const Installer s_installer;

}  // namespace
}  // namespace server
