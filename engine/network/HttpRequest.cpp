/*
 * Builds a request by passing init to the createWith helper.
 */
#include "engine/network/HttpRequest.h"

namespace engine {

RefPtr<HttpRequest> HttpRequest::create() {
    return createWith(&HttpRequest::init);
}

}  // namespace engine
