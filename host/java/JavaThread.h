#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <jni.h>

#include "host/java/JavaMethod.h"

namespace host {

class VirtualMachine;

/// An object on the stand-in's heap.
struct JavaObject {
    std::string classPath;
    /// The characters of a string, the path of a class, or the message of an exception.
    std::u16string text;
    std::vector<std::shared_ptr<JavaObject>> elements;
};

/// What a `jobject` points to. Using one after its deletion is a use after free, which the sanitizers report.
struct JavaReference : _jobject {
    JavaReference(std::shared_ptr<JavaObject> target, std::atomic<int>& liveCount)
        : object(std::move(target)), count(liveCount) {
        ++count;
    }
    JavaReference(const JavaReference&) = delete;
    JavaReference& operator=(const JavaReference&) = delete;
    ~JavaReference() { --count; }

    std::shared_ptr<JavaObject> object;
    std::atomic<int>& count;
};

/// The JNI environment of one thread: its local references, its pending exception, and the JNI functions that the
/// library uses. Any other JNI function ends the program with a message, as does a call with an exception pending.
class JavaThread : public JNIEnv {
public:
    explicit JavaThread(VirtualMachine& vm);

private:
    using Object = std::shared_ptr<JavaObject>;

    static JNINativeInterface_ makeFunctions();
    static JavaThread& of(JNIEnv* env);
    /// For the functions that JNI forbids while an exception is pending.
    static JavaThread& checked(JNIEnv* env);
    template <class Result, class Native>
    static Native callStatic(JNIEnv* env, jclass, jmethodID id, const jvalue* arguments);

    template <class Handle = jobject>
    Handle newLocal(Object object);
    void deleteLocal(jobject reference);
    jobject newGlobal(jobject reference);
    void deleteGlobal(jobject reference);
    void raise(const std::string& classPath, const std::string& message);

    jclass findClass(const std::string& path, bool seesAppClasses);
    jmethodID findStaticMethod(jclass type, const char* name, const char* signature);
    jmethodID findInstanceMethod(const char* name, const char* signature);
    JavaValue invokeStatic(jmethodID id, const jvalue* arguments);
    jobject invokeStaticForObject(jmethodID id, const jvalue* arguments);
    jobject invokeInstance(jobject self, jmethodID id, const jvalue* arguments);

    VirtualMachine& vm_;
    std::list<std::list<JavaReference>> frames_{1};
    Object exception_;
};

}  // namespace host
