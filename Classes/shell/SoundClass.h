/*
 * Declares the sound and vibration interface, with the paths of the music and effects that the
 * game passes to it. Callers go through the shared g_Sound, choose a path from the constants and
 * leave the effect and vibration options to the class.
 */
#pragma once

// The volume for music that is switched on; followBGMOption uses 0 for off.
constexpr float BGM_VOLUME = 0.6f;

inline constexpr const char* BGM_LOBBY = "sound/bg_mainlobby.mp3";
inline constexpr const char* BGM_BATTLE = "sound/bg_battle.mp3";

inline constexpr const char* SOUND_BOSS_DIE = "sound/battle_bossdie.mp3";
inline constexpr const char* SOUND_BATTLE_END = "sound/battle_end.mp3";
inline constexpr const char* SOUND_ASSIST = "sound/battle_touch_0_3.mp3";
inline constexpr const char* SOUND_EVOLUTION = "sound/part_enchant_evolution.mp3";
inline constexpr const char* SOUND_FAILURE = "sound/part_enchant_fail.mp3";
inline constexpr const char* SOUND_LONG_ATTEMPT = "sound/part_enchant_start.mp3";
inline constexpr const char* SOUND_SHORT_ATTEMPT = "sound/part_enchant_start10.mp3";
inline constexpr const char* SOUND_SUCCESS = "sound/part_enchant_success.mp3";
inline constexpr const char* SOUND_PARTS_SELECT = "sound/part_partselect.mp3";
inline constexpr const char* SOUND_BOSS_CHANGE = "sound/ui_bosschange.mp3";
inline constexpr const char* SOUND_MAIN_BUTTON = "sound/ui_btn1.mp3";
inline constexpr const char* SOUND_BUTTON = "sound/ui_btn2.mp3";
inline constexpr const char* SOUND_RELIC = "sound/ui_relic.mp3";
inline constexpr const char* SOUND_TOGGLE = "sound/ui_toggle.mp3";
inline constexpr const char* SOUND_SLIDE = "sound/ui_uichange.mp3";
inline constexpr const char* SOUND_LOGO = "sound/logo_lick.mp3";

/// Music, effects and vibration, each following the player's option at the moment of the call.
class SoundClass {
public:
    void init();
    void release() {}
    void prelodeEffects();

    // Applies the volume without looking at the music option, so a caller that raises it must test
    // the option first, as TitleScene::leaving does.
    void setBGMVol(float volume);
    /// Music that is switched off keeps playing at volume 0.
    void followBGMOption();
    // Loops the music at whatever volume is currently set.
    void playBGM(const char* path);
    void stopBGM();
    void pause();
    void resum();
    void playEff(const char* path);
    void playVib(float seconds);
};

// Null until it is assigned; callers use it without a test, so it has to be set before the first
// screen.
extern SoundClass* g_Sound;
