#pragma once

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include <jni.h>

#include "host/java/JavaMethod.h"

namespace host {

class JavaThread;
struct JavaReference;

/// Just enough of a Java VM for the library to make real JNI calls: classes with static methods, strings, arrays of
/// strings, exceptions, and local and global references. Like a phone's, it finds a method only by its exact signature,
/// gives each thread its own environment, and hides the app's classes from `FindClass` on threads that attach later.
class VirtualMachine : public JavaVM {
public:
    /// Runs a method that the library has called, and so sees every call.
    using Dispatcher = std::function<JavaValue(const std::string& classPath, const std::string& name,
                                               const JavaMethod& method, const JavaArguments& arguments)>;

    struct Method : JavaMethod {
        std::string classPath;
        std::string name;
        bool removed = false;
    };

    /// The calling thread becomes the main thread.
    explicit VirtualMachine(Dispatcher dispatcher);
    ~VirtualMachine();

    void addClass(const std::string& path);
    void addMethod(const std::string& classPath, const std::string& name, JavaMethod method);
    /// Makes every overload of a method unknown from now on.
    void removeMethod(const std::string& classPath, const std::string& name);

    bool hasClass(const std::string& path) const;
    /// Without a signature, any overload will do.
    const Method* findMethod(const std::string& classPath, const std::string& name,
                             std::string_view signature = {}) const;
    JavaValue invoke(const Method& method, const JavaArguments& arguments) const;

    /// The library's natives that it registered by class rather than exported by name; null for one it did not.
    void registerNative(const std::string& classPath, const std::string& name, void* function);
    void* findNative(const std::string& classPath, const std::string& name) const;

    JNIEnv& mainEnv() const;
    size_t attachedThreads() const;
    /// The local and global references that are alive, on all threads.
    int liveReferences() const { return liveReferences_; }

private:
    friend class JavaThread;

    JavaThread* currentThread() const;
    JavaThread* attachCurrentThread();
    void detachCurrentThread();

    Dispatcher dispatcher_;
    std::atomic<int> liveReferences_ = 0;
    mutable std::mutex mutex_;
    std::set<std::string> classes_;
    std::list<Method> methods_;
    std::map<std::pair<std::string, std::string>, void*> natives_;
    std::list<JavaReference> globals_;
    std::map<std::thread::id, std::unique_ptr<JavaThread>> threads_;
    JavaThread* mainThread_ = nullptr;
};

}  // namespace host
