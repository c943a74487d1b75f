/*
 * Builds the answer object around its request, which it keeps in a RefPtr, and looks headers up by
 * name; with repeated names the first one is returned.
 */
#include "engine/network/HttpResponse.h"

#include "engine/network/HeaderCollector.h"

namespace engine {

RefPtr<HttpResponse> HttpResponse::create(HttpRequest* request) {
    return createWith(&HttpResponse::init, request);
}

bool HttpResponse::init(HttpRequest* request) {
    _request = request;
    return true;
}

std::string HttpResponse::getResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : _headers) {
        if (HeaderCollector::equalsIgnoreCase(key, name)) {
            return value;
        }
    }
    return {};
}

}  // namespace engine
