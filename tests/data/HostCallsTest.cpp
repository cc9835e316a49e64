/*
 * Checks which host methods the game's service and activity wrappers call, in what order, and what
 * they log. The recording host writes each call down as text with its arguments, returns whatever
 * a test puts into its answers, and behaves as if the methods named in missing did not exist.
 * Service calls ask for availability before they act; activity calls fetch the activity first.
 */
#include "Classes/shell/GameSharing.h"
#include "Classes/shell/QmxNativeBridge.h"
#include "tests/support/Recorders.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

class HostCallsTest : public testing::Test, protected RecordingPlatform {};

// One call of each kind, shared by the tests with and without the service, so that both judge the
// same sequence.
void useTheGameService()
{
    GameSharing::SubmitScore(1234, LEADERBOARD_POWER);
    GameSharing::UnlockAchivement(76);
    GameSharing::UnlockAchivementnum(41, 1);
    GameSharing::ShowLeaderBoardMenu();
    GameSharing::ShowAchievementsUI();
}

TEST_F(HostCallsTest, EachServiceCallAsksForTheServiceThenSelectsThenActs)
{
    // The availability question comes back before each of the five actions, so an answer is not
    // carried over from one call to the next.
    useTheGameService();
    // clang-format off
    EXPECT_EQ(host.calls, (Lines{"isGPGSupported", "openLeaderboard(3)", "submitScoreToLeaderboard(1234)",
                                 "isGPGSupported", "openAchievement(76)", "updateAchievement(100)",
                                 "isGPGSupported", "openAchievement(41)", "updateAchievementnum(1)",
                                 "isGPGSupported", "openLeaderboardMenu",
                                 "isGPGSupported", "showAchievements"}));
    // clang-format on
    EXPECT_EQ(log, (Lines{"Qmx_ShowAchievementsUI in", "Qmx_ShowAchievementsUI in_1", "Qmx_ShowAchievementsUI out"}));
}

TEST_F(HostCallsTest, NothingReachesAnUnavailableService)
{
    // Here the method exists and says no; further down it doesn't exist at all.
    host.answers["isGPGSupported"] = false;
    useTheGameService();
    // Five questions and nothing after them: each call stops at the refusal.
    EXPECT_EQ(host.calls, Lines(5, "isGPGSupported"));
    // The middle line tells the branches apart, in_1 with the service and in_2 without it.
    EXPECT_EQ(log, (Lines{"Qmx_ShowAchievementsUI in", "Qmx_ShowAchievementsUI in_2", "Qmx_ShowAchievementsUI out"}));

    forget();
    host.missing = {"isGPGSupported"};
    useTheGameService();
    // A missing method leaves no entry, so even the questions are absent, and the failed lookup
    // counts as a refusal.
    EXPECT_THAT(host.calls, IsEmpty());
}

TEST_F(HostCallsTest, AMissingServiceMethodIsSkipped)
{
    host.missing = {"openLeaderboard"};
    GameSharing::SubmitScore(5, LEADERBOARD_SCORE);
    // The missing selection is passed over and the score is still submitted.
    EXPECT_EQ(host.calls, (Lines{"isGPGSupported", "submitScoreToLeaderboard(5)"}));

    host.answers["collectScore"] = 77;
    GameSharing::collectScore();
    EXPECT_EQ(GameSharing::localPlayerScore, 77);
    host.missing = {"collectScore"};
    GameSharing::collectScore();
    // The 77 from before must not survive a failed call, so the score falls back to 0.
    EXPECT_EQ(GameSharing::localPlayerScore, 0);
}

TEST_F(HostCallsTest, ActivityCallsFetchTheActivityFirstAndAreLogged)
{
    // The call and the log name are separate columns because they differ for pushon, pushoff and
    // sn_video. The lambda supplies the argument of shareResult and, capturing nothing, still
    // converts to a plain function pointer.
    const std::tuple<void (*)(), std::string, std::string> cases[] = {
        {QmxNativeBridge::iga_start, "jni_IGA_startSession", "jni_IGA_startSession"},
        {QmxNativeBridge::iga_end, "jni_IGA_endSession", "jni_IGA_endSession"},
        {QmxNativeBridge::iga_popup, "jni_IGA_popup", "jni_IGA_popup"},
        {QmxNativeBridge::iga_pushon, "jni_IGA_pushon", "iga_pushon"},
        {QmxNativeBridge::iga_pushoff, "jni_IGA_pushoff", "iga_pushoff"},
        {QmxNativeBridge::sn_video, "jni_SN_video", "sn_video"},
        {[] { QmxNativeBridge::shareResult("a.png"); }, "shareResult(a.png)", "shareResult"},
    };
    for (const auto& [operation, call, logName] : cases) {
        forget();
        operation();
        // The activity is expected again after each forget(), so it is fetched per call and not
        // kept.
        EXPECT_EQ(host.calls, (Lines{"getJavaActivity", call}));
        EXPECT_EQ(log, (Lines{"Qmx - " + logName + " in", "Qmx - " + logName + " out"}));
    }
}

TEST_F(HostCallsTest, OnlyOurLanguageCodesAreAccepted)
{
    // 6 is the last valid code. 7 and -1 lie just outside the range and become 0, which is also
    // the value that gets logged.
    for (const auto& [answer, language] : {std::pair{6, 6}, {7, 0}, {-1, 0}}) {
        forget();
        host.answers["jni_getLanguage"] = answer;
        EXPECT_EQ(QmxNativeBridge::getLanguage(), language);
        EXPECT_EQ(log, (Lines{"Qmx - getLanguage in", "Qmx - getLanguage out " + std::to_string(language)}));
    }
}

TEST_F(HostCallsTest, WithoutTheActivityOrTheMethodThereIsNoVideoAndEnglish)
{
    // Korean is set so that the English expected below can only come from the fallback.
    host.answers["jni_getLanguage"] = LANG_KOR;
    EXPECT_TRUE(QmxNativeBridge::sn_isvideo());
    // Unlike the calls above, this one logs its entry but no "out" line.
    EXPECT_EQ(log, Lines{"Qmx - sn_isvideo in"});

    using Methods = std::set<std::string>;
    // First the activity itself can't be fetched, then it can but lacks both methods; the outcome
    // has to be the same.
    for (const Methods& missing : {Methods{"getJavaActivity"}, Methods{"jni_SN_isVideo", "jni_getLanguage"}}) {
        host.missing = missing;
        EXPECT_FALSE(QmxNativeBridge::sn_isvideo());
        EXPECT_EQ(QmxNativeBridge::getLanguage(), LANG_ENG);
    }
}

TEST_F(HostCallsTest, TheWebPageAndMailNeedNoActivity)
{
    openURLJNI("https://example.com/");
    sendMail();
    EXPECT_EQ(host.calls, (Lines{"openURL(https://example.com/)", "sendMail"}));
    EXPECT_THAT(log, IsEmpty());
}

} // namespace
