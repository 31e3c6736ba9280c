/*
 * Implements the part of JNI that the library uses, as a table of functions over plain C++
 * objects. A JavaThread is itself the JNIEnv that native code is handed, so the functions cast env
 * back to the thread and work on its frames and its pending exception. A reference is the address
 * of an entry in a frame or in the VM's list of globals. Arguments of static calls are turned into
 * JavaValues for the VirtualMachine, and the result is turned back. Misuse of JNI ends in fail,
 * while errors that Java code could catch become a pending exception.
 */
#include "host/java/JavaThread.h"

#include <algorithm>
#include <array>
#include <bit>
#include <exception>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/jni/JniHelper.h"
#include "host/java/VirtualMachine.h"

namespace host {
namespace {

using engine::toUtf16;
using engine::toUtf8;
using Object = std::shared_ptr<JavaObject>;

/// The instance methods of the JDK's classes that the library needs.
struct InstanceMethod {
    std::string_view name;
    std::string_view signature;
};
// The addresses of these constants serve as method ids: findInstanceMethod hands them out, and
// invokeInstance compares against them.
constexpr InstanceMethod kToString{"toString", "()Ljava/lang/String;"};
constexpr InstanceMethod kGetClassLoader{"getClassLoader", "()Ljava/lang/ClassLoader;"};
constexpr InstanceMethod kLoadClass{"loadClass", "(Ljava/lang/String;)Ljava/lang/Class;"};

[[noreturn]] void fail(const std::string& reason) {
    engine::logFatal("JNI error: {}", reason);
}

[[noreturn]] void unsupportedFunction() {
    fail("the Java stand-in lacks this JNI function");
}

Object objectOf(jobject reference) {
    return reference ? static_cast<JavaReference*>(reference)->object : nullptr;
}

// The text holds whatever the kind of object needs: a string's characters, a class's path, an
// exception's message.
Object makeObject(std::string classPath, std::string_view text = {}) {
    return std::make_shared<JavaObject>(JavaObject{std::move(classPath), toUtf16(text)});
}

Object makeString(std::string_view text) {
    return makeObject("java/lang/String", text);
}

std::string textOf(const Object& object) {
    return object ? toUtf8(object->text) : std::string();
}

std::string replaced(std::string text, char from, char to) {
    std::ranges::replace(text, from, to);
    return text;
}

JavaValue readArgument(char typeCode, const jvalue& argument) {
    switch (typeCode) {
        case 'Z': return argument.z != JNI_FALSE;
        case 'I': return argument.i;
        case 'J': return int64_t{argument.j};
        case 'F': return argument.f;
        case 'D': return argument.d;
        // Objects are handed over as their text, so a null string arrives as an empty one.
        case 'L': return textOf(objectOf(argument.l));
        default: break;
    }
    std::vector<std::string> texts;
    for (const Object& element : objectOf(argument.l)->elements) texts.push_back(textOf(element));
    return texts;
}

JavaArguments readArguments(std::string_view signature, const jvalue* arguments) {
    JavaArguments values;
    for (size_t at = 1; signature[at] != ')'; ++at) {
        const char typeCode = signature[at];
        values.push_back(readArgument(typeCode, *arguments++));
        if (typeCode == 'L' || typeCode == '[') at = signature.find(';', at);
    }
    return values;
}

// Holds for ids from findStaticMethod, which are addresses of the VM's methods; those of instance
// methods point to another type.
const VirtualMachine::Method& methodOf(jmethodID id) {
    return *std::bit_cast<const VirtualMachine::Method*>(id);
}

}  // namespace

JavaThread::JavaThread(VirtualMachine& vm) : JNIEnv{}, vm_(vm) {
    // Built once, when the first thread is constructed, and shared by all threads, since the state
    // lies in the JavaThread and not in the table.
    static const JNINativeInterface_ kFunctions = makeFunctions();
    functions = &kFunctions;
}

JavaThread& JavaThread::of(JNIEnv* env) {
    auto* thread = static_cast<JavaThread*>(env);
    // JNI ties an environment to one thread; the frames and the exception have no lock and rely on
    // that.
    if (thread != thread->vm_.currentThread()) fail("an environment was used on another thread");
    return *thread;
}

// For functions that JNI forbids while an exception is pending. Those that clean up or look at the
// exception use `of` instead.
JavaThread& JavaThread::checked(JNIEnv* env) {
    JavaThread& thread = of(env);
    if (thread.exception_) fail("a call was made with " + thread.exception_->classPath + " pending");
    return thread;
}

// Adds a reference to the innermost frame and returns its address as the handle, so the frame has
// to keep its entries in place. A null object gives a null handle and no entry. At least one frame
// must be open.
template <class Handle>
Handle JavaThread::newLocal(Object object) {
    if (!object) return nullptr;
    jobject reference = &frames_.back().emplace_back(std::move(object), vm_.liveReferences_);
    return static_cast<Handle>(reference);
}

void JavaThread::deleteLocal(jobject reference) {
    // The reference may belong to an outer frame, so all are searched; null matches nothing.
    for (auto& frame : frames_) frame.remove_if([&](const JavaReference& local) { return &local == reference; });
}

jobject JavaThread::newGlobal(jobject reference) {
    if (!reference) return nullptr;
    const std::lock_guard lock(vm_.mutex_);
    return &vm_.globals_.emplace_back(objectOf(reference), vm_.liveReferences_);
}

void JavaThread::deleteGlobal(jobject reference) {
    const std::lock_guard lock(vm_.mutex_);
    vm_.globals_.remove_if([&](const JavaReference& global) { return &global == reference; });
}

void JavaThread::raise(const std::string& classPath, const std::string& message) {
    exception_ = makeObject(classPath, message);
}

// As on a phone, FindClass sees the app's classes on the main thread but not on other native
// threads, where a path outside java/ raises ClassNotFoundException even if the VM has the class.
// The result is an object of java/lang/Class whose text is the path.
jclass JavaThread::findClass(const std::string& path, bool seesAppClasses) {
    if (vm_.hasClass(path) && (seesAppClasses || path.starts_with("java/"))) {
        return newLocal<jclass>(makeObject("java/lang/Class", path));
    }
    raise("java/lang/ClassNotFoundException", path);
    return nullptr;
}

jmethodID JavaThread::findStaticMethod(jclass type, const char* name, const char* signature) {
    const VirtualMachine::Method* method = vm_.findMethod(textOf(objectOf(type)), name, signature);
    if (!method) raise("java/lang/NoSuchMethodError", name);
    return std::bit_cast<jmethodID>(method);
}

jmethodID JavaThread::findInstanceMethod(const char* name, const char* signature) {
    for (const InstanceMethod* method : {&kToString, &kGetClassLoader, &kLoadClass}) {
        if (method->name == name && method->signature == signature) return std::bit_cast<jmethodID>(method);
    }
    raise("java/lang/NoSuchMethodError", name);
    return nullptr;
}

JavaValue JavaThread::invokeStatic(jmethodID id, const jvalue* arguments) {
    const VirtualMachine::Method& method = methodOf(id);
    try {
        return vm_.invoke(method, readArguments(method.signature, arguments));
    } catch (const std::exception& error) {
        // The caller gets the empty value and has to look for the pending exception, as after a
        // real JNI call.
        raise("java/lang/RuntimeException", error.what());
        return {};
    }
}

// Result is the type that the JavaValue holds, Native the JNI type that the library gets. After an
// exception the value is empty and a zero goes back; without one, another type means that the
// method's body and the kind of call disagree, which is fatal.
template <class Result, class Native>
Native JavaThread::callStatic(JNIEnv* env, jclass, jmethodID id, const jvalue* arguments) {
    JavaThread& thread = checked(env);
    const JavaValue result = thread.invokeStatic(id, arguments);
    if (const auto* value = std::get_if<Result>(&result)) return static_cast<Native>(*value);
    if (!thread.exception_) fail(methodOf(id).name + " gave a result of the wrong type");
    return {};
}

jobject JavaThread::invokeStaticForObject(jmethodID id, const jvalue* arguments) {
    const VirtualMachine::Method& method = methodOf(id);
    const JavaValue result = invokeStatic(id, arguments);
    if (std::holds_alternative<std::monostate>(result)) return nullptr;
    // A class comes back as its path.
    if (const auto* path = std::get_if<std::string>(&result); path && method.signature.ends_with("Ljava/lang/Class;")) {
        return newLocal(makeObject("java/lang/Class", *path));
    }
    if (const auto* text = std::get_if<std::string>(&result)) return newLocal(makeString(*text));
    if (const auto* texts = std::get_if<std::vector<std::string>>(&result)) {
        Object array = makeObject("[Ljava/lang/String;");
        std::ranges::transform(*texts, std::back_inserter(array->elements), makeString);
        return newLocal(std::move(array));
    }
    return newLocal(makeObject(methodOf(id).classPath));
}

jobject JavaThread::invokeInstance(jobject self, jmethodID id, const jvalue* arguments) {
    const auto* method = std::bit_cast<const InstanceMethod*>(id);
    if (method == &kGetClassLoader) return newLocal(makeObject("java/lang/ClassLoader"));
    // Class loaders take names with dots, com.example.App for com/example/App. This search sees
    // the app's classes whatever the thread, so a thread for which FindClass does not find them
    // can still reach them.
    if (method == &kLoadClass) return findClass(replaced(textOf(objectOf(arguments->l)), '.', '/'), true);
    const Object object = objectOf(self);
    return newLocal(makeString(replaced(object->classPath, '/', '.') + ": " + textOf(object)));
}

JNINativeInterface_ JavaThread::makeFunctions() {
    // JNI's table is nothing but pointers in a row, so it can be filled as an array first: a
    // function that is not set below ends in fail with a message rather than in a jump to null.
    std::array<void (*)(), sizeof(JNINativeInterface_) / sizeof(void*)> slots;
    slots.fill(unsupportedFunction);
    auto jni = std::bit_cast<JNINativeInterface_>(slots);

    // References
    jni.PushLocalFrame = [](JNIEnv* env, jint /*capacity*/) -> jint {
        of(env).frames_.emplace_back();
        return JNI_OK;
    };
    jni.PopLocalFrame = [](JNIEnv* env, jobject result) {
        // Taken before the frame goes, since result may be a reference in it; the object then gets
        // a new one in the frame below.
        Object kept = objectOf(result);
        of(env).frames_.pop_back();
        return of(env).newLocal(std::move(kept));
    };
    jni.DeleteLocalRef = [](JNIEnv* env, jobject reference) { of(env).deleteLocal(reference); };
    jni.NewGlobalRef = [](JNIEnv* env, jobject reference) { return checked(env).newGlobal(reference); };
    jni.DeleteGlobalRef = [](JNIEnv* env, jobject reference) { of(env).deleteGlobal(reference); };

    // Exceptions
    jni.ExceptionCheck = [](JNIEnv* env) -> jboolean { return of(env).exception_ != nullptr; };
    jni.ExceptionOccurred = [](JNIEnv* env) { return of(env).newLocal<jthrowable>(of(env).exception_); };
    jni.ExceptionClear = [](JNIEnv* env) { of(env).exception_.reset(); };
    // As on a phone, the description goes to the Java side's own log, and the exception is cleared.
    jni.ExceptionDescribe = [](JNIEnv* env) {
        if (const Object exception = std::exchange(of(env).exception_, nullptr)) {
            fmt::print(stderr, "{}: {}\n", replaced(exception->classPath, '/', '.'), textOf(exception));
        }
    };

    // Classes and methods
    jni.FindClass = [](JNIEnv* env, const char* path) {
        JavaThread& thread = checked(env);
        return thread.findClass(path, &thread == thread.vm_.mainThread_);
    };
    jni.GetObjectClass = [](JNIEnv* env, jobject object) {
        return checked(env).findClass(objectOf(object)->classPath, true);
    };
    jni.GetMethodID = [](JNIEnv* env, jclass, const char* name, const char* signature) {
        return checked(env).findInstanceMethod(name, signature);
    };
    jni.GetStaticMethodID = [](JNIEnv* env, jclass type, const char* name, const char* signature) {
        return checked(env).findStaticMethod(type, name, signature);
    };
    jni.RegisterNatives = [](JNIEnv* env, jclass type, const JNINativeMethod* methods, jint count) -> jint {
        JavaThread& thread = checked(env);
        for (const JNINativeMethod& method : std::span(methods, count)) {
            // The signature is not passed on, so natives are told apart by class and name.
            thread.vm_.registerNative(textOf(objectOf(type)), method.name, method.fnPtr);
        }
        return JNI_OK;
    };

    // Calls
    jni.CallObjectMethodA = [](JNIEnv* env, jobject self, jmethodID id, const jvalue* arguments) {
        return checked(env).invokeInstance(self, id, arguments);
    };
    jni.CallStaticObjectMethodA = [](JNIEnv* env, jclass, jmethodID id, const jvalue* arguments) {
        return checked(env).invokeStaticForObject(id, arguments);
    };
    jni.CallStaticVoidMethodA = [](JNIEnv* env, jclass, jmethodID id, const jvalue* arguments) {
        checked(env).invokeStatic(id, arguments);
    };
    jni.CallStaticBooleanMethodA = callStatic<bool, jboolean>;
    jni.CallStaticIntMethodA = callStatic<int32_t, jint>;
    jni.CallStaticLongMethodA = callStatic<int64_t, jlong>;
    jni.CallStaticFloatMethodA = callStatic<float, jfloat>;
    jni.CallStaticDoubleMethodA = callStatic<double, jdouble>;

    // Strings
    jni.NewString = [](JNIEnv* env, const jchar* units, jsize length) {
        Object string = makeString({});
        string->text.assign(units, units + length);
        return checked(env).newLocal<jstring>(std::move(string));
    };
    jni.GetStringLength = [](JNIEnv*, jstring string) { return static_cast<jsize>(objectOf(string)->text.size()); };
    jni.GetStringChars = [](JNIEnv*, jstring string, jboolean* isCopy) -> const jchar* {
        if (isCopy) *isCopy = JNI_TRUE;
        const std::u16string& text = objectOf(string)->text;
        // The copy is the caller's until ReleaseStringChars deletes it; the extra unit stays zero
        // and ends the text.
        auto* units = new jchar[text.size() + 1]{};
        std::ranges::copy(text, units);
        return units;
    };
    jni.ReleaseStringChars = [](JNIEnv*, jstring, const jchar* units) { delete[] units; };
    jni.GetStringRegion = [](JNIEnv*, jstring string, jsize start, jsize length, jchar* units) {
        std::ranges::copy(objectOf(string)->text.substr(start, length), units);
    };

    // Arrays
    jni.NewObjectArray = [](JNIEnv* env, jsize length, jclass type, jobject initial) {
        Object array = makeObject("[L" + textOf(objectOf(type)) + ";");
        array->elements.assign(length, objectOf(initial));
        return checked(env).newLocal<jobjectArray>(std::move(array));
    };
    jni.GetArrayLength = [](JNIEnv*, jarray array) { return static_cast<jsize>(objectOf(array)->elements.size()); };
    jni.GetObjectArrayElement = [](JNIEnv* env, jobjectArray array, jsize index) {
        return checked(env).newLocal(objectOf(array)->elements.at(index));
    };
    jni.SetObjectArrayElement = [](JNIEnv*, jobjectArray array, jsize index, jobject element) {
        // The array holds the object itself, so the element outlives the local reference it came
        // from.
        objectOf(array)->elements.at(index) = objectOf(element);
    };
    return jni;
}

}  // namespace host
