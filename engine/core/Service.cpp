/*
 * Ends the program with a message that names the service in readable form.
 */
#include "engine/core/Service.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine {

void detail::serviceMisused(const std::type_info& service, const char* problem) {
    engine::logFatal("The service {} {}", typeName(service), problem);
}

}  // namespace engine
