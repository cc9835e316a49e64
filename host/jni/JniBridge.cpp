/*
 * Carries the engine's calls to Java methods over JNI and brings their results back as HostValues.
 * invoke() opens a local frame, finds the method by name and signature, lets callFound() convert
 * the argument and make the call, then turns a thrown Java exception into a log line and an empty
 * value. Objects that must outlive the frame become global references through keep(). The
 * constructor sets the shared g_vm, which currentEnv() needs, so it has to run before a call or a
 * release.
 */
#include "host/jni/JniBridge.h"

#include "engine/core/Log.h"

#include <cstring>

using engine::HostCall;
using engine::HostObject;
using engine::HostValue;

namespace jni {
namespace {

JavaVM* g_vm = nullptr;

JNIEnv* currentEnv()
{
    void* env = nullptr;
    // GetEnv looks the thread up but does not attach it, so on a thread unknown to the JVM the
    // result is null.
    g_vm->GetEnv(&env, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(env);
}

/// Frees the local references made while it exists. The JVM would keep them until the native method
/// returns, which for a window's loop is when the game ends.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env)
    {
        if (env->PushLocalFrame(CAPACITY) != JNI_OK)
            throw std::bad_alloc();
    }
    LocalFrame(const LocalFrame&) = delete;
    // Passing nullptr lets no reference survive the frame; whatever has to outlive it must go
    // through keep() first.
    ~LocalFrame() { m_env->PopLocalFrame(nullptr); }

private:
    static constexpr int CAPACITY = 16;

    JNIEnv* m_env;
};

HostObject keep(JNIEnv* env, jobject object)
{
    if (!object)
        return {};
    // A JNIEnv belongs to one thread, so the releaser asks for the env of the thread that drops
    // the object instead of capturing this one.
    return {env->NewGlobalRef(object), [](jobject kept) { currentEnv()->DeleteGlobalRef(kept); }};
}

jobject toJavaString(JNIEnv* env, const std::string& text)
{
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    if (!bytes)
        throw std::bad_alloc();
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass string = env->FindClass("java/lang/String");
    jmethodID decode = env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    // The bytes are decoded by Java's String constructor because NewStringUTF expects JNI's
    // modified UTF-8. For the plain ASCII charset name both encodings agree.
    return env->NewObject(string, decode, bytes, env->NewStringUTF("UTF-8"));
}

jvalue toJava(JNIEnv* env, const HostValue& value)
{
    if (const auto* flag = std::get_if<bool>(&value))
        return {.z = *flag};
    if (const auto* number = std::get_if<int>(&value))
        return {.i = *number};
    if (const auto* text = std::get_if<std::string>(&value))
        return {.l = toJavaString(env, *text)};
    return {.l = static_cast<jobject>(engine::resultAs<HostObject>(value).get())};
}

/// Clears the pending exception and says what it was.
std::string takeException(JNIEnv* env)
{
    jthrowable exception = env->ExceptionOccurred();
    // JNI permits hardly any call while an exception is pending, so it is cleared before
    // toString() is looked up.
    env->ExceptionClear();
    jmethodID describe = env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    jobject text = env->CallObjectMethod(exception, describe);
    // toString() may throw in its turn, and that exception is dropped.
    env->ExceptionClear();
    return toUtf8(env, static_cast<jstring>(text));
}

} // namespace

JniBridge::JniBridge(JNIEnv* env, jobject activity)
{
    env->GetJavaVM(&g_vm);
    const LocalFrame frame(env);
    m_activityClass = keep(env, env->GetObjectClass(activity));
}

std::optional<HostValue> JniBridge::invoke(const HostCall& call)
{
    JNIEnv* env = currentEnv();
    const LocalFrame frame(env);
    auto* receiver = static_cast<jobject>(call.receiver.get());
    jmethodID method = receiver ? env->GetMethodID(env->GetObjectClass(receiver), call.name, call.signature)
                                : env->GetStaticMethodID(activityClass(), call.name, call.signature);
    // A failed lookup leaves a Java error pending, which must be cleared before further JNI calls.
    // The nullopt tells a missing method from one that threw, which gives an empty HostValue.
    if (!method) {
        env->ExceptionClear();
        return std::nullopt;
    }

    HostValue result = callFound(env, call, method);
    if (!env->ExceptionCheck())
        return result;
    engine::logLine("host method %s threw %s", call.name, takeException(env).c_str());
    return HostValue{};
}

HostValue JniBridge::callFound(JNIEnv* env, const HostCall& call, jmethodID method) const
{
    const jvalue argument = toJava(env, call.argument);
    // Converting the argument can itself raise an exception. The method is then not called, and
    // invoke() reports what is pending.
    if (env->ExceptionCheck())
        return {};
    const auto through = [&](auto instanceCall, auto staticCall) {
        return call.receiver ? (env->*instanceCall)(static_cast<jobject>(call.receiver.get()), method, &argument)
                             : (env->*staticCall)(activityClass(), method, &argument);
    };

    // The character after the closing bracket is the return type: "(I)Z" gives 'Z'. The signature
    // must contain that bracket.
    switch (std::strchr(call.signature, ')')[1]) {
    case 'Z':
        return through(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) != JNI_FALSE;
    case 'I':
        return through(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA);
    case 'L': {
        jobject object = through(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
        // The returned object means nothing after an exception. Otherwise its global reference is
        // made here, before invoke()'s frame frees the local one.
        return keep(env, env->ExceptionCheck() ? nullptr : object);
    }
    default:
        through(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
        return {};
    }
}

std::string toUtf8(JNIEnv* env, jstring text)
{
    if (!text)
        return {};
    const LocalFrame frame(env);
    jmethodID encode = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    // Java's encoder writes a character beyond U+FFFF as four bytes, where GetStringUTFChars would
    // give two surrogates of three bytes each.
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, encode, env->NewStringUTF("UTF-8")));
    if (env->ExceptionCheck())
        throw std::bad_alloc();
    const jsize size = env->GetArrayLength(bytes);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

} // namespace jni
