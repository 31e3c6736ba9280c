#pragma once

#include <typeinfo>

namespace engine {

namespace detail {
[[noreturn]] void serviceMisused(const std::type_info& service, const char* problem);
}

/// The base of a class that has one instance at a time, reached from anywhere through `get`.
///
/// A service is an ordinary object with an ordinary owner: it can be reached from its construction to its destruction.
/// So the application decides the order of both, and a test constructs just the services that it needs.
template <class T>
class Service {
public:
    static T& get() {
        if (!instance_) detail::serviceMisused(typeid(T), "does not exist");
        return static_cast<T&>(*instance_);
    }
    static bool exists() { return instance_ != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() {
        if (instance_) detail::serviceMisused(typeid(T), "exists already");
        instance_ = this;
    }
    ~Service() { instance_ = nullptr; }

private:
    static inline Service* instance_ = nullptr;
};

}  // namespace engine
