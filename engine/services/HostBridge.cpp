/*
 * Packs calls into a HostCall for the virtual invoke, which a derived host overrides, and turns a
 * missing method into a log line and an empty value.
 */
#include "engine/services/HostBridge.h"

#include "engine/core/Log.h"

namespace engine {

HostValue HostBridge::callStatic(const char* name, const char* signature, HostValue argument)
{
    return invokeOrLog({nullptr, name, signature, std::move(argument)});
}

HostValue HostBridge::callMethod(const HostObject& receiver, const char* name, const char* signature,
                                 HostValue argument)
{
    if (!receiver)
        return {};
    return invokeOrLog({receiver, name, signature, std::move(argument)});
}

HostValue HostBridge::invokeOrLog(const HostCall& call)
{
    // A method that ran without a result still fills the optional, so it is not logged.
    if (std::optional<HostValue> result = invoke(call))
        return std::move(*result);
    logLine("host method not found: %s %s", call.name, call.signature);
    return {};
}

} // namespace engine
