#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// An object of the host's, let go when the last copy is. Null when there is none.
using HostObject = std::shared_ptr<void>;
/// An argument or a result; the first alternative is "none".
using HostValue = std::variant<std::monostate, bool, int, std::string, HostObject>;

struct HostCall {
    HostObject receiver; ///< null for a static method of the host's activity class
    const char* name;
    const char* signature; ///< in JNI notation, such as "(I)V"
    HostValue argument;
};

/// Calls the host's methods by name and signature. This class is a host that has none.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    /// A method that is missing is logged and skipped, and gives "none".
    HostValue callStatic(const char* name, const char* signature, HostValue argument = {});
    /// As callStatic; nothing is called on a null receiver.
    HostValue callMethod(const HostObject& receiver, const char* name, const char* signature, HostValue argument = {});

protected:
    /// Empty when the host has no such method.
    virtual std::optional<HostValue> invoke(const HostCall& /*call*/) { return std::nullopt; }

private:
    HostValue invokeOrLog(const HostCall& call);
};

/// The result as a T, or false, 0 or null when the host gave none.
template <class T>
T resultAs(const HostValue& result)
{
    const T* value = std::get_if<T>(&result);
    return value ? *value : T{};
}

} // namespace engine
