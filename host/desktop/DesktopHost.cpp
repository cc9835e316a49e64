/*
 * Answers the calls that the game makes to its host, through a table from a method's name and JNI
 * signature to a function. The constructor fills the table and invoke looks up each call in it.
 * Leaderboards and achievements take two calls: one selects a board or an achievement, and the
 * next acts on the one selected.
 */
#include "host/desktop/DesktopHost.h"

#include "Classes/data/Codes.h"
#include "Classes/shell/EntryPoints.h"
#include "engine/core/Log.h"

#include <cctype>
#include <cstdlib>

using engine::HostValue;

namespace desktop {
namespace {

constexpr int PROGRESS_COMPLETE = 100;

/// By language code. Every Chinese locale gets the one Chinese that the game has.
constexpr std::string_view LOCALE_LANGUAGES[LANG_COUNT] = {"en", "ko", "es", "pt", "ar", "tr", "zh"};

/// Such as "pt_BR.UTF-8". Read from the environment, so that the locale need not be installed.
std::string_view messageLocale()
{
    // The usual precedence: LC_ALL overrides the other two and LANG is the fallback. An empty
    // variable counts as not set.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale)
            return locale;
    }
    return {};
}

int deviceLanguage()
{
    const std::string_view locale = messageLocale();
    // The index in the table is the language's number, so the table must follow the order of the
    // LANG_ constants. "pt_BR.UTF-8" is cut at the underscore to "pt" and gives 3; "C" or an empty
    // locale matches nothing and falls to English.
    for (int language = 0; language < LANG_COUNT; ++language) {
        if (locale.substr(0, locale.find_first_of("_.@")) == LOCALE_LANGUAGES[language])
            return language;
    }
    return LANG_ENG;
}

std::string fileUrl(const std::string& absolutePath)
{
    std::string url = "file://";
    for (const unsigned char byte : absolutePath) {
        // The bytes are unsigned because std::isalnum is undefined for most negative values and
        // %02X must print two digits. A space becomes %20, and a # becomes %23 instead of starting
        // a fragment.
        if (byte < 0x80 &&
            (std::isalnum(byte) || std::string_view("/-._~").find(static_cast<char>(byte)) != std::string_view::npos))
            url += static_cast<char>(byte);
        else
            url += engine::formatted("%%%02X", byte);
    }
    return url;
}

} // namespace

template <class... Argument>
void DesktopHost::define(const std::string& nameAndSignature, auto body)
{
    m_methods[nameAndSignature] = [body]([[maybe_unused]] const HostValue& argument) -> HostValue {
        // Argument is empty or one type. When it is empty, the expansion passes nothing to the
        // body. A body without a result yields an empty HostValue.
        if constexpr (std::is_void_v<std::invoke_result_t<decltype(body), Argument...>>) {
            body(engine::resultAs<Argument>(argument)...);
            return {};
        } else {
            return body(engine::resultAs<Argument>(argument)...);
        }
    };
}

DesktopHost::DesktopHost(const std::filesystem::path& dataFolder, Desktop desktop)
    : m_desktop(std::move(desktop)), m_service(dataFolder / "records.txt")
{
    defineActivity();
    defineGameService();
}

void DesktopHost::defineActivity()
{
    // The deleter does nothing, because the handle points at this host without owning it.
    define("getJavaActivity()Ljava/lang/Object;", [this] { return engine::HostObject(this, [](void*) {}); });
    define("jni_getLanguage()I", deviceLanguage);

    define("jni_SN_isVideo()Z", [] { return true; });
    define("jni_SN_video()V", cppRewaredVideo);

    // There is no partner service.
    for (const std::string method : {"startSession", "endSession", "popup", "pushon", "pushoff"})
        define("jni_IGA_" + method + "()V", [] {});

    define<std::string>("shareResult(Ljava/lang/String;)V",
                        [this](const std::string& path) { m_desktop.openUrl(fileUrl(path)); });
    define<std::string>("openURL(Ljava/lang/String;)V", m_desktop.openUrl);
    define("sendMail()V", [this] { m_desktop.openUrl("mailto:" CONTACT_ADDRESS "?subject=Varnole"); });
}

void DesktopHost::defineGameService()
{
    define("isGPGSupported()Z", [] { return true; });

    // Until a board is opened m_board is -1, for which GameService ignores a submitted score and
    // answers 0 to a query.
    define<int>("openLeaderboard(I)V", [this](int board) { m_board = board; });
    define<int>("submitScoreToLeaderboard(I)V", [this](int score) { m_service.submitScore(m_board, score); });
    define("collectScore()I", [this] { return m_service.bestScore(m_board); });
    define("openLeaderboardMenu()V", [this] { m_desktop.showMessage("Leaderboards", m_service.describeBoards()); });

    define<int>("openAchievement(I)V", [this](int achievement) { m_achievement = achievement; });
    define<int>("updateAchievement(I)V", [this](int progress) {
        if (progress >= PROGRESS_COMPLETE)
            m_service.unlock(m_achievement);
    });
    define<int>("updateAchievementnum(I)V", [this](int steps) { m_service.addSteps(m_achievement, steps); });
    define("showAchievements()V", [this] { m_desktop.showMessage("Achievements", m_service.describeAchievements()); });
}

std::optional<HostValue> DesktopHost::invoke(const engine::HostCall& call)
{
    const auto method = m_methods.find(std::string(call.name) + call.signature);
    // Having no value at all tells an unknown method from a void one, which returns an empty
    // HostValue.
    if (method == m_methods.end())
        return std::nullopt;
    return method->second(call.argument);
}

} // namespace desktop
