/*
 * Keeps the classes, methods, native functions and attached threads of a pretend Java machine, and
 * offers the JNI invocation functions over them. One mutex guards these tables, while invoke
 * passes a found method to the dispatcher without taking it. Each attached thread owns one
 * JavaThread, found by its thread id.
 */
#include "host/java/VirtualMachine.h"

#include "host/java/JavaThread.h"

namespace host {

VirtualMachine::VirtualMachine(Dispatcher dispatcher) : JavaVM{}, dispatcher_(std::move(dispatcher)) {
    static constexpr JNIInvokeInterface_ kFunctions = {
        .AttachCurrentThread = [](JavaVM* vm, void** env, void* /*options*/) -> jint {
            *env = static_cast<JNIEnv*>(static_cast<VirtualMachine*>(vm)->attachCurrentThread());
            return JNI_OK;
        },
        .DetachCurrentThread = [](JavaVM* vm) -> jint {
            static_cast<VirtualMachine*>(vm)->detachCurrentThread();
            return JNI_OK;
        },
        .GetEnv = [](JavaVM* vm, void** env, jint /*version*/) -> jint {
            *env = static_cast<JNIEnv*>(static_cast<VirtualMachine*>(vm)->currentThread());
            return *env ? JNI_OK : JNI_EDETACHED;
        },
    };
    functions = &kFunctions;
    // The thread that builds the machine becomes the main one. It must stay attached while
    // mainEnv() is in use, as detaching destroys its JavaThread.
    mainThread_ = attachCurrentThread();
}

VirtualMachine::~VirtualMachine() = default;

void VirtualMachine::addClass(const std::string& path) {
    const std::lock_guard lock(mutex_);
    classes_.insert(path);
}

void VirtualMachine::addMethod(const std::string& classPath, const std::string& name, JavaMethod method) {
    const std::lock_guard lock(mutex_);
    methods_.push_back({std::move(method), classPath, name});
}

void VirtualMachine::removeMethod(const std::string& classPath, const std::string& name) {
    const std::lock_guard lock(mutex_);
    for (Method& method : methods_) {
        // Entries are marked and not erased, since findMethod hands out pointers to them. Every
        // overload of the name is marked, but one added later is found again.
        if (method.name == name && method.classPath == classPath) method.removed = true;
    }
}

bool VirtualMachine::hasClass(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    // Any path under java/lang/ counts as present without being added.
    return path.starts_with("java/lang/") || classes_.contains(path);
}

const VirtualMachine::Method* VirtualMachine::findMethod(const std::string& classPath, const std::string& name,
                                                         std::string_view signature) const {
    const std::lock_guard lock(mutex_);
    for (const Method& method : methods_) {
        if (method.removed || method.name != name || method.classPath != classPath) continue;
        // An empty signature accepts the first overload added that is not removed.
        if (signature.empty() || method.signature == signature) return &method;
    }
    return nullptr;
}

JavaValue VirtualMachine::invoke(const Method& method, const JavaArguments& arguments) const {
    return dispatcher_(method.classPath, method.name, method, arguments);
}

void VirtualMachine::registerNative(const std::string& classPath, const std::string& name, void* function) {
    const std::lock_guard lock(mutex_);
    // The signature is not part of the key, so a second registration of the same name replaces the
    // first.
    natives_[{classPath, name}] = function;
}

void* VirtualMachine::findNative(const std::string& classPath, const std::string& name) const {
    const std::lock_guard lock(mutex_);
    const auto found = natives_.find({classPath, name});
    return found == natives_.end() ? nullptr : found->second;
}

JNIEnv& VirtualMachine::mainEnv() const {
    return *mainThread_;
}

size_t VirtualMachine::attachedThreads() const {
    const std::lock_guard lock(mutex_);
    return threads_.size();
}

JavaThread* VirtualMachine::currentThread() const {
    const std::lock_guard lock(mutex_);
    const auto found = threads_.find(std::this_thread::get_id());
    return found == threads_.end() ? nullptr : found->second.get();
}

JavaThread* VirtualMachine::attachCurrentThread() {
    const std::lock_guard lock(mutex_);
    std::unique_ptr<JavaThread>& thread = threads_[std::this_thread::get_id()];
    // Attaching again returns the same JavaThread and keeps no count, so a single detach ends it.
    if (!thread) thread = std::make_unique<JavaThread>(*this);
    return thread.get();
}

void VirtualMachine::detachCurrentThread() {
    const std::lock_guard lock(mutex_);
    threads_.erase(std::this_thread::get_id());
}

}  // namespace host
