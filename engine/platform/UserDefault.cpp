/*
 * Keeps typed settings in an in-memory map that is filled from one JSON file at construction and
 * written back whole. Setters go through put(), which raises _dirty only on a real change, and
 * flush() does nothing until that flag is set. Loading fills the map directly, so a freshly loaded
 * store is not dirty. A file that fails to load is renamed out of the way before any flush can
 * replace it. Changes reach the disk only through flush(), which the destructor also calls.
 */
#include "engine/platform/UserDefault.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/platform/FileUtils.h"

namespace engine {

namespace fs = std::filesystem;

UserDefault* UserDefault::s_instance = nullptr;

namespace {

// A store is a few kilobytes; anything far larger is not ours.
constexpr std::uintmax_t kMaxFileSize = 16u * 1024u * 1024u;

// Iterative, so no nesting depth can exhaust the stack; NaN and infinities round-trip.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag;

}  // namespace

UserDefault* UserDefault::getInstance() {
    // The folder is taken once, here: a writable path set later has no effect until
    // destroyInstance() is called and the store is loaded again.
    if (!s_instance) {
        s_instance = new UserDefault(FileUtils::getInstance()->getWritablePath());
    }
    return s_instance;
}

void UserDefault::destroyInstance() {
    // The destructor flushes but drops the result, so call flush() first where a failed write must
    // be noticed.
    delete s_instance;
    s_instance = nullptr;
}

// The file path is plain concatenation, so the folder must end with '/'. It reads _folder, not the
// moved-from parameter, and so relies on _folder being declared before _filePath.
UserDefault::UserDefault(std::string folder)
    : _folder(std::move(folder)), _filePath(_folder + FILE_NAME) {
    load();
}

UserDefault::~UserDefault() {
    flush();
}

// --- reading ----------------------------------------------------------------------------------

void UserDefault::load() {
    std::error_code ec;
    // Temporary files are what a write cut short leaves; the file itself is still whole.
    for (const std::string& name : FileUtils::getInstance()->listFiles(_folder)) {
        if (FileUtils::isTemporaryFileOf(name, FILE_NAME)) {
            fs::remove(_folder + name, ec);
        }
    }
    // Looks at the link itself, so a dangling link counts as present and is moved aside below; a
    // missing file just means an empty store.
    const fs::file_status st = fs::symlink_status(_filePath, ec);
    if (!fs::exists(st)) {
        return;
    }
    std::string text;
    // Follows links, so a link to a regular file is read, while a folder or device under this name
    // is not.
    bool readable = fs::is_regular_file(fs::status(_filePath, ec));
    if (readable) {
        const std::uintmax_t size = fs::file_size(_filePath, ec);
        readable = !ec && size <= kMaxFileSize;
    }
    if (readable) {
        std::ifstream in(_filePath, std::ios::binary);
        readable = in.is_open();
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // An empty file is a parse error too, so it ends up moved aside like a damaged one.
    if (!readable || !parse(text)) {
        _values.clear();
        moveAside();
    }
}

bool UserDefault::parse(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse<kParseFlags>(text.data(), text.size());
    // Checked before anything is stored, so rejected text adds no values.
    if (doc.HasParseError() || !doc.IsObject()) {
        return false;
    }
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        const rapidjson::Value& v = it->value;
        std::string key(it->name.GetString(), it->name.GetStringLength());
        if (v.IsBool()) {
            _values[key] = v.GetBool();
        } else if (v.IsInt()) {
            // Tested before the general number case, which would also match: 3 loads as int, while
            // 3.0 and 3000000000 load as double.
            _values[key] = v.GetInt();
        } else if (v.IsNumber()) {
            _values[key] = v.GetDouble();
        } else if (v.IsString()) {
            // The explicit length keeps strings with embedded null characters whole.
            _values[key] = std::string(v.GetString(), v.GetStringLength());
        }
        // Anything else is no value we write; skip it and keep the rest.
    }
    return true;
}

void UserDefault::moveAside() {
    std::error_code ec;
    const std::string aside = _filePath + ".corrupt";
    // Clears the previous copy first, since a rename cannot replace a folder that has content;
    // only the latest rejected file is kept.
    fs::remove_all(aside, ec);
    fs::rename(_filePath, aside, ec);
    if (ec) {
        // Could not keep it; at least let the next flush write a good file in its place.
        fs::remove_all(_filePath, ec);
    }
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) {
        return defaultValue;
    }
    // No conversion from numbers: a stored 1 read as bool gives the default.
    const bool* b = std::get_if<bool>(&it->second);
    return b ? *b : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) {
        return defaultValue;
    }
    if (const int* i = std::get_if<int>(&it->second)) {
        return *i;
    }
    if (const double* d = std::get_if<double>(&it->second)) {
        // Truncated toward zero; out of range (or NaN) has no int value.
        if (*d > -2147483649.0 && *d < 2147483648.0) {
            // The cast is defined only within these limits: 2147483647.9 gives 2147483647, but
            // 2147483648.0 falls through to the default.
            return static_cast<int>(*d);
        }
    }
    return defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) {
        return defaultValue;
    }
    if (const double* d = std::get_if<double>(&it->second)) {
        return *d;
    }
    if (const int* i = std::get_if<int>(&it->second)) {
        return *i;
    }
    return defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key,
                                         const std::string& defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) {
        return defaultValue;
    }
    const std::string* s = std::get_if<std::string>(&it->second);
    return s ? *s : defaultValue;
}

// --- writing ----------------------------------------------------------------------------------

void UserDefault::put(const std::string& key, Value value) {
    auto it = _values.find(key);
    // Variants compare the held type first, so replacing int 1 with double 1.0 is a change. NaN
    // never equals itself, so storing it again always marks the store dirty.
    if (it != _values.end() && it->second == value) {
        return;
    }
    _values[key] = std::move(value);
    _dirty = true;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    put(key, value);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    put(key, value);
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    // The store has no float type; widening is exact, so getFloatForKey returns the same value.
    put(key, static_cast<double>(value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    put(key, value);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    put(key, value);
}

void UserDefault::deleteValueForKey(const std::string& key) {
    if (_values.erase(key) > 0) {
        _dirty = true;
    }
}

std::string UserDefault::serialize() const {
    rapidjson::StringBuffer out;
    // The flag matches the one used for parsing; without it the writer refuses NaN and infinities,
    // leaving a key with no value and a file that cannot be parsed.
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>,
                      rapidjson::CrtAllocator, rapidjson::kWriteNanAndInfFlag>
        writer(out);
    writer.StartObject();
    for (const auto& [key, value] : _values) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        if (const bool* b = std::get_if<bool>(&value)) {
            writer.Bool(*b);
        } else if (const int* i = std::get_if<int>(&value)) {
            writer.Int(*i);
        } else if (const double* d = std::get_if<double>(&value)) {
            // Whole doubles are written with a fraction, 1.0 rather than 1, so they load as double
            // again.
            writer.Double(*d);
        } else {
            const auto& s = std::get<std::string>(value);
            writer.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
        }
    }
    writer.EndObject();
    return std::string(out.GetString(), out.GetSize()) + "\n";
}

bool UserDefault::flush() {
    if (!_dirty) {
        return true;
    }
    FileUtils* files = FileUtils::getInstance();
    // The folder comes first because writeStringToFile does not create it.
    if (!files->createDirectory(_folder) || !files->writeStringToFile(serialize(), _filePath)) {
        return false;
    }
    // Cleared only after a successful write, so a failed flush is retried by the next one.
    _dirty = false;
    return true;
}

}  // namespace engine
