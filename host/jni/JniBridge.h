#pragma once

#include "engine/services/HostBridge.h"

#include <jni.h>

namespace jni {

/// Calls the methods of a Java host, on any thread that the JVM knows.
class JniBridge : public engine::HostBridge {
public:
    /// Static methods are looked up in the class of `activity`.
    JniBridge(JNIEnv* env, jobject activity);

private:
    std::optional<engine::HostValue> invoke(const engine::HostCall& call) override;
    /// May leave a Java exception pending.
    engine::HostValue callFound(JNIEnv* env, const engine::HostCall& call, jmethodID method) const;
    jclass activityClass() const { return static_cast<jclass>(m_activityClass.get()); }

    engine::HostObject m_activityClass;
};

/// Real UTF-8, which JNI's own string functions do not give beyond U+FFFF. Null gives "".
std::string toUtf8(JNIEnv* env, jstring text);

} // namespace jni
