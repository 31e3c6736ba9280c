#pragma once

#include <string>
#include <vector>

/// A view of the mounts of its own, in which a test can make a folder read-only or full without touching anyone else's.
/// It takes the right to mount, which the root user has. Threads started afterwards share the view. The mounts go when
/// it does.
class MountNamespace {
public:
    MountNamespace();
    ~MountNamespace();
    MountNamespace(const MountNamespace&) = delete;
    MountNamespace& operator=(const MountNamespace&) = delete;

    /// Why the test cannot mount, or nothing when it can.
    const std::string& unavailable() const { return unavailable_; }

    void bind(const std::string& from, const std::string& to, unsigned long flags = 0);
    /// A folder that has been bound, on itself or elsewhere.
    void makeReadOnly(const std::string& folder);
    void mountMemory(const std::string& folder, std::size_t bytes);

private:
    void mount(const char* source, const std::string& target, const char* type, unsigned long flags,
               const char* options = nullptr);

    std::string unavailable_;
    std::vector<std::string> mounts_;
};
