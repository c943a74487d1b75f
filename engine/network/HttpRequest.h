#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

// One HTTP exchange to hand to HttpClient::send. Main thread only. The client keeps the
// request alive until its answer is delivered; an owner that goes away first must detach
// its handler (setResponseCallback(nullptr)) or cancel the request.
class HttpRequest : public Ref {
  public:
    enum class Type { GET, POST };
    using ResponseCallback = std::function<void(HttpClient*, HttpResponse*)>;

    static RefPtr<HttpRequest> create();
    bool init() { return true; }

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }

    void setUrl(std::string url) { _url = std::move(url); }
    const std::string& getUrl() const { return _url; }

    // The body of a POST (sent as it stands).
    void setRequestData(const char* data, std::size_t size) {
        _data = data ? std::string(data, size) : std::string();
    }
    void setRequestData(std::string data) { _data = std::move(data); }
    const std::string& getRequestData() const { return _data; }

    void setTag(std::string tag) { _tag = std::move(tag); }
    const std::string& getTag() const { return _tag; }

    // Extra request header lines, "Name: value". None are added otherwise.
    void setHeaders(std::vector<std::string> headers) { _headers = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return _headers; }

    // Time-outs for this request in seconds; 0 takes the client's setting at send time.
    void setConnectTimeout(int seconds) { _connectTimeout = seconds; }
    int getConnectTimeout() const { return _connectTimeout; }
    void setReadTimeout(int seconds) { _readTimeout = seconds; }
    int getReadTimeout() const { return _readTimeout; }

    // Runs once on the main thread with the answer; an empty function detaches the handler
    // while the transfer goes on.
    void setResponseCallback(ResponseCallback callback) { _callback = std::move(callback); }
    const ResponseCallback& getResponseCallback() const { return _callback; }

  private:
    Type _type = Type::GET;
    std::string _url;
    std::string _data;
    std::string _tag;
    std::vector<std::string> _headers;
    int _connectTimeout = 0;
    int _readTimeout = 0;
    ResponseCallback _callback;
};

}  // namespace engine
