#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// Small values that belong to the device and outlive a run, by key. Any thread may use it.
///
/// Changes reach the disk at `flush`, which the director calls after every frame; it costs nothing when nothing has
/// changed. A missing key reads as the fallback, and a value of another kind is converted.
class Settings {
public:
    static Settings& get();

    /// Switches to the settings kept in this file. A missing or corrupt file holds none.
    void open(std::string path);
    /// Flushes, and goes on with no settings and no file.
    void close();

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool has(std::string_view key) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, value); }

    void remove(std::string_view key);
    /// Removes every key, on disk too.
    void wipe();
    void flush();

private:
    Value valueOr(std::string_view key, Value fallback) const;
    void set(std::string_view key, Value value);

    mutable std::mutex mutex_;
    std::string path_;
    ValueMap values_;
    bool changed_ = false;
};

}  // namespace engine
