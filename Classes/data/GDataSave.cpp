// The part of GDataClass that knows the key-value store: new game, load and save.

#include "Classes/data/GDataClass.h"

#include "Classes/data/GameDBClass.h"
#include "Classes/shell/QmxNativeBridge.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/services/Platform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

/// Tells a saved game from a first run.
constexpr const char* MARKER_KEY = "save_key";

constexpr int START_STAMINA = 1110;
/// Far below the first boss's full HP, so that a new player's first kill comes early.
constexpr int START_BOSS_HP = 50'000;

// Names an entry in the store by number and up to two indices: 7 becomes save_7, 7 with 2 becomes
// save_7_2, and 7 with 2 and 0 becomes save_7_2_0. Existing saves are found by these names, so the
// format must stay as it is.
struct Key {
    // An index of 0 is valid, so a missing one needs a value of its own.
    static constexpr int NO_INDEX = -1;

    int number;
    int first = NO_INDEX;
    int second = NO_INDEX;

    std::string text() const
    {
        if (first == NO_INDEX)
            return engine::formatted("save_%d", number);
        if (second == NO_INDEX)
            return engine::formatted("save_%d_%d", number, first);
        return engine::formatted("save_%d_%d_%d", number, first, second);
    }
};

// Split from forEachSaved so that savePartsSub can write one slot's three entries without touching
// the other 35 slots. A visitor must name Key as its first parameter type, since a braced list
// cannot be deduced for an auto parameter.
void forEachOfSubOption(GDataClass& data, int kind, int slot, auto visit)
{
    visit({SAVE_PARTS_SUB_TYPE, kind, slot}, data.m_nPartsSubType[kind][slot]);
    visit({SAVE_PARTS_SUB_LEVEL, kind, slot}, data.m_nPartsSubLevel[kind][slot]);
    visit({SAVE_PARTS_SUB_VALUE, kind, slot}, data.m_fPartsSubValue[kind][slot]);
}

/// Calls visit(key, member) for every saved value. Loading and saving share this one list, so they cannot
/// disagree.
void forEachSaved(GDataClass& data, auto visit)
{
    // saveOptFlag passes the bare option index to saveData, which matches these keys only while
    // SAVE_OPT_BGM is 0.
    for (int option = 0; option < OPT_COUNT; ++option)
        visit({SAVE_OPT_BGM + option}, data.m_bOptFlag[option]);
    visit({SAVE_LANGUAGE}, data.m_nLanguage);
    visit({SAVE_NUT}, data.m_nNut);
    visit({SAVE_LEVEL}, data.m_nLevel);
    visit({SAVE_BEST_POWER}, data.m_nBestPower);
    visit({SAVE_BEST_COMBO}, data.m_nBestCombo);
    visit({SAVE_STAMINA}, data.m_nStamina);
    for (int kind = 0; kind < MEDAL_KIND_COUNT; ++kind)
        for (int index = 0; index < MEDAL_COUNT; ++index)
            visit({SAVE_MEDAL, kind, index}, data.m_bMedal[kind][index]);
    visit({SAVE_BOSS_TYPE}, data.m_nBossType);
    visit({SAVE_BOSS_HP}, data.m_nBossNowHp);
    visit({SAVE_MULTIPLE}, data.m_fMultiple);
    visit({SAVE_MULTIPLE_TIME}, data.m_fMultipleTime);
    for (int kind = 0; kind < PARTS_COUNT; ++kind) {
        visit({SAVE_PARTS_LEVEL, kind}, data.m_nPartsLevel[kind]);
        visit({SAVE_PARTS_RANK, kind}, data.m_nPartsRank[kind]);
    }
    visit({SAVE_ENERGY_TIME}, data.m_fEnergyTime);
    visit({SAVE_STOP_TIME}, data.m_fStopTime);
    visit({SAVE_EVOLUTION}, data.m_nEvolution);
    for (int kind = 0; kind < PARTS_COUNT; ++kind)
        for (int slot = 0; slot < PARTS_SUB_SLOT_COUNT; ++slot)
            forEachOfSubOption(data, kind, slot, visit);
    visit({SAVE_COMBO_STREAK}, data.m_nComboStreak);
    visit({SAVE_TUTO_BATTLE}, data.m_bTutoBattle);
    visit({SAVE_TUTO_PARTS}, data.m_bTutoParts);
    visit({SAVE_TUTO_STEP}, data.m_nTutoStep);
    visit({SAVE_SOUND_TYPE}, data.m_nSoundType);
    visit({SAVE_BEST_ATK_COUNT}, data.m_nBestAtkCount);
    visit({SAVE_TOTAL_HIT}, data.m_nTotalHit);
    visit({SAVE_TOTAL_TOUCH}, data.m_nTotalTouch);
    visit({SAVE_NICKNAME}, data.m_sNickname);
    for (int stage = 0; stage < CREATURE_COUNT; ++stage)
        visit({SAVE_DIC_REWARD, stage}, data.m_bDicReward[stage]);
}

engine::KeyValueStore& store()
{
    return engine::platform().store;
}

struct Write {
    void operator()(Key key, bool value) const { store().setBool(key.text(), value); }
    void operator()(Key key, int value) const { store().setInt(key.text(), value); }
    // The cast keeps the value because getNut and clampLoadedData hold the gems at MAX_NUT or
    // below, which an int can represent.
    void operator()(Key key, unsigned value) const { store().setInt(key.text(), static_cast<int>(value)); }
    void operator()(Key key, float value) const { store().setFloat(key.text(), value); }
    // Also takes the nickname array, which decays to a pointer. Without this overload the pointer
    // would convert to bool and the name would be stored as a flag.
    void operator()(Key key, const char* value) const { store().setString(key.text(), value); }
};

/// Drops what the member's type cannot hold; the game's own ranges are clampLoadedData's.
struct Read {
    void operator()(Key key, bool& value) const { value = store().getBool(key.text()); }
    void operator()(Key key, int& value) const { value = store().getInt(key.text()); }

    void operator()(Key key, unsigned& value) const
    {
        // A stored -1 cast directly would become 4,294,967,295, which clampLoadedData would then
        // cut to a full balance of MAX_NUT instead of 0.
        value = static_cast<unsigned>(std::max(store().getInt(key.text()), 0));
    }

    void operator()(Key key, float& value) const
    {
        const float stored = store().getFloat(key.text());
        // A NaN would pass through the later std::clamp unchanged, so it has to be dropped here.
        value = std::isfinite(stored) ? stored : 0;
    }

    void operator()(Key key, char (&value)[NICKNAME_SIZE]) const
    {
        const std::string stored = store().getString(key.text());
        const std::string_view kept = engine::utf8Prefix(stored, NICKNAME_SIZE - 1);
        // copy writes no terminator but returns the number of bytes copied, which is where the
        // terminator belongs. The limit of NICKNAME_SIZE - 1 keeps that position inside the array,
        // and an empty name puts it at 0.
        value[kept.copy(value, kept.size())] = '\0';
    }
};

// T is deduced from the value alone, so int bounds such as 0 and MAX_NUT also work for unsigned
// and float members.
template <class T>
void keepWithin(T& value, std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    value = std::clamp(value, low, high);
}

template <class... Ts>
void keepNonNegative(Ts&... values)
{
    ((values = std::max(values, Ts{})), ...);
}

// Takes the array by reference, so sizeof covers the whole table, all dimensions included; for a
// pointer it would cover only the pointer.
template <class Array>
void clear(Array& array)
{
    std::memset(array, 0, sizeof array);
}

} // namespace

void GDataClass::newGameData()
{
    std::ranges::fill(m_bOptFlag, true);
    m_nLanguage = QmxNativeBridge::getLanguage();
    m_fMultiple = 1;
    m_fMultipleTime = 0;
    m_nNut = 0;
    m_nEvolution = 0;
    m_nLevel = 1;
    m_nBestPower = 0;
    m_nBestCombo = 0;
    m_nStamina = START_STAMINA;
    clear(m_bMedal);
    m_nBossType = 0;
    m_nBossNowHp = START_BOSS_HP;
    // Levels count from 1 and ranks from 0, which are also the lower bounds in clampLoadedData.
    std::ranges::fill(m_nPartsLevel, 1);
    clear(m_nPartsRank);
    clear(m_nPartsSubType);
    clear(m_nPartsSubLevel);
    // A value of 0 marks each sub-option slot as empty, whatever its type and grade say.
    clear(m_fPartsSubValue);
    m_fEnergyTime = 0;
    m_fStopTime = 0;
    m_nComboStreak = 0;
    m_bTutoBattle = false;
    m_bTutoParts = false;
    m_nTutoStep = TUTO_START;
    m_nSoundType = TOUCH_SOUND_PUNCH;
    m_nBestAtkCount = 0;
    m_nTotalHit = 0;
    m_nTotalTouch = 0;
    clear(m_sNickname);
    clear(m_bDicReward);
}

void GDataClass::loadDataAll()
{
    // Without the marker the defaults are set and written at once, so the next launch finds an
    // entry for each saved value.
    if (store().getBool(MARKER_KEY)) {
        forEachSaved(*this, Read{});
        clampLoadedData();
    } else {
        store().setBool(MARKER_KEY, true);
        newGameData();
        saveDataAll();
    }
}

/// A damaged save must not index outside a table or overflow a price. The store is left as it is.
void GDataClass::clampLoadedData()
{
    // An index comes before the value that its record bounds.
    keepWithin(m_nEvolution, 0, CREATURE_COUNT - 1);
    // The stage chooses the creature record read here. A stored stage of 40 has become 11 by now,
    // so the lookup stays inside the table.
    keepWithin(m_nLevel, 1, g_GameDB->m_CreatureData[m_nEvolution].m_nMaxLevel);
    keepWithin(m_nBossType, 0, BOSS_COUNT - 1);
    keepWithin(m_nBossNowHp, 0, g_GameDB->m_BossData[m_nBossType].m_nMaxHp);
    for (int kind = 0; kind < PARTS_COUNT; ++kind) {
        // The rank picks the record that limits the level in the next line, so it has to be
        // bounded first.
        keepWithin(m_nPartsRank[kind], 0, PARTS_TOP_RANK);
        keepWithin(m_nPartsLevel[kind], 1, g_GameDB->m_PartsData[kind][m_nPartsRank[kind]].m_nMaxLevel);
        for (int slot = 0; slot < PARTS_SUB_SLOT_COUNT; ++slot) {
            keepWithin(m_nPartsSubType[kind][slot], 0, PARTS_SUB_TYPE_COUNT - 1);
            keepWithin(m_nPartsSubLevel[kind][slot], 0, PARTS_SUB_LEVEL_COUNT - 1);
            keepNonNegative(m_fPartsSubValue[kind][slot]);
        }
    }
    // The member is unsigned, so only the upper bound can take effect; Read has already turned
    // negative numbers into 0.
    keepWithin(m_nNut, 0, MAX_NUT);
    keepWithin(m_nSoundType, 0, TOUCH_SOUND_COUNT - 1);
    keepWithin(m_fMultiple, 1, MAX_BOOST); // at 0, which a missing key gives, no battle would pay
    keepWithin(m_fMultipleTime, 0, MAX_BOOST);
    keepNonNegative(m_fEnergyTime, m_fStopTime);
    // No table limits these counters and records, so only negative numbers are corrected.
    keepNonNegative(m_nBestPower, m_nBestCombo, m_nBestAtkCount, m_nTotalHit, m_nTotalTouch);
    keepNonNegative(m_nStamina, m_nComboStreak, m_nTutoStep);
}

void GDataClass::saveDataAll()
{
    forEachSaved(*this, Write{});
    store().flush();
}

void GDataClass::saveData(int number)
{
    // Walks the whole list and writes each entry that has this number, so an array is saved as a
    // whole: one relic bought rewrites all 34 relic flags, and one gear level rewrites six. A
    // number that is not in the list writes nothing.
    forEachSaved(*this, [number](Key key, const auto& value) {
        if (key.number == number)
            Write{}(key, value);
    });
    // The flush comes with each call, so a rule that saves two members flushes twice, and a caller
    // that runs every frame has to space out its saves as stepTimer does.
    store().flush();
}

void GDataClass::savePartsSub(int kind, int slot)
{
    // Writes type, grade and value together before a single flush; three saveData calls would
    // rewrite 36 entries each and flush three times.
    forEachOfSubOption(*this, kind, slot, Write{});
    store().flush();
}
