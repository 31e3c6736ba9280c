#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The names of the handful of timers that an object is waiting for.
class PendingNames {
public:
    bool contains(std::string_view name) const;
    void insert(std::string_view name);
    void erase(std::string_view name);
    void clear() { names_.clear(); }

private:
    std::vector<std::string> names_;
};
