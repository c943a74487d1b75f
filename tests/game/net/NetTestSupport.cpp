/*
 * Holds the shared parts of the network tests: a fake host, two loopback servers, a certificate
 * writer and the fixture that ties them to the game. A request is enciphered through TestHost,
 * posted to ScriptedEndpoint, opened there with the same key, recorded, and answered from the
 * replies the test has queued. The endpoint answers on server threads while the test runs frames
 * on its own, so the reply queues and the record are guarded by one mutex and the open-post
 * counters are atomic. SilentEndpoint covers the case where no answer ever comes.
 */
#include "game/net/NetTestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "app/AppSettings.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "bridge/EncryptUtil.h"
#include "bridge/HostBridge.h"
#include "bridge/RegistryHostChannel.h"
#include "data/ProfileFlags.h"
#include "data/UserInfo.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/render/Graphics.h"
#include "net/NetworkHandler.h"
#include "net/NetworkRequest.h"
#include "net/SessionPopups.h"
#include "protocol/Cipher.h"
#include "protocol/WireEnvelope.h"
#include "stage/StageMain.h"

namespace nettest {

namespace {

// An index past the end or a value that isn't a string gives an empty string, so the cipher
// handlers never throw over their arguments.
std::string textArg(const std::vector<HostValue>& args, std::size_t i) {
    const auto* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return s ? *s : std::string();
}

// Turns an argument into the text kept in `calls`: the int 7 becomes "7", the bool true becomes
// "true". Other kinds, including an empty value, become an empty string.
std::string argText(const HostValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) {
        return *s;
    }
    if (const auto* n = std::get_if<int>(&v)) {
        return std::to_string(*n);
    }
    if (const auto* b = std::get_if<bool>(&v)) {
        return *b ? "true" : "false";
    }
    return {};
}

}  // namespace

// --- TestHost ------------------------------------------------------------------------------

TestHost::TestHost() : _channel(std::make_shared<RegistryHostChannel>()) {
    // These are JNI method descriptors: parameter types in parentheses, then the return type.
    // `text` takes nothing and returns a string; `cipher` takes two strings and returns one.
    const char* text = "()Ljava/lang/String;";
    const char* cipher = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
    add("encode", cipher, [this](const auto& a) {
        ++encodes;
        return HostValue{protocol::Cipher::encode(textArg(a, 0), textArg(a, 1))};
    });
    add("decode", cipher, [](const auto& a) {
        return HostValue{protocol::Cipher::decode(textArg(a, 0), textArg(a, 1))};
    });
    // The handlers capture this and read the fields when called, so a test can change store,
    // deviceId, signedIn or playerId at any time and the next call sees it.
    add("getStore", text, [this](const auto&) { return HostValue{store}; });
    add("getUniqueIdentifier", text, [this](const auto&) { return HostValue{deviceId}; });
    add("getAppVersion", text, [](const auto&) { return HostValue{std::string(kAppVersion)}; });
    add("getLanguage", text, [](const auto&) { return HostValue{std::string("de")}; });
    add("getCountry", text, [](const auto&) { return HostValue{std::string("AT")}; });
    add("getUserAgent", text,
        [](const auto&) { return HostValue{std::string("GlimmerGallery/1.4.2 (test)")}; });
    add("isSignedIn", "()Z", [this](const auto&) { return HostValue{signedIn}; });
    add("getPlayerID", text, [this](const auto&) { return HostValue{playerId}; });
    // With the arguments "stage" and 3 the entry reads "setCrashlyics:stage,3". Unlike textArg,
    // at() throws when an argument is absent, so a call with too few doesn't pass quietly.
    add("setCrashlyics", "(Ljava/lang/String;I)V", [this](const auto& a) {
        calls.push_back("setCrashlyics:" + argText(a.at(0)) + "," + argText(a.at(1)));
        return HostValue{};
    });
    add("fbEventStage", "(I)V", [this](const auto& a) {
        calls.push_back("fbEventStage:" + argText(a.at(0)));
        return HostValue{};
    });
    add("fbEventPlayCount", "()V", [this](const auto&) {
        calls.push_back("fbEventPlayCount:");
        return HostValue{};
    });
    // Installed last, when the handlers above are registered.
    setHostChannel(_channel);
}

TestHost::~TestHost() {
    // The handlers hold a raw pointer to this object, so the channel is taken out of use before
    // the object's members go.
    setHostChannel(nullptr);
}

void TestHost::add(const char* name, const char* signature,
                   std::function<HostValue(const std::vector<HostValue>&)> fn) {
    // A refused descriptor is reported as a test failure without stopping the constructor, so the
    // remaining handlers still get registered.
    if (!_channel->add(HOST_CLASS, name, signature, std::move(fn))) {
        ADD_FAILURE() << "the bridge refuses the descriptor of " << name;
    }
}

// --- ScriptedEndpoint ------------------------------------------------------------------------

ScriptedEndpoint::ScriptedEndpoint() {
    _server.set_tcp_nodelay(true);
    _server.Post("/api/interface.php",
                 [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
    // The system picks a free port, so endpoints can exist side by side. Binding happens here and
    // not on the thread, so the port is known before anyone asks for baseUrl().
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // Returns only once the server runs, so a test can post at once and the destructor's stop()
    // has a running server to end.
    while (!_server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

ScriptedEndpoint::~ScriptedEndpoint() {
    // stop() makes listen_after_bind() return, which lets the join finish. Joining is needed
    // because destroying a joinable std::thread terminates the process.
    _server.stop();
    if (_thread.joinable()) {
        _thread.join();
    }
}

std::string ScriptedEndpoint::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_port) + "/";
}

void ScriptedEndpoint::push(Reply reply) {
    std::lock_guard<std::mutex> lock(_mutex);
    _general.push_back(std::move(reply));
}

void ScriptedEndpoint::pushFor(const std::string& command, Reply reply) {
    std::lock_guard<std::mutex> lock(_mutex);
    _byCommand[command].push_back(std::move(reply));
}

void ScriptedEndpoint::setFallback(Reply reply) {
    std::lock_guard<std::mutex> lock(_mutex);
    _fallback = std::move(reply);
}

// Returns a copy made under the lock, so the caller can walk it while server threads go on
// recording.
std::vector<ScriptedEndpoint::Received> ScriptedEndpoint::received() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _received;
}

std::vector<std::string> ScriptedEndpoint::commands() const {
    std::vector<std::string> out;
    // Takes no lock here, as received() does so itself and std::mutex can't be locked twice by one
    // thread.
    for (const Received& r : received()) {
        out.push_back(r.command());
    }
    return out;
}

std::size_t ScriptedEndpoint::count() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _received.size();
}

// The caller must hold _mutex. Queued replies are used up, the fallback is not: with 500 and 400
// queued for a command and no general replies, its third and later posts get the fallback. A
// command whose own queue has run dry goes on to the general one.
ScriptedEndpoint::Reply ScriptedEndpoint::next(const std::string& command) {
    auto it = _byCommand.find(command);
    if (it != _byCommand.end() && !it->second.empty()) {
        Reply r = std::move(it->second.front());
        it->second.pop_front();
        return r;
    }
    if (!_general.empty()) {
        Reply r = std::move(_general.front());
        _general.pop_front();
        return r;
    }
    return _fallback;
}

void ScriptedEndpoint::answer(const httplib::Request& req, httplib::Response& res) {
    const int open = ++_open;
    int seen = _maxConcurrent.load();
    // Raises the maximum without a lock. A failed exchange reloads `seen` with the current value,
    // so the loop ends when this thread has stored its count or another has stored one at least as
    // high.
    while (open > seen && !_maxConcurrent.compare_exchange_weak(seen, open)) {
    }
    Received got;
    got.body = req.body;
    // A body that can't be opened or parsed is still recorded, with empty json or params, so
    // count() includes it and the test can look at the raw body.
    got.json = protocol::WireEnvelope::openRequestBody(kCipherKey, req.body).value_or("");
    got.params = protocol::WireParams::parse(got.json).value_or(protocol::WireParams{});
    Reply reply;
    {
        // Recording and choosing the reply form one step, so replies are handed out in the order
        // posts are recorded. The post is recorded before any delay, so count() rises while the
        // answer is still pending.
        std::lock_guard<std::mutex> lock(_mutex);
        _received.push_back(got);
        reply = next(got.command());
    }
    // Sleeps outside the lock; otherwise the test thread would block in count() or received() for
    // the whole delay.
    if (reply.delayMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    }
    // Counted down before the answer goes out. A client that sends its next post on getting this
    // answer is therefore not taken for a concurrent one.
    --_open;
    res.status = reply.httpStatus;
    if (reply.drop) {
        // The headers promise 64 bytes, but the provider fails at its first call, so the client
        // sees a body cut short and not a valid empty answer.
        res.set_content_provider(
            64, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    const std::string body =
        reply.raw ? reply.json : protocol::WireEnvelope::answerBody(kCipherKey, reply.json);
    res.set_content(body, "text/plain");
}

// --- certificates ------------------------------------------------------------------------------

void writeLoopbackCertificate(const std::filesystem::path& certFile,
                              const std::filesystem::path& keyFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // Points into the certificate, so the entry added below changes it in place and `name` must
    // not be freed.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as both issuer and subject, since it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // Clients that connect by IP address match it against the alternative name. CA:TRUE lets the
    // same file serve as the root a client verifies against.
    for (const auto& [nid, value] :
         {std::pair<int, const char*>{NID_subject_alt_name, "IP:127.0.0.1"},
          {NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(cert, ext, -1);
        // X509_add_ext stores a copy, so the extension made here is still ours to free.
        X509_EXTENSION_free(ext);
    }
    X509_sign(cert, key, EVP_sha256());
    if (FILE* out = std::fopen(certFile.c_str(), "w")) {
        PEM_write_X509(out, cert);
        std::fclose(out);
    }
    if (FILE* out = std::fopen(keyFile.c_str(), "w")) {
        // No cipher and no passphrase: the key is written unencrypted, so it can be loaded without
        // a prompt.
        PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(out);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
}

// --- SilentEndpoint --------------------------------------------------------------------------

SilentEndpoint::SilentEndpoint() {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(addr);
    // The port in addr is zero, so bind takes any free one and getsockname writes the chosen one
    // back. Nothing calls accept: the kernel completes connections into the backlog, so a client
    // connects and then waits for an answer in vain.
    if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&addr), size) != 0 ||
        ::listen(_socket, 8) != 0 ||
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&addr), &size) != 0) {
        ADD_FAILURE() << "no silent port";
        return;
    }
    // sin_port is in network byte order; without the swap port 8080 would read as 36895 on a
    // little-endian machine.
    _port = ntohs(addr.sin_port);
}

SilentEndpoint::~SilentEndpoint() {
    if (_socket >= 0) {
        ::close(_socket);
    }
}

std::string SilentEndpoint::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_port) + "/";
}

// --- NetTest ---------------------------------------------------------------------------------

void NetTest::SetUp() {
    // Another suite may have left a queue behind in this process.
    NetworkHandler::destroyInstance();
    dir = std::filesystem::path(::testing::TempDir()) /
          ("net_" + std::to_string(static_cast<long>(::getpid())));
    // Clears what an earlier test of this process, or an old process with the same id, left there.
    // This overload throws, so a folder that can't be cleared shows up as a failure.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "res");
    std::filesystem::create_directories(dir / "writable");
    engine::UserDefault::destroyInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({(dir / "res").string() + "/"});
    files->setWritablePath((dir / "writable").string() + "/");

    engine::Director* d = engine::Director::getInstance();
    d->getOpenGLView()->setFrameSize({960.f, 640.f});
    d->getOpenGLView()->setDesignResolutionSize(960.f, 640.f, engine::ResolutionPolicy::SHOW_ALL);
    scene = engine::Scene::create();
    GameManager::getInstance()->changeScene(scene, SCENE_LOGIN);

    host = std::make_unique<TestHost>();
    EncryptUtil::setKey(kCipherKey);
    GameConfig::m_Version = kAppVersion;
    GameConfig::m_ResourceVersion.clear();
    StageMain::m_GameMode = StageMain::GAME_MODE_IDLE;
    ProfileFlags::m_AdminGiftList.clear();
}

void NetTest::TearDown() {
    NetworkHandler::destroyInstance();
    engine::HttpClient::destroyInstance();
    SessionPopups::clear();
    GameManager::destroyInstance();
    UserInfo::destroyInstance();
    // The fixture's own reference is dropped before the director is reset, so it doesn't keep the
    // scene alive past it.
    scene = nullptr;
    engine::Director::reset();
    engine::Graphics::reset();
    host.reset();
    EncryptUtil::setKey("");
    AppSettings::getInstance()->serverUrl.clear();
    AppSettings::getInstance()->caFile.clear();
    NetworkRequest::setTimeout(NetworkRequest::DEFAULT_TIMEOUT);
    StageMain::m_GameMode = StageMain::GAME_MODE_IDLE;
    ProfileFlags::m_AdminGiftList.clear();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void NetTest::useServer(const std::string& baseUrl) {
    NetworkHandler::destroyInstance();
    // Set before getInstance() makes the new handler, so that handler starts with this address
    // already in place.
    AppSettings::getInstance()->serverUrl = baseUrl;
    NetworkHandler::getInstance();
}

bool NetTest::runUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(seconds));
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        engine::Director::getInstance()->mainLoop(0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void NetTest::frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine::Director::getInstance()->mainLoop(0.1f);
    }
}

void NetTest::writeResource(const std::string& path, const std::string& text) {
    const std::filesystem::path full = dir / "res" / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full) << text;
}

void NetTest::recordPopups() {
    // The lambda holds a pointer to this fixture and must not run after the test object is
    // destroyed.
    SessionPopups::m_SystemPopup = [this](int kind) {
        systemPopups.push_back(kind);
        return engine::Node::create();
    };
}

}  // namespace nettest
