#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "host/java/JavaSide.h"

namespace host {

/// The base of every class of the Java side. A new class is one source file in `classes/`, with a header only if tests
/// need to set it up:
///
///     class Torch : public StandInClass {
///     public:
///         explicit Torch(JavaSide& java) : StandInClass(java, "org/orvalo/tessarine/Torch") {
///             method("turn", [this](bool on) { report("onTurned", on); });
///         }
///     };
///     const StandInClass::Registration<Torch> registration;
///
/// A method runs on the thread that calls it.
class StandInClass {
public:
    using Factory = std::unique_ptr<StandInClass> (*)(JavaSide&);

    template <class Class>
    struct Registration {
        Registration() {
            factories()[typeid(Class)] = [](JavaSide& java) -> std::unique_ptr<StandInClass> {
                return std::make_unique<Class>(java);
            };
        }
    };

    static std::map<std::type_index, Factory>& factories();

    StandInClass(const StandInClass&) = delete;
    StandInClass& operator=(const StandInClass&) = delete;
    virtual ~StandInClass() = default;

    const std::string& path() const { return path_; }

    /// The library has just been loaded. The place to forget the last process and to post the first reports.
    virtual void onProcessStarted() {}

protected:
    using Text = const std::string&;

    StandInClass(JavaSide& java, std::string path);

    /// Adds a static method, whose signature follows from the types of the lambda.
    template <class Lambda>
    void method(const std::string& name, Lambda lambda) {
        addMethod(name, JavaMethod::from(std::move(lambda)));
    }
    void addMethod(const std::string& name, JavaMethod method);

    /// Adds a method without arguments that always gives the same answer.
    void constant(const std::string& name, JavaValue result);

    /// Adds a method without a result that is only recorded, and printed when the program is verbose.
    template <class... Parameters>
    void recorded(const std::string& name) {
        addRecorded(name, {engine::javaType<Parameters>()...});
    }

    /// Calls one of this class's native methods in a later frame.
    template <class... Arguments>
    void report(const std::string& native, Arguments... arguments) {
        java_.postNative(name_ + "." + native, std::move(arguments)...);
    }

    /// Small texts that the phone keeps between runs, each written whole or not at all. One that was never stored is
    /// empty.
    std::string recall(const std::string& key) const;
    void remember(const std::string& key, const std::string& value) const;

    JavaSide& java_;

private:
    void addRecorded(const std::string& name, const JavaArguments& parameterTypes);
    std::string preferenceFile(const std::string& key) const;

    std::string path_;
    std::string name_;
};

}  // namespace host
