#pragma once

#include <filesystem>
#include <string>

namespace httplib {
class Server;
}

namespace server {

// The content side of the server: files of the content folder (city packs and their version
// files, share pictures, profile photos) with byte ranges for resumed downloads, and the
// share pages.
class ContentServer {
  public:
    ContentServer(std::filesystem::path root, std::string contentBase);

    void install(httplib::Server& http);

  private:
    std::filesystem::path _root;
    std::string _contentBase;
};

}  // namespace server
