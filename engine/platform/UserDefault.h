#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// The persistent key-value store: typed values by key, kept in memory and written to one
// file in the writable folder on flush(). Writes go through a temporary file and a rename,
// so a crash at any point leaves everything flushed before intact. A file that cannot be
// read or parsed is moved aside (to "<file>.corrupt") and the store starts empty. Main
// thread only.
class UserDefault {
  public:
    static constexpr const char* FILE_NAME = "UserDefault.json";

    // Loads the store from FileUtils' writable folder on first use.
    static UserDefault* getInstance();
    // Flushes what is pending and drops the instance; the next getInstance() loads again
    // (from the writable folder as it is then).
    static void destroyInstance();

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // A missing key, or one holding another type, gives the default. Numbers read as any
    // numeric type; an int read of a number out of range gives the default.
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {}) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    bool hasKey(const std::string& key) const { return _values.count(key) > 0; }

    // Writes the store if anything changed since the last write. False when the file could
    // not be written; the values stay in memory and the next flush tries again.
    bool flush();

    const std::string& getFilePath() const { return _filePath; }

  private:
    using Value = std::variant<bool, int, double, std::string>;

    explicit UserDefault(std::string folder);
    ~UserDefault();

    void load();
    bool parse(const std::string& text);
    void moveAside();
    void put(const std::string& key, Value value);
    std::string serialize() const;

    std::string _folder;
    std::string _filePath;
    std::map<std::string, Value> _values;
    bool _dirty = false;

    static UserDefault* s_instance;
};

}  // namespace engine
