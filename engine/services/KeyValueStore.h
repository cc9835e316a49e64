#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// The saved state. This class keeps it in memory; a back end also writes what each flush hands it.
/// A missing key, or one of the wrong kind, reads as false, 0, 0.0 or "".
class KeyValueStore {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    virtual ~KeyValueStore() = default;

    bool getBool(const std::string& key) const { return number(key) != 0; }
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    void setBool(const std::string& key, bool value) { set(key, std::int64_t{value}); }
    void setInt(const std::string& key, int value) { set(key, std::int64_t{value}); }
    void setFloat(const std::string& key, float value) { set(key, double{value}); }
    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }

    /// Writes all changes or none. After a failure they stay pending and go out with the next flush.
    void flush();

    const std::map<std::string, Value>& values() const { return m_values; }

protected:
    /// Writes the current values of `keys`, which are in the order they were set.
    virtual bool commit(const std::vector<std::string>& /*keys*/) { return true; }

    std::map<std::string, Value> m_values;

private:
    double number(const std::string& key) const;
    void set(const std::string& key, Value value);

    std::vector<std::string> m_pending;
};

} // namespace engine
