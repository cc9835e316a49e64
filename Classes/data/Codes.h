#pragma once

// The codes that all screens share. They are ints rather than enumerations because they index tables,
// are added to text slots and are saved, so their values must never change.

// Option switches. An option's index is also its save number.
constexpr int OPT_BGM = 0;
constexpr int OPT_SOUND = 1;
constexpr int OPT_EFFECT = 2;
constexpr int OPT_VIBRATION = 3;
constexpr int OPT_PUSH = 4;
constexpr int OPT_COUNT = 5;

// Relic kinds.
constexpr int MEDAL_NECKLACE = 0; ///< raises the gems of a battle
constexpr int MEDAL_RING = 1;     ///< raises the creature's power
constexpr int MEDAL_KIND_COUNT = 2;
constexpr int MEDAL_COUNT = 17;       ///< of each kind
constexpr int EVENT_MEDAL_INDEX = 16; ///< never sold

// Battle modes.
constexpr int BATTLE_NORMAL = 0; ///< two lanes
constexpr int BATTLE_HARD = 1;   ///< four lanes

// Steps of the first-run tutorial.
constexpr int TUTO_START = 0;
constexpr int TUTO_LEVELUP = 1; ///< steps 1 to 3 count upgrade attempts
constexpr int TUTO_LEVELUP_DONE = 4;
constexpr int TUTO_WAIT_GEAR = 5;
constexpr int TUTO_GEAR = 6;
constexpr int TUTO_DONE = 99;

// Interface languages.
constexpr int LANG_ENG = 0;
constexpr int LANG_KOR = 1;
constexpr int LANG_SPN = 2;
constexpr int LANG_PRT = 3;
constexpr int LANG_ARA = 4;
constexpr int LANG_TUR = 5;
constexpr int LANG_TAI = 6; ///< Traditional Chinese
constexpr int LANG_COUNT = 7;

constexpr int languageOrEnglish(int code)
{
    return code >= 0 && code < LANG_COUNT ? code : LANG_ENG;
}

// Gear kinds. Each is also the index of the ability that the gear raises.
constexpr int PARTS_SHOULDER = 0; ///< play time
constexpr int PARTS_HELM = 1;     ///< hit recovery
constexpr int PARTS_FOREARM = 2;  ///< critical rate
constexpr int PARTS_ARMOR = 3;    ///< stamina
constexpr int PARTS_DAGGER = 4;   ///< sub attack rate
constexpr int PARTS_SWORD = 5;    ///< sub power
constexpr int PARTS_COUNT = 6;
/// The upgrade target that is no gear; as an ability or a sub-option type, the creature's power.
constexpr int UPGRADE_CREATURE = 6;

constexpr int PARTS_RANK_COUNT = 7;
constexpr int PARTS_TOP_RANK = PARTS_RANK_COUNT - 1;
constexpr int PARTS_SUB_SLOT_COUNT = 6;
constexpr int PARTS_SUB_TYPE_COUNT = 7;
constexpr int PARTS_SUB_LEVEL_COUNT = 5; ///< grades of a sub-option

/// Stamina and the two powers are whole numbers; the other abilities are percentages.
constexpr bool isWholeAbility(int ability)
{
    return ability == PARTS_ARMOR || ability == PARTS_SWORD || ability == UPGRADE_CREATURE;
}

constexpr int CREATURE_COUNT = 12;
constexpr int BOSS_COUNT = 20;
constexpr int BOSS_TOP_RANK = 6;
constexpr int BOSS_REWARD_NUT = 0; ///< the only kind of kill reward

// Indices into g_fontName.
constexpr int FONT_AVANT_GARDE_BOOK = 0;
constexpr int FONT_AVANT_GARDE_BOLD = 1;
constexpr int FONT_KOPUB_DOTUM_BOLD = 2;
constexpr int FONT_TAHOMA = 3;
constexpr int FONT_TAHOMA_BOLD = 4;
constexpr int FONT_ANDIKA_REGULAR = 5;
constexpr int FONT_ANDIKA_BOLD = 6;
constexpr int FONT_TRADITIONAL_CHINESE = 7;
constexpr int FONT_COUNT = 8;

// Sound sets of the battle's lane presses.
constexpr int TOUCH_SOUND_PUNCH = 0;
constexpr int TOUCH_SOUND_PIANO = 1;
constexpr int TOUCH_SOUND_DRUM = 2;
constexpr int TOUCH_SOUND_GUN = 3;
constexpr int TOUCH_SOUND_SWING = 4;
constexpr int TOUCH_SOUND_SWORD = 5;
constexpr int TOUCH_SOUND_COUNT = 6;

// What a rewarded video grants.
constexpr int VIDEO_SHOP_BONUS = 0;
constexpr int VIDEO_REST_SKIP = 1;
constexpr int VIDEO_POISON_SKIP = 2;
constexpr int VIDEO_SUB_OPTION_CHANGE = 3;
constexpr int VIDEO_BOSS_CHANGE = 4;

// Items that a push notification brings.
constexpr int PUSH_ITEM_NONE = -1;
constexpr int PUSH_ITEM_BOOST = 0;

// Where a scene leaves to.
constexpr int SCENE_NONE = 0;
constexpr int SCENE_TITLE = 1;
constexpr int SCENE_MENU = 2;
constexpr int SCENE_BATTLE = 3;

// The lobby's side screens, in the order of its buttons.
constexpr int LAYER_BOSS = 0;
constexpr int LAYER_MEDAL = 1;
constexpr int LAYER_PARTS = 2;
constexpr int LAYER_UPGRADE = 3;
constexpr int LAYER_SHOP = 4;
constexpr int LAYER_OPT = 5;
constexpr int LAYER_LEADERBOARD = 6;
constexpr int LAYER_ACHIEVEMENT = 7;
constexpr int LAYER_DIC = 8;
constexpr int LAYER_NONE = 9;

// Dialog ids.
constexpr int POPUP_EXIT_GAME = 0;
constexpr int POPUP_LANGUAGE = 1;
constexpr int POPUP_POISON_VIDEO = 2;
constexpr int POPUP_REST_VIDEO = 3;
constexpr int POPUP_COMBO_RATINGS = 4;
constexpr int POPUP_BOSS_CHANGE = 5;
constexpr int POPUP_SUB_OPTION_CHANGE = 6;
constexpr int POPUP_SUB_OPTION_NEW = 7;
constexpr int POPUP_SOUND_TYPE = 8;
constexpr int POPUP_PARTS_LOCKED = 9;
constexpr int POPUP_SHOP_VIDEO = 10;
constexpr int POPUP_TUTO_BATTLE = 11;
constexpr int POPUP_TUTO_PARTS = 12;
constexpr int POPUP_RESET_GAME = 13;
constexpr int POPUP_UPGRADE_NO_GEMS = 14;
constexpr int POPUP_BATTLE_PAUSE = 15;
constexpr int POPUP_MEDAL_NO_GEMS = 16;
constexpr int POPUP_DIC_REWARD = 17;
constexpr int POPUP_COUNT = 18;

// A dialog's answers.
constexpr int ANSWER_NONE = -1;
constexpr int ANSWER_FIRST = 0;
constexpr int ANSWER_SECOND = 1;
constexpr int ANSWER_OPTION_BASE = 1; ///< list option i answers this plus i

constexpr int TAG_POPUP = 99; ///< node tag of the open dialog

// A dialog's window.
constexpr int WIN_SIZE_SMALL = 0;
constexpr int WIN_SIZE_MEDIUM = 1;
constexpr int WIN_SIZE_LARGE = 2;
constexpr int WIN_SIZE_COUNT = 3;

// The game service's boards.
constexpr int LEADERBOARD_SCORE = 0;
constexpr int LEADERBOARD_COMBO = 1;
constexpr int LEADERBOARD_LEVEL = 2;
constexpr int LEADERBOARD_POWER = 3;
constexpr int LEADERBOARD_ATK_COUNT = 4;
constexpr int LEADERBOARD_COUNT = 5;
