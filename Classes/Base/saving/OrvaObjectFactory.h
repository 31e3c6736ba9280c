#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Serializable.h"

/// Makes objects from the names of their classes, for saves and for the places of a story. The names are registered
/// before `main` begins and only read afterwards, so any thread may use it.
class OrvaObjectFactory {
public:
    struct Entry {
        std::unique_ptr<engine::Serializable> (*create)();
        const std::type_info* type;
    };

    static std::map<std::string, Entry, std::less<>>& factoryMap();

    /// A new object, only default-constructed; null when the name is unknown or its class is not a `T`. For a counted
    /// object the pointer stands for its one reference: `AutoManagedPtr<T>::adopt(create<T>(name).release())`.
    template <class T>
    static std::unique_ptr<T> create(std::string_view name) {
        std::unique_ptr<engine::Serializable> object = createAny(name);
        return std::unique_ptr<T>(dynamic_cast<T*>(object.get()) ? dynamic_cast<T*>(object.release()) : nullptr);
    }

    /// The first registration of a name wins.
    static void add(std::string_view name, Entry entry);

private:
    static std::unique_ptr<engine::Serializable> createAny(std::string_view name);
};

template <class T>
std::unique_ptr<engine::Serializable> createT() {
    return std::make_unique<T>();
}

/// One of these, in the source of a class, makes the class known to the factory.
template <class T>
struct FactoryRegister {
    explicit FactoryRegister(std::string_view name) { OrvaObjectFactory::add(name, {createT<T>, &typeid(T)}); }
};
