#pragma once

/// Calls on the host's activity object. A method that the host lacks is skipped.
class QmxNativeBridge {
public:
    QmxNativeBridge() = delete;

    // The partner service: its session, its popup and its push notifications.
    static void iga_start();
    static void iga_end();
    static void iga_popup();
    static void iga_pushon();
    static void iga_pushoff();

    /// Asks for a rewarded video; the host calls back only if it is watched.
    static void sn_video();
    static bool sn_isvideo();

    /// The device's language, or LANG_ENG when the host names none of ours.
    static int getLanguage();
    static void shareResult(const char* path);
};

extern "C" {
void openURLJNI(const char* url);
void sendMail();
}
