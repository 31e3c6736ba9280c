/*
 * Connects the library's JNI calls with the classes that answer them. A call from the library
 * comes through the VirtualMachine to dispatch, which records it and runs the scripted body or the
 * method's own; calls the other way go through NativeCall, which looks up the native function.
 * Work for a later frame waits in a queue until pump. One mutex guards the queue, the record and
 * the scripts, and it is released before a callback or body runs, so these may use JavaSide again.
 */
#include "host/java/JavaSide.h"

#include <algorithm>
#include <stdexcept>

#include <dlfcn.h>

#include "engine/core/Log.h"
#include "engine/jni/JniHelper.h"
#include "host/java/Dialogs.h"
#include "host/java/StandInClass.h"
#include "host/java/VirtualMachine.h"

namespace host {
namespace {

/// Keeps a long evening of play from filling the memory.
constexpr size_t kMaxRecordedCalls = 50'000;

// Follows JNI's naming: a slash becomes _ and an underscore _1, so the method onPause of the class
// com/example/My_App is Java_com_example_My_1App_onPause.
std::string exportedName(const std::string& classPath, const std::string& method) {
    std::string name = "Java_";
    for (const char c : classPath + "/" + method) {
        name += c == '/' ? "_" : c == '_' ? "_1" : std::string(1, c);
    }
    return name;
}

}  // namespace

JavaSide::JavaSide(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {
    vm_ = std::make_unique<VirtualMachine>([this](const std::string& classPath, const std::string& name,
                                                  const JavaMethod& method, const JavaArguments& arguments) {
        return dispatch({classPath, name}, method, arguments);
    });
    dialogs_ = std::make_unique<Dialogs>(*this);
    for (const auto& [type, create] : StandInClass::factories()) classes_[type] = create(*this);
}

JavaSide::~JavaSide() {
    unloadLibrary();
}

void JavaSide::loadLibrary() {
    // Loading again first ends the process that is running, so a restart needs no call of its own.
    unloadLibrary();
    loaded_ = true;
    quitRequested = false;
    JNI_OnLoad(vm_.get(), nullptr);
    for (const auto& [type, standIn] : classes_) standIn->onProcessStarted();
}

void JavaSide::unloadLibrary() {
    if (!std::exchange(loaded_, false)) return;
    dialogs_->dismissAll();
    JNI_OnUnload(vm_.get(), nullptr);
    // Comes last, so that what was posted while the library unloaded is dropped too.
    const std::lock_guard lock(mutex_);
    callbacks_.clear();
}

void JavaSide::pump() {
    std::unique_lock lock(mutex_);
    // Takes the whole queue, so that what a callback posts waits for the next pump. The lock must
    // go before they run, as post takes it too.
    const auto due = std::exchange(callbacks_, {});
    lock.unlock();
    for (const auto& callback : due) callback();
}

bool JavaSide::callbacksPending() const {
    const std::lock_guard lock(mutex_);
    return !callbacks_.empty();
}

void JavaSide::post(std::function<void()> callback) {
    const std::lock_guard lock(mutex_);
    callbacks_.push_back(std::move(callback));
}

std::vector<JavaArguments> JavaSide::calls(std::string_view method) const {
    // Does not check that the method exists: a misspelt one gives an empty list, while an unknown
    // class throws.
    const MethodName name = resolve(method);
    std::vector<JavaArguments> found;
    const std::lock_guard lock(mutex_);
    for (const Call& call : calls_) {
        if (call.method == name) found.push_back(call.arguments);
    }
    return found;
}

std::vector<std::string> JavaSide::texts(std::string_view method) const {
    std::vector<std::string> found;
    for (const JavaArguments& arguments : calls(method)) found.push_back(std::get<std::string>(arguments.at(0)));
    return found;
}

void JavaSide::forgetCalls() {
    const std::lock_guard lock(mutex_);
    calls_.clear();
}

void JavaSide::replace(std::string_view method, JavaMethod::Body body) {
    MethodName name = resolveStatic(method);
    const std::lock_guard lock(mutex_);
    scripts_[std::move(name)] = std::move(body);
}

void JavaSide::answer(std::string_view method, JavaValue result) {
    replace(method, [result = std::move(result)](const JavaArguments&) { return result; });
}

void JavaSide::makeThrow(std::string_view method) {
    replace(method, [](const JavaArguments&) -> JavaValue { throw std::runtime_error("as the script says"); });
}

void JavaSide::remove(std::string_view method) {
    const MethodName name = resolveStatic(method);
    vm_->removeMethod(name.classPath, name.name);
}

JavaSide::MethodName JavaSide::resolve(std::string_view method) const {
    const size_t dot = method.find('.');
    // The slash makes the whole class name count: Tessarine matches a path that ends in
    // /Tessarine, not one that ends in /MyTessarine.
    const std::string ending = "/" + std::string(method.substr(0, dot));
    for (const auto& [type, standIn] : classes_) {
        if (standIn->path().ends_with(ending)) return {standIn->path(), std::string(method.substr(dot + 1))};
    }
    throw std::invalid_argument("The Java side has no class for " + std::string(method));
}

JavaSide::MethodName JavaSide::resolveStatic(std::string_view method) const {
    MethodName name = resolve(method);
    if (vm_->findMethod(name.classPath, name.name)) return name;
    throw std::invalid_argument("The Java side has no method " + std::string(method));
}

JavaValue JavaSide::dispatch(MethodName name, const JavaMethod& method, const JavaArguments& arguments) {
    std::unique_lock lock(mutex_);
    const auto script = scripts_.find(name);
    // The body is copied, since a script may be replaced while it runs without the lock. The call
    // is recorded before it runs, so one that throws is on record as well.
    const JavaMethod::Body body = script == scripts_.end() ? method.body : script->second;
    if (calls_.size() == kMaxRecordedCalls) calls_.pop_front();
    calls_.push_back({std::move(name), arguments});
    lock.unlock();
    return body(arguments);
}

JavaSide::NativeCall::NativeCall(JavaSide& java, std::string_view method) : env(&java.vm_->mainEnv()) {
    const MethodName name = java.resolve(method);
    const std::string symbol = exportedName(name.classPath, name.name);
    // Functions registered through RegisterNatives win over exported ones. If neither is found,
    // the function stays null and callNative returns a default value.
    function = java.vm_->findNative(name.classPath, name.name);
    if (!function) function = dlsym(RTLD_DEFAULT, symbol.c_str());
    if (!function) engine::logError("The library does not export {}", symbol);
    env->PushLocalFrame(0);
}

JavaSide::NativeCall::~NativeCall() {
    env->PopLocalFrame(nullptr);
}

jstring JavaSide::NativeCall::pass(std::string_view text) const {
    return engine::JniHelper::newString(env, text);
}

}  // namespace host
