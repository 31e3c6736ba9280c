#include "engine/jni/JavaClass.h"

#include "engine/core/Log.h"
#include "engine/jni/JniHelper.h"

namespace engine {
namespace {

/// One call of a static method. Every local reference that it makes is released with it.
class StaticCall {
public:
    StaticCall(const char* path, const char* method, std::string signature)
        : env_(JniHelper::getEnv()), path_(path), method_(method), signature_(std::move(signature)) {
        if (env_ && env_->PushLocalFrame(kLocalReferences) != JNI_OK) {
            env_->ExceptionClear();
            env_ = nullptr;
        }
    }
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;
    ~StaticCall() {
        if (env_) env_->PopLocalFrame(nullptr);
    }

    bool findMethod() {
        if (!env_) return false;
        class_ = JniHelper::findClass(*env_, path_);
        id_ = class_ ? env_->GetStaticMethodID(class_, method_, signature_.c_str()) : nullptr;
        if (id_) return true;
        env_->ExceptionClear();
        logError("{} was not found", describe());
        return false;
    }

    void add(std::monostate) {}
    void add(bool value) { arguments_.push_back({.z = value}); }
    void add(int32_t value) { arguments_.push_back({.i = value}); }
    void add(int64_t value) { arguments_.push_back({.j = value}); }
    void add(float value) { arguments_.push_back({.f = value}); }
    void add(double value) { arguments_.push_back({.d = value}); }
    void add(const std::string& text) { arguments_.push_back({.l = JniHelper::newString(env_, text)}); }
    void add(const std::vector<std::string>& texts) {
        const auto size = static_cast<jsize>(texts.size());
        jobjectArray array = env_->NewObjectArray(size, env_->FindClass("java/lang/String"), nullptr);
        for (jsize i = 0; i < size; ++i) {
            jstring element = JniHelper::newString(env_, texts[i]);
            env_->SetObjectArrayElement(array, i, element);
            env_->DeleteLocalRef(element);
        }
        arguments_.push_back({.l = array});
    }

    // The argument only selects the type of the result.
    JavaValue run(std::monostate) {
        env_->CallStaticVoidMethodA(class_, id_, arguments_.data());
        return {};
    }
    JavaValue run(bool) { return env_->CallStaticBooleanMethodA(class_, id_, arguments_.data()) != JNI_FALSE; }
    JavaValue run(int32_t) { return env_->CallStaticIntMethodA(class_, id_, arguments_.data()); }
    JavaValue run(int64_t) { return int64_t{env_->CallStaticLongMethodA(class_, id_, arguments_.data())}; }
    JavaValue run(float) { return env_->CallStaticFloatMethodA(class_, id_, arguments_.data()); }
    JavaValue run(double) { return env_->CallStaticDoubleMethodA(class_, id_, arguments_.data()); }
    JavaValue run(const std::string&) { return JniHelper::toString(env_, static_cast<jstring>(runForObject())); }
    JavaValue run(const std::vector<std::string>&) {
        auto* array = static_cast<jobjectArray>(runForObject());
        std::vector<std::string> texts(array ? env_->GetArrayLength(array) : 0);
        for (jsize i = 0; i < std::ssize(texts); ++i) {
            auto* element = static_cast<jstring>(env_->GetObjectArrayElement(array, i));
            texts[i] = JniHelper::toString(env_, element);
            env_->DeleteLocalRef(element);
        }
        return texts;
    }

    jobject runForObject() {
        jobject result = env_->CallStaticObjectMethodA(class_, id_, arguments_.data());
        return env_->ExceptionCheck() ? nullptr : result;
    }

    /// Logs and clears what the method threw.
    bool threw() {
        jthrowable exception = env_->ExceptionOccurred();
        if (!exception) return false;
        env_->ExceptionClear();
        logError("{} threw {}", describe(), describe(exception));
        return true;
    }

private:
    static constexpr jint kLocalReferences = 16;

    std::string describe() const { return std::string("Java method ") + path_ + "." + method_ + signature_; }

    std::string describe(jthrowable exception) {
        jmethodID toString = env_->GetMethodID(env_->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
        jobject text = env_->CallObjectMethodA(exception, toString, nullptr);
        if (!env_->ExceptionCheck()) return JniHelper::toString(env_, static_cast<jstring>(text));
        env_->ExceptionClear();
        return "an exception";
    }

    JNIEnv* env_;
    const char* path_;
    const char* method_;
    std::string signature_;
    jclass class_ = nullptr;
    jmethodID id_ = nullptr;
    std::vector<jvalue> arguments_;
};

}  // namespace

std::optional<JavaValue> JavaClass::invoke(const char* method, std::initializer_list<JavaValue> arguments,
                                           const JavaValue& resultType) const {
    StaticCall call(path_, method, javaSignature(arguments, resultType));
    if (!call.findMethod()) return std::nullopt;

    for (const JavaValue& argument : arguments) std::visit([&](const auto& value) { call.add(value); }, argument);
    JavaValue result = std::visit([&](const auto& type) { return call.run(type); }, resultType);
    if (call.threw()) return std::nullopt;
    return result;
}

bool JavaClass::hasInstance() const {
    StaticCall call(path_, "getInstance", std::string("()L") + path_ + ";");
    if (!call.findMethod()) return false;

    const bool exists = call.runForObject() != nullptr;
    return !call.threw() && exists;
}

}  // namespace engine
