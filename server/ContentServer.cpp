/*
 * Installs two GET routes on an HTTP server: share pages rendered from query parameters, and a
 * catch-all that sends files from the root folder. A file request is resolved to a path, measured,
 * checked for a byte range and then streamed in pieces. The library tries routes in the order they
 * were added, so the share pages must come first, as the catch-all matches their paths too. Both
 * handlers capture `this`, so the object must live as long as the server may call them.
 */
#include "server/ContentServer.h"

#include <httplib.h>

#include <fstream>
#include <memory>

#include "server/ContentFiles.h"
#include "server/SharePage.h"

namespace server {

namespace {

void notFound(httplib::Response& res) {
    res.status = 404;
    res.set_content("not found\n", "text/plain; charset=utf-8");
}

}  // namespace

ContentServer::ContentServer(std::filesystem::path root, std::string contentBase)
    : _root(std::move(root)), _contentBase(std::move(contentBase)) {}

void ContentServer::install(httplib::Server& http) {
    http.Get(R"(/etc/opengraph/(stage_clear|landmark_achieved|episode_departure)\.php)",
             [this](const httplib::Request& req, httplib::Response& res) {
                 // The pattern admits just three names, so the stage_clear values set below serve
                 // as the fallback.
                 const std::string page = req.matches[1];
                 SharePage::Kind kind = SharePage::Kind::StageClear;
                 std::string number = req.get_param_value("stage");
                 if (page == "landmark_achieved") {
                     kind = SharePage::Kind::LandmarkAchieved;
                 } else if (page == "episode_departure") {
                     kind = SharePage::Kind::EpisodeDeparture;
                     number = req.get_param_value("episode");
                 }
                 res.set_header("X-Content-Type-Options", "nosniff");
                 // The browser loads nothing but images for this page, so a script or style added
                 // to it would have no effect unless this policy changes.
                 res.set_header("Content-Security-Policy", "default-src 'none'; img-src *");
                 res.set_content(SharePage::render(kind, number, req.get_param_value("locale"),
                                                   req.get_param_value("v"), _contentBase),
                                 "text/html; charset=utf-8");
             });

    http.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::optional<std::filesystem::path> file = ContentFiles::resolve(_root, req.path);
        std::error_code ec;
        // A file that vanishes after it was resolved sets `ec` here and is answered with 404.
        const std::uint64_t size = file ? std::filesystem::file_size(*file, ec) : 0;
        if (!file || ec) {
            notFound(res);
            return;
        }
        const std::string header = req.get_header_value("Range");
        // The HTTP library would slice its own ranges without clamping them to the file, so
        // ranges are answered here and the library is left with none.
        const_cast<httplib::Request&>(req).ranges.clear();
        res.set_header("Accept-Ranges", "bytes");
        const std::string type = ContentFiles::contentType(*file);
        std::uint64_t first = 0;
        std::uint64_t length = size;
        // Without a usable range the whole file is sent, and the status is left to the library.
        if (const auto range = ContentFiles::parseRange(header, size)) {
            if (!range->satisfiable) {
                res.status = 416;
                res.set_header("Content-Range", "bytes */" + std::to_string(size));
                return;
            }
            first = range->first;
            length = range->length;
            res.status = 206;
            // The last position is inclusive: first 200 and length 100 of a 1000-byte file give
            // "bytes 200-299/1000".
            res.set_header("Content-Range", "bytes " + std::to_string(first) + "-" +
                                                std::to_string(first + length - 1) + "/" +
                                                std::to_string(size));
        }
        // Only an empty file gets here with length 0, since a satisfiable range holds at least one
        // byte.
        if (length == 0) {
            res.set_content("", type);
            return;
        }
        // The provider runs after this handler has returned and is stored in a copyable
        // std::function, so the stream, which cannot be copied, is shared.
        auto in = std::make_shared<std::ifstream>(*file, std::ios::binary);
        if (!*in) {
            notFound(res);
            return;
        }
        res.set_content_provider(
            static_cast<std::size_t>(length), type,
            [in, first, length](std::size_t offset, std::size_t want, httplib::DataSink& sink) {
                if (offset >= length) {
                    return false;
                }
                char buffer[64 * 1024];
                const std::size_t chunk =
                    std::min<std::size_t>({want, sizeof buffer, length - offset});
                // `offset` counts from the start of the range, so with first 200 an offset of
                // 65536 reads from byte 65736 of the file.
                in->seekg(static_cast<std::streamoff>(first + offset));
                in->read(buffer, static_cast<std::streamsize>(chunk));
                const std::streamsize got = in->gcount();
                // A file that became shorter after it was measured yields no bytes; returning
                // false ends the transfer.
                if (got <= 0) {
                    return false;
                }
                return sink.write(buffer, static_cast<std::size_t>(got));
            });
    });
}

}  // namespace server
