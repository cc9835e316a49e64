/*
 * Reaches the host's activity for the partner service, rewarded videos, the device language and
 * sharing. Calls without a result go through callLogged, which writes a log line before and after;
 * the two that return something use callActivity directly and convert its result. Opening an
 * address and sending mail need no activity and go to static methods of the host.
 */
#include "Classes/shell/QmxNativeBridge.h"

#include "Classes/data/Codes.h"
#include "engine/core/Log.h"
#include "engine/services/Platform.h"

using engine::HostValue;

namespace {

// JVM notation for a method that takes one string and returns nothing.
constexpr const char* TAKES_STRING = "(Ljava/lang/String;)V";

/// The activity is fetched for every call, since the host may have replaced it.
HostValue callActivity(const char* method, const char* signature, HostValue argument = {})
{
    engine::HostBridge& host = engine::platform().host;
    const HostValue activity = host.callStatic("getJavaActivity", "()Ljava/lang/Object;");
    return host.callMethod(engine::resultAs<engine::HostObject>(activity), method, signature, std::move(argument));
}

// The log name is separate because it can differ from the host's method name: iga_pushon is logged
// for jni_IGA_pushon.
void callLogged(const char* logName, const char* method, const char* signature = "()V", HostValue argument = {})
{
    engine::logLine("Qmx - %s in", logName);
    callActivity(method, signature, std::move(argument));
    engine::logLine("Qmx - %s out", logName);
}

} // namespace

void QmxNativeBridge::iga_start()
{
    callLogged("jni_IGA_startSession", "jni_IGA_startSession");
}

void QmxNativeBridge::iga_end()
{
    callLogged("jni_IGA_endSession", "jni_IGA_endSession");
}

void QmxNativeBridge::iga_popup()
{
    callLogged("jni_IGA_popup", "jni_IGA_popup");
}

void QmxNativeBridge::iga_pushon()
{
    callLogged("iga_pushon", "jni_IGA_pushon");
}

void QmxNativeBridge::iga_pushoff()
{
    callLogged("iga_pushoff", "jni_IGA_pushoff");
}

void QmxNativeBridge::sn_video()
{
    callLogged("sn_video", "jni_SN_video");
}

bool QmxNativeBridge::sn_isvideo()
{
    engine::logLine("Qmx - sn_isvideo in");
    return engine::resultAs<bool>(callActivity("jni_SN_isVideo", "()Z"));
}

int QmxNativeBridge::getLanguage()
{
    engine::logLine("Qmx - getLanguage in");
    // The host's code is narrowed to a supported language before it is logged or returned, so
    // callers can use it as an index.
    const int language = languageOrEnglish(engine::resultAs<int>(callActivity("jni_getLanguage", "()I")));
    engine::logLine("Qmx - getLanguage out %d", language);
    return language;
}

void QmxNativeBridge::shareResult(const char* path)
{
    // A std::string is built from the path, so it must not be null.
    callLogged("shareResult", "shareResult", TAKES_STRING, std::string(path));
}

void openURLJNI(const char* url)
{
    engine::platform().host.callStatic("openURL", TAKES_STRING, std::string(url));
}

void sendMail()
{
    engine::platform().host.callStatic("sendMail", "()V");
}
