/*
 * Runs the game against the desktop's own host and checks what reaches the message box, the opened
 * addresses, the log and records.txt. The game's calls go through the engine platform to the host,
 * whose two callbacks keep the last box text in m_box and collect addresses in opened. Calling
 * startHost() again stands for a new launch: host and platform are replaced while the data folder
 * stays, so a record that survives has come from the file. The last test needs no game and checks
 * the achievement list alone.
 */
#include "host/desktop/DesktopHost.h"

#include "Classes/shell/GameSharing.h"
#include "Classes/shell/QmxNativeBridge.h"
#include "host/desktop/AchievementList.h"
#include "tests/support/Game.h"

#include <gmock/gmock.h>

#include <fstream>
#include <numeric>

using testing::AllOf;
using testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

/// The game, with its host calls going to the desktop's host.
class DesktopHostTest : public testing::Test, protected Game {
protected:
    DesktopHostTest() { startHost(); }

    void startHost()
    {
        m_host.emplace(dataFolder.path, desktop::DesktopHost::Desktop{
                                            [this](const std::string&, const std::string& text) { m_box = text; },
                                            [this](const std::string& url) { opened.push_back(url); }});
        // Built after the host, since it is given *m_host, and built anew with each host.
        // setPlatform() takes a pointer into the optional, so the fixture has to own the platform
        // for as long as the game runs.
        m_platform.emplace(engine::Platform{store, audio, *m_host, platform.assetFolder, dataFolder.path});
        engine::setPlatform(&*m_platform);
    }

    std::string boards()
    {
        // The host hands its text to the box callback before this call returns, so m_box can be
        // read at once.
        GameSharing::ShowLeaderBoardMenu();
        return m_box;
    }

    std::string achievements()
    {
        GameSharing::ShowAchievementsUI();
        return m_box;
    }

    const fs::path file = dataFolder.path / "records.txt";
    Lines opened;

private:
    std::string m_box;
    std::optional<desktop::DesktopHost> m_host;
    std::optional<engine::Platform> m_platform;
};

TEST_F(DesktopHostTest, HasEveryMethodAndOpensAddressesThroughTheDesktop)
{
    for (const auto call : {QmxNativeBridge::iga_start, QmxNativeBridge::iga_end, QmxNativeBridge::iga_popup,
                            QmxNativeBridge::iga_pushon, QmxNativeBridge::iga_pushoff, GameSharing::collectScore})
        call();
    QmxNativeBridge::shareResult("/home/zoë/50% #1/screenshot.png");
    openURLJNI("https://example.com/a?b");
    sendMail();
    // The path is escaped byte by byte: ë is C3 AB in UTF-8, "%" becomes %25, the space %20 and
    // "#" %23, while slashes stay. An address that is already a URL passes unchanged, with its
    // "?".
    EXPECT_EQ(opened, (Lines{"file:///home/zo%C3%AB/50%25%20%231/screenshot.png", "https://example.com/a?b",
                             "mailto:" CONTACT_ADDRESS "?subject=Varnole"}));
    EXPECT_EQ(countContaining(log, "not found"), 0);
}

TEST_F(DesktopHostTest, AVideoIsReadyAndWatchedAtOnce)
{
    skipTutorials();
    g_GData->m_fEnergyTime = 120;
    tap(toLobby()->m_pMenuLayer->m_pNormalBtn);
    answer(ANSWER_FIRST);
    step(2);
    EXPECT_EQ(g_GData->m_fEnergyTime, 0);
}

TEST_F(DesktopHostTest, TheLanguageFollowsTheLocale)
{
    // The first variable that isn't empty decides, in the order LC_ALL, LC_MESSAGES, LANG. So "C"
    // in LC_ALL gives English although LANG is Turkish, and "kok_IN" must not pass for Korean
    // because it begins with "ko".
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        int language;
    } cases[] = {
        {"", "", "ko_KR.UTF-8", LANG_KOR},
        {"", "pt_BR", "es_ES", LANG_PRT},
        {"ar", "tr_TR", "es_ES", LANG_ARA},
        {"", "", "zh_TW.Big5", LANG_TAI},
        {"", "", "kok_IN", LANG_ENG},
        {"C", "", "tr_TR", LANG_ENG},
        {"", "", "", LANG_ENG},
    };
    for (const auto& [all, messages, lang, language] : cases) {
        // The environment belongs to the whole process, so each case sets the three variables, the
        // empty ones included.
        setenv("LC_ALL", all, 1);
        setenv("LC_MESSAGES", messages, 1);
        setenv("LANG", lang, 1);
        EXPECT_EQ(QmxNativeBridge::getLanguage(), language) << lang;
    }
}

TEST_F(DesktopHostTest, KeepsBestScoresAndAchievementsAcrossLaunches)
{
    GameSharing::SubmitScore(12345, LEADERBOARD_SCORE);
    GameSharing::SubmitScore(99, LEADERBOARD_SCORE);
    GameSharing::UnlockAchivement(ACH_COMBO_123);
    // One battle per launch, so each count has to continue from the file. Seven pass the 5 of the
    // first achievement and stand at 7 of the 10 of the second; with the combo that makes 2
    // unlocked.
    for (int battle = 0; battle < 7; ++battle) {
        startHost();
        GameSharing::UnlockAchivementnum(ACH_BATTLES_1, 1);
        GameSharing::UnlockAchivementnum(ACH_BATTLES_2, 1);
    }
    startHost();
    EXPECT_THAT(boards(), AllOf(HasSubstr("Best score: 12,345\n"), HasSubstr("Longest combo: none yet\n")));
    EXPECT_THAT(achievements(),
                AllOf(HasSubstr("Unlocked: 2 of 111\n"), HasSubstr("Battles 1/8 - next: play 10 battles (7 so far)\n"),
                      HasSubstr("Combos 1/14 - next: reach a combo of 280\n")));
}

TEST_F(DesktopHostTest, WritesOnlyOnAChangeAndAFailedWriteLosesNothing)
{
    const auto report = [] {
        GameSharing::SubmitScore(10, LEADERBOARD_COMBO);
        GameSharing::UnlockAchivement(ACH_LOBBY);
        GameSharing::UnlockAchivementnum(ACH_BATTLES_1, 5);
    };
    // The second report below repeats this one and changes nothing: 10 is no new best, and both
    // achievements are already unlocked.
    report();
    const auto size = fs::file_size(file);

    const fs::path draft = file.string() + ".new";
    // Writing to /dev/full fails as on a full disk. The host writes its draft under this name, so
    // with the link in place an attempt to save shows up in the log.
    fs::create_symlink("/dev/full", draft);
    report();
    EXPECT_EQ(countContaining(log, "cannot write"), 0);
    GameSharing::SubmitScore(200, LEADERBOARD_COMBO);
    EXPECT_EQ(countContaining(log, "cannot write"), 1);
    // The failed draft has not touched the records that were there before.
    EXPECT_EQ(fs::file_size(file), size);

    fs::remove(draft);
    // The next change saves the 200 as well, which the host had kept in memory after the failure.
    GameSharing::UnlockAchivement(ACH_COMBO_123);
    startHost();
    EXPECT_THAT(boards(), HasSubstr("Longest combo: 200\n"));
}

TEST_F(DesktopHostTest, KeepsWhatMakesSenseInADamagedFile)
{
    // Mixes unknown ids, a number too large for an int, bytes that are not text, a negative count,
    // a sum that would overflow and a last line without its value. Only "board 0 7" and the count
    // for achievement 42 leave a mark.
    std::ofstream(file) << "board 9 5\nboard 1 99999999999\n\xff\xfe\nachievement 111 1\nachievement 41 -3\n"
                           "achievement 42 2147483647\nachievement 42 2147483647\nboard 0 7\nboard 1";
    startHost();
    EXPECT_THAT(boards(), AllOf(HasSubstr("Best score: 7\n"), HasSubstr("Longest combo: none yet\n")));
    EXPECT_THAT(achievements(), AllOf(HasSubstr("Unlocked: 1 of"), HasSubstr("play 5 battles (0 so far)")));
}

TEST(AchievementListTest, NamesEveryAchievementOnce)
{
    std::vector<int> ids;
    for (const desktop::AchievementInfo& info : desktop::achievementList())
        ids.push_back(info.id);
    // Once sorted, the ids must be 0 to ACH_COUNT - 1, so a gap, a duplicate or an id out of range
    // each breaks the comparison.
    std::ranges::sort(ids);
    std::vector<int> all(ACH_COUNT);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(ids, all);
}

} // namespace
