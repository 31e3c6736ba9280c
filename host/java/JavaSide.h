#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <jni.h>

#include "host/java/JavaMethod.h"
#include "host/java/PhoneText.h"

namespace host {

class Dialogs;
class StandInClass;
class VirtualMachine;

/// Stands in for the Java half of the app. The library reaches it through real JNI calls and is answered through its
/// real exported functions. Left alone it behaves like a well-behaved phone; a test can read every call, change each
/// answer, or take a method away. It may outlive the library, as the phone outlives the app's process.
///
/// Methods are named as in Java, without the package: "Tessarine.getBundleVersion". The classes are in `classes/`.
class JavaSide {
public:
    /// What the phone remembers is kept below `dataFolder`.
    explicit JavaSide(std::string dataFolder);
    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;
    ~JavaSide();

    /// The app's process starts. Call it before the application object is made.
    void loadLibrary();
    /// The process ends, and its dialogs and undelivered callbacks with it.
    void unloadLibrary();

    /// Delivers the callbacks that were posted before this frame. Call it once a frame, on the main thread.
    void pump();
    bool callbacksPending() const;
    /// Runs `callback` on the main thread, in a later frame. Any thread may post.
    void post(std::function<void()> callback);

    /// Calls one of the library's native methods now. Main thread only.
    template <class Result = void, class... Arguments>
    Result callNative(std::string_view method, const Arguments&... arguments) {
        const NativeCall call(*this, method);
        using Function = Result (*)(JNIEnv*, jclass, decltype(call.pass(arguments))...);
        if (!call.function) return Result();
        return reinterpret_cast<Function>(call.function)(call.env, nullptr, call.pass(arguments)...);
    }

    /// Calls one of the library's native methods in a later frame.
    template <class... Arguments>
    void postNative(std::string method, Arguments... arguments) {
        post([this, method = std::move(method), arguments...] { callNative(method, arguments...); });
    }

    /// The arguments of each call that the library has made to a method, oldest first.
    std::vector<JavaArguments> calls(std::string_view method) const;
    /// The same for a method whose first argument is a string, with only that string.
    std::vector<std::string> texts(std::string_view method) const;
    void forgetCalls();

    /// Scripts a method, with all its overloads. Naming one that does not exist throws.
    void replace(std::string_view method, JavaMethod::Body body);
    void answer(std::string_view method, JavaValue result);
    void makeThrow(std::string_view method);
    void remove(std::string_view method);

    /// One of the classes, to set up how it behaves: `java.get<java::ConsentController>().required = true`.
    template <class Class>
    Class& get() {
        return static_cast<Class&>(*classes_.at(typeid(Class)));
    }

    Dialogs& dialogs() { return *dialogs_; }
    VirtualMachine& vm() { return *vm_; }
    const std::string& dataFolder() const { return dataFolder_; }

    /// The phone's language, as the player sets it in the phone's settings: the app reads it as the device's, and the
    /// phone's own screens speak it from the next one that opens.
    std::string language = "en";
    /// A text of the phone's own screens in its language; see `phoneText`.
    template <class... Values>
    std::string words(std::string_view english, const Values&... values) const {
        return phoneText(language, english, values...);
    }

    /// Prints URLs, analytics, topics and crash lines as they are recorded.
    bool verbose = false;
    /// The player has confirmed the quit dialog.
    bool quitRequested = false;

private:
    /// Finds an exported function, and owns the local references of one call to it.
    struct NativeCall {
        NativeCall(JavaSide& java, std::string_view method);
        NativeCall(const NativeCall&) = delete;
        NativeCall& operator=(const NativeCall&) = delete;
        ~NativeCall();

        static jboolean pass(bool value) { return value; }
        static jint pass(int32_t value) { return value; }
        static jlong pass(int64_t value) { return value; }
        static jdouble pass(double value) { return value; }
        jstring pass(std::string_view text) const;
        jstring pass(const char* text) const { return pass(std::string_view(text)); }

        JNIEnv* env;
        void* function;
    };

    struct MethodName {
        std::string classPath;
        std::string name;

        auto operator<=>(const MethodName&) const = default;
    };

    struct Call {
        MethodName method;
        JavaArguments arguments;
    };

    MethodName resolve(std::string_view method) const;
    MethodName resolveStatic(std::string_view method) const;
    JavaValue dispatch(MethodName name, const JavaMethod& method, const JavaArguments& arguments);

    std::string dataFolder_;
    std::unique_ptr<VirtualMachine> vm_;
    std::unique_ptr<Dialogs> dialogs_;
    std::map<std::type_index, std::unique_ptr<StandInClass>> classes_;
    bool loaded_ = false;

    mutable std::mutex mutex_;
    std::deque<std::function<void()>> callbacks_;
    std::deque<Call> calls_;
    std::map<MethodName, JavaMethod::Body> scripts_;
};

}  // namespace host
