#include "host/java/StandInClass.h"

#include <filesystem>
#include <fstream>

#include <fmt/ranges.h>

#include "engine/core/Files.h"
#include "host/java/VirtualMachine.h"

namespace host {
namespace {

std::string describe(const JavaValue& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::string();
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

}  // namespace

// The map is made on first use, because Registration objects in other source files fill it during
// static initialization, whose order across files is not fixed.
std::map<std::type_index, StandInClass::Factory>& StandInClass::factories() {
    static std::map<std::type_index, Factory> registered;
    return registered;
}

// "org/orvalo/tessarine/Torch" gives the name "Torch". Without a slash, rfind gives npos, which
// plus one wraps to 0, so the whole path is the name.
StandInClass::StandInClass(JavaSide& java, std::string path)
    : java_(java), path_(std::move(path)), name_(path_.substr(path_.rfind('/') + 1)) {
    java_.vm().addClass(path_);
}

void StandInClass::addMethod(const std::string& name, JavaMethod method) {
    java_.vm().addMethod(path_, name, std::move(method));
}

void StandInClass::constant(const std::string& name, JavaValue result) {
    addMethod(name, {engine::javaSignature({}, result), [result](const JavaArguments&) { return result; }});
}

void StandInClass::addRecorded(const std::string& name, const JavaArguments& parameterTypes) {
    // The lambda keeps this, so the object must outlive any call of the method.
    auto print = [this, name](const JavaArguments& arguments) {
        if (java_.verbose) {
            std::string line = name_ + "." + name;
            for (const JavaValue& argument : arguments) line += " " + describe(argument);
            fmt::print(stderr, "{}\n", line);
        }
        return JavaValue();
    };
    addMethod(name, {engine::javaSignature(parameterTypes, {}), print});
}

std::string StandInClass::recall(const std::string& key) const {
    std::string value;
    // Reading up to a NUL instead of a newline keeps texts of several lines whole. A missing file
    // leaves value empty.
    std::getline(std::ifstream(preferenceFile(key)), value, '\0');
    return value;
}

void StandInClass::remember(const std::string& key, const std::string& value) const {
    const std::filesystem::path file = preferenceFile(key);
    engine::createDirectory(file.parent_path());
    engine::replaceFile(file, value);
}

std::string StandInClass::preferenceFile(const std::string& key) const {
    return std::filesystem::path(java_.dataFolder()) / "phone" / (name_ + "." + key);
}

}  // namespace host
