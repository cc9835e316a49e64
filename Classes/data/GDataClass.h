#pragma once

#include "Classes/data/Codes.h"
#include "Classes/data/SaveKeys.h"

constexpr int MAX_NUT = 2'000'000'000;
/// Ceiling of a boost's multiplier and of its seconds: a round number that an int still holds.
constexpr float MAX_BOOST = 2e9f;
constexpr int NICKNAME_SIZE = 300;

// What getComboRatingsData is asked for.
constexpr int COMBO_RATING_MIN = 0;   ///< the lowest combo of a class
constexpr int COMBO_RATING_MAX = 1;   ///< the highest combo of a class; the last class has none
constexpr int COMBO_RATING_CLASS = 2; ///< the class of a combo
constexpr int COMBO_CLASS_COUNT = 10;

/// The player's whole state and the rules that change it. A rule saves what it changes at once; a screen
/// that writes a saved member itself calls saveData, since nothing is saved on exit.
class GDataClass {
public:
    /// Needs g_GameDB, whose tables bound the loaded values.
    void init();
    void release() {}
    /// Brings the unsaved members in line after newGameData and saveDataAll.
    void GameReset();

    /// Changes the members only.
    void newGameData();
    void loadDataAll();
    void saveDataAll();
    void saveData(int number);
    void savePartsSub(int kind, int slot);

    /// Earns or spends gems; the balance stays within 0 and MAX_NUT.
    void getNut(int delta);

    /// Not saved: a battle writes the HP once, at its end.
    void bossDmg(int damage);
    void bossSave();
    void bossRewardGet(int kind, int amount);

    void saveFightingPower(int score);
    void saveCombo(int combo);
    void saveBestAtkCount(int hits);
    void saveTouchCount(int hits, int touches);
    /// Toggles the switch.
    void saveOptFlag(int index);

    // The caller checks the last level, stage or rank and takes the price.
    void powerUp();
    void evolutionUp();
    void partsUp(int kind);
    void partsUpgrade(int kind);
    void buyMedal(int kind, int index);

    /// The rank that all gear has reached.
    int getAllPartsRank() const;
    int getBestPartsRank() const;
    void partsSubNew(int kind, int slot, int type, int level, float value);
    float getPartsSubSum(int type) const;
    /// All gear at the top rank, and all sub-options of one type.
    bool getAllPartsSubType() const;
    /// All gear at the top rank, and all sub-options at the top grade.
    bool getAllPartsSubRank() const;
    int getMedalCount(int kind) const;

    /// A boost adds `value2` minutes and raises the multiplier to `value1`.
    void getPushItem(int kind, float value1, float value2);
    /// Replaces the running boost.
    void setMultiple(float multiple, float seconds);

    // Each returns whether its timer was running, so it is still true in the frame that ends it.
    bool roopMultipleTime(float dt);
    /// For the battle, which saves only when the boost ends.
    bool roopMultipleTimePlay(float dt);
    bool roopEnergyTime(float dt);
    bool roopStopTime(float dt);

    int getComboRatingsData(int mode, int value) const;

    // Design units of the running scene.
    float m_fWinWidth = 0;
    float m_fWinHeight = 0;
    float m_fTopMargin = 0;

    // A member ending in View is the number on screen, which the lobby rolls toward the real one.
    unsigned m_nNut = 0; ///< gems
    unsigned m_nNutView = 0;
    int m_nEvolution = 0;
    int m_nLevel = 0;
    bool m_bDicReward[CREATURE_COUNT] = {}; ///< bestiary reward taken
    int m_nBestPower = 0;                   ///< best score
    int m_nBestPowerView = 0;
    int m_nBestCombo = 0;
    int m_nBestComboView = 0;
    int m_nStamina = 0;
    int m_nStaminaView = 0;
    bool m_bMedal[MEDAL_KIND_COUNT][MEDAL_COUNT] = {}; ///< relics owned
    int m_nBossType = 0;
    int m_nBossNowHp = 0;
    float m_fMultiple = 0;     ///< gem multiplier; 1 without a boost
    float m_fMultipleTime = 0; ///< seconds of boost left
    bool m_bOptFlag[OPT_COUNT] = {};

    int m_nPartsLevel[PARTS_COUNT] = {};
    int m_nPartsRank[PARTS_COUNT] = {};
    int m_nPartsSubType[PARTS_COUNT][PARTS_SUB_SLOT_COUNT] = {};
    int m_nPartsSubLevel[PARTS_COUNT][PARTS_SUB_SLOT_COUNT] = {};
    float m_fPartsSubValue[PARTS_COUNT][PARTS_SUB_SLOT_COUNT] = {}; ///< 0 or less: an empty slot

    int m_nUpgradeType = 0; ///< a gear kind or UPGRADE_CREATURE
    int m_nBattleMode = 0;
    int m_nLanguage = 0;

    // The dialog mailbox.
    bool m_bPopupOpen = false;
    bool m_bPopupEnd = false; ///< an answer waits for the screen that asked
    int m_nPopupResult = 0;
    int m_nPopupType = 0;

    float m_fEnergyTime = 0; ///< seconds of rest left
    float m_fStopTime = 0;   ///< seconds of poisoning left
    int m_nInfoParts = 0;    ///< the gear kind that the details layer is to show
    bool m_bBossNew = false;
    int m_nSoundType = 0;
    int m_nVideoType = 0;
    int m_nComboStreak = 0;    ///< battles in a row with a combo of 100
    int m_nBossChangeWait = 0; ///< frames until the change that a video granted
    int m_nSubChangeWait = 0;  ///< likewise
    bool m_bTutoBattle = false;
    bool m_bTutoParts = false;
    int m_nTutoStep = 0;
    int m_nTotalHit = 0;
    int m_nTotalTouch = 0;
    int m_nBestAtkCount = 0;

    // The last push item applied since launch.
    bool m_bPushItem = false;
    int m_nPushItemType = 0;
    float m_fPushItemValue[2] = {};

    char m_sNickname[NICKNAME_SIZE] = {};
    bool m_bHalloween = false;

private:
    void saveRecord(int value, int& record, int number, int board);
    void endBoost();
    void stepTimer(float dt, float& secondsLeft, float& unsavedSeconds, int number);
    void clampLoadedData();
};

extern GDataClass* g_GData;

// Seconds that each lobby timer has run since it was last saved. They outlive scenes.
extern float g_fMultipleTimeAcc;
extern float g_fEnergyTimeAcc;
extern float g_fStopTimeAcc;
