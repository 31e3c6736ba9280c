#pragma once

#include <mutex>

#include <jni.h>

#include "platform/support/jni/Environment.h"

namespace corvane::core::jni {
namespace detail {

/// Owns one JNI reference, local or global, and deletes it through the current thread's environment.
template <class T, jobject (JNIEnv::*Make)(jobject), void (JNIEnv::*Delete)(jobject)>
class auto_ref {
public:
    auto_ref() = default;
    /// Takes over a reference of this kind.
    explicit auto_ref(T reference) noexcept : reference_(reference) {}
    auto_ref(const auto_ref&) = delete;
    auto_ref& operator=(const auto_ref&) = delete;
    auto_ref(auto_ref&& other) noexcept : reference_(other.release()) {}
    auto_ref& operator=(auto_ref&& other) noexcept {
        if (this != &other) {
            reset();
            reference_ = other.release();
        }
        return *this;
    }
    /// A reference of this kind to what `other` holds, which lets its own go: a global one made from a local one.
    template <jobject (JNIEnv::*OtherMake)(jobject), void (JNIEnv::*OtherDelete)(jobject)>
    explicit auto_ref(auto_ref<T, OtherMake, OtherDelete>&& other) {
        if (JNIEnv* env = get_env(); env && other) reference_ = static_cast<T>((env->*Make)(other.get()));
        other.reset();
    }
    virtual ~auto_ref() { reset(); }

    T get() const { return reference_; }
    explicit operator bool() const { return reference_ != nullptr; }
    T release() {
        T reference = reference_;
        reference_ = nullptr;
        return reference;
    }
    void reset() {
        if (!reference_) return;
        if (JNIEnv* env = get_env()) (env->*Delete)(reference_);
        reference_ = nullptr;
    }

private:
    T reference_ = nullptr;
};

/// Lookups that hold for as long as the library stays loaded: class references and method ids. Java may unload the
/// library and load it again in the same process, so each is tied to the load that made it.
std::recursive_mutex& lookup_mutex();
unsigned current_load();
/// A new global reference, deleted when the library is unloaded; null for null.
jclass keep_until_unload(JNIEnv* env, jclass local);
/// Deletes what `keep_until_unload` kept (through `env`, unless it is null because that VM has gone) and starts a new
/// load, so that every lookup is made again.
void forget_lookups(JNIEnv* env);

/// One lookup, made once per load, failures included.
template <class Value>
class cached_lookup {
public:
    template <class Lookup>
    Value get(Lookup lookup) {
        const std::lock_guard lock(lookup_mutex());
        if (load_ != current_load()) {
            value_ = lookup();
            load_ = current_load();
        }
        return value_;
    }

private:
    unsigned load_ = 0;
    Value value_{};
};

}  // namespace detail

template <class T>
using local_ref = detail::auto_ref<T, &JNIEnv::NewLocalRef, &JNIEnv::DeleteLocalRef>;
template <class T>
using global_ref = detail::auto_ref<T, &JNIEnv::NewGlobalRef, &JNIEnv::DeleteGlobalRef>;

}  // namespace corvane::core::jni
