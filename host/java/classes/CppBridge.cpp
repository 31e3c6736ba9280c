#include "host/java/StandInClass.h"
#include "host/java/VirtualMachine.h"

namespace host::java {
namespace {

/// Finds the app's classes for threads whose own lookup sees only the system's, and calls native callables that the
/// library hands over.
class CppBridge : public StandInClass {
public:
    explicit CppBridge(JavaSide& java) : StandInClass(java, "io/corvane/core/CppBridge") {
        addMethod("findClass", {"(Ljava/lang/String;)Ljava/lang/Class;", [this](const JavaArguments& arguments) {
                                    const auto& path = std::get<std::string>(arguments.at(0));
                                    if (!java_.vm().hasClass(path)) throw std::runtime_error(path);
                                    return JavaValue(path);
                                }});
    }
};

const StandInClass::Registration<CppBridge> registration;

}  // namespace
}  // namespace host::java
