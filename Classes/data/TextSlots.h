#pragma once

/// The slots of TextDataClass::m_sText. The same word has a slot for each place that shows it, so that a
/// language can word the places differently. Where a run is read by index, its first slot says by which.
enum TextSlot : int {
    TEXT_POWER = 0,

    TEXT_MENU_BOSS = 1, ///< + layer code, up to LAYER_SHOP; the first two also title their screens
    TEXT_MENU_MEDAL = 2,
    TEXT_MENU_PARTS = 3,
    TEXT_LEVEL_UP = 4,
    TEXT_MENU_SHOP = 5,
    TEXT_OPTION_TITLE = 6,
    TEXT_RANKING = 7,
    TEXT_ACHIEVEMENTS = 8,
    TEXT_STAMINA = 9,
    TEXT_NORMAL = 10,
    TEXT_REWARD = 11,
    TEXT_HP = 12,
    TEXT_RESULT_REWARD = 13,
    TEXT_CHANGE = 14,
    TEXT_OPTION = 15,

    TEXT_OPT_BGM = 16, ///< + option index
    TEXT_OPT_SOUND = 17,
    TEXT_OPT_LOW_SPEC = 18,
    TEXT_OPT_VIBRATION = 19,
    TEXT_OPT_PUSH = 20,

    TEXT_LANGUAGE = 21, ///< + button of the options panel
    TEXT_SOUND_TYPE = 22,
    TEXT_CONTACT = 23,
    TEXT_MORE_GAMES = 24,

    TEXT_RESET_GAME = 25,
    TEXT_VERSION = 26,
    TEXT_SHOP_TITLE = 27,
    TEXT_SHOP_HINT = 28,
    TEXT_MINUTES = 29,
    TEXT_COMPLETE = 38,
    TEXT_SHOP_IN_USE = 39,
    TEXT_IN_USE = 40,
    TEXT_EVOLUTION = 41,
    TEXT_RANK_UP_RATE = 42,
    TEXT_SUCCESS = 43,
    TEXT_FAILURE = 44,
    TEXT_OK = 45, ///< closes a result or a tutorial
    TEXT_UPGRADE = 46,
    TEXT_MAIN_ABILITY = 47,
    TEXT_SUB_ABILITY = 48,
    TEXT_LEVEL_UP_RATE = 49,
    TEXT_EMPTY_SLOT = 50,
    TEXT_MAX = 51,
    TEXT_RECOVER_INSTANTLY = 52,
    TEXT_LEVEL = 53,

    TEXT_NECKLACE = 54, ///< + relic kind
    TEXT_RING = 55,
    TEXT_SELECT_MEDAL = 56,
    TEXT_MEDAL_GEM = 57, ///< + relic kind: what the kind raises
    TEXT_MEDAL_POWER = 58,
    TEXT_PURCHASE = 59,
    TEXT_MEDAL_IN_USE = 60,

    TEXT_MASTER = 61,
    TEXT_PARTS_POWER = 62,
    TEXT_COMBO = 63,
    TEXT_RESULT = 64,
    TEXT_SCORE = 65,
    TEXT_UNTIL_SUCCESS = 66,
    TEXT_VERSUS = 67,
    TEXT_PREPARATIONS = 68,
    TEXT_GO = 69,
    TEXT_VICTORY = 70,
    TEXT_DEFEAT = 71,
    TEXT_TIE = 72,
    TEXT_START = 73,

    TEXT_PARTS_SHOULDER = 74, ///< + gear kind
    TEXT_PARTS_HELM = 75,
    TEXT_PARTS_FOREARM = 76,
    TEXT_PARTS_ARMOR = 77,
    TEXT_PARTS_DAGGER = 78,
    TEXT_PARTS_SWORD = 79,

    TEXT_BLANK = 80,
    TEXT_TIME = 81,
    TEXT_CONFIRM = 82, ///< closes a message
    TEXT_CLOSE = 83,
    TEXT_YES = 84,
    TEXT_NO = 85,
    TEXT_POISONED = 86,
    TEXT_RESTING = 87,
    TEXT_DETOXIFY = 88,
    TEXT_RECOVER = 89,
    TEXT_REST_OFFER = 90,
    TEXT_POISON_OFFER = 91,
    TEXT_COMBO_CLASS = 92,
    TEXT_CREATURE = 93,
    TEXT_BOSS_OFFER = 94,
    TEXT_BEST_RECORD = 95,

    TEXT_ABILITY_PLAY_TIME = 96, ///< + gear kind, UPGRADE_CREATURE or sub-option type
    TEXT_ABILITY_HIT_RECOVERY = 97,
    TEXT_ABILITY_CRITICAL = 98,
    TEXT_ABILITY_STAMINA = 99,
    TEXT_ABILITY_SUB_RATE = 100,
    TEXT_ABILITY_SUB_POWER = 101,
    TEXT_ABILITY_POWER = 102,

    TEXT_NEW_OPTION = 103,
    TEXT_OPTION_OFFER = 104,
    TEXT_NEW = 105,
    TEXT_TYPE = 106,
    TEXT_HUNTED = 107,
    TEXT_PARTS_LOCKED = 108,
    TEXT_ADS = 109,
    TEXT_NO_ADS = 110,
    TEXT_SHOP_OFFER = 111,
    TEXT_TUTO_ATTACK = 112,
    TEXT_TUTO_AVOID = 113,
    TEXT_TUTO_TOUCH = 114,
    TEXT_TUTO_ABILITIES = 115,

    TEXT_HELP_PLAY_TIME = 116, ///< + gear kind
    TEXT_HELP_HIT_RECOVERY = 117,
    TEXT_HELP_CRITICAL = 118,
    TEXT_HELP_STAMINA = 119,
    TEXT_HELP_SUB_RATE = 120,
    TEXT_HELP_SUB_POWER = 121,

    TEXT_RESET_QUESTION = 122,
    TEXT_ACCURACY = 123,
    TEXT_ATK_COUNT = 124,
    TEXT_EXIT_QUESTION = 125,
    TEXT_CAUTION_1 = 126, ///< the three make one sentence, joined by blanks
    TEXT_CAUTION_2 = 127,
    TEXT_CAUTION_3 = 128,
    TEXT_NO_GEMS = 129,
    TEXT_SHARE = 130,
    TEXT_FINISH_QUESTION = 131,

    TEXT_SOUND_PUNCH = 132, ///< + touch-sound set
    TEXT_SOUND_PIANO = 133,
    TEXT_SOUND_DRUM = 134,
    TEXT_SOUND_GUN = 135,
    TEXT_SOUND_SWING = 136,
    TEXT_SOUND_SWORD = 137,

    TEXT_MODE = 138,
    TEXT_HARD = 139,
    TEXT_INPUT = 142,
    TEXT_NICKNAME_PROMPT = 143,
    TEXT_NICKNAME_LIMIT = 144,
    TEXT_NICKNAME_TOO_LONG = 145,
    TEXT_HALLOWEEN = 146,
    TEXT_GEMS = 147,
};

constexpr int TEXT_SLOT_COUNT = 150;
/// Bytes of a text or a name, its NUL included.
constexpr int TEXT_SIZE = 50;
