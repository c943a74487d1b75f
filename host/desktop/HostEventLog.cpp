/*
 * Turns one host call into a single JSON line and appends it to the log file. The line is built
 * whole in memory, and the file is opened, written and closed within the same call, so no
 * descriptor is held between calls.
 */
#include "HostEventLog.h"

#include <fcntl.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

bool HostEventLog::append(const std::string& kind, const std::string& method,
                          const std::vector<HostValue>& args) const {
    using namespace std::chrono;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("time");
    w.Int64(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    w.Key("kind");
    w.String(kind.c_str(), static_cast<rapidjson::SizeType>(kind.size()));
    w.Key("method");
    w.String(method.c_str(), static_cast<rapidjson::SizeType>(method.size()));
    w.Key("args");
    w.StartArray();
    for (const HostValue& v : args) {
        // The JSON type follows the type the value holds, and anything but a string, int or bool
        // becomes null, so arguments keep their positions: "a", 3, true gives ["a",3,true].
        if (const auto* s = std::get_if<std::string>(&v)) {
            w.String(s->c_str(), static_cast<rapidjson::SizeType>(s->size()));
        } else if (const auto* i = std::get_if<int>(&v)) {
            w.Int(*i);
        } else if (const auto* b = std::get_if<bool>(&v)) {
            w.Bool(*b);
        } else {
            w.Null();
        }
    }
    w.EndArray();
    w.EndObject();
    std::string line(buffer.GetString(), buffer.GetSize());
    line += '\n';
    // One write of a whole line to an O_APPEND file keeps lines whole.
    int fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    ssize_t n;
    do {
        // A signal before any byte is written gives EINTR, and the write is tried again.
        n = ::write(fd, line.data(), line.size());
    } while (n < 0 && errno == EINTR);
    ::close(fd);
    // A short write counts as a failure too.
    return n == static_cast<ssize_t>(line.size());
}
