#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/network/HttpRequest.h"

namespace engine {

// The answer to one HttpRequest, built on the main thread when the transfer ends.
class HttpResponse : public Ref {
  public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static RefPtr<HttpResponse> create(HttpRequest* request);
    bool init(HttpRequest* request);

    HttpRequest* getHttpRequest() const { return _request.get(); }

    // True when the transfer completed and the status is 2xx.
    bool isSucceed() const { return _succeed; }
    // The HTTP status; 0 when no answer arrived.
    long getResponseCode() const { return _code; }
    const std::vector<char>& getResponseData() const { return _data; }
    std::string getResponseDataString() const { return {_data.begin(), _data.end()}; }
    // The final answer's headers in arrival order.
    const Headers& getResponseHeaders() const { return _headers; }
    // Case-insensitive; empty when absent.
    std::string getResponseHeader(std::string_view name) const;
    // Why the transfer failed; empty on success.
    const std::string& getErrorBuffer() const { return _error; }

    void setSucceed(bool succeed) { _succeed = succeed; }
    void setResponseCode(long code) { _code = code; }
    void setResponseData(std::vector<char> data) { _data = std::move(data); }
    void setResponseHeaders(Headers headers) { _headers = std::move(headers); }
    void setErrorBuffer(std::string error) { _error = std::move(error); }

  private:
    RefPtr<HttpRequest> _request;
    bool _succeed = false;
    long _code = 0;
    std::vector<char> _data;
    Headers _headers;
    std::string _error;
};

}  // namespace engine
