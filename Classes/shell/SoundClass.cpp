/*
 * Plays music, effects and vibration through the platform, according to the options in g_GData.
 * Effects and vibration test their option on each call and are dropped when it is off. Music is
 * started regardless of its option, which acts through the volume instead, so turning it back on
 * needs no restart.
 */
#include "Classes/shell/SoundClass.h"

#include "Classes/data/GDataClass.h"
#include "engine/services/Platform.h"

using engine::platform;

SoundClass* g_Sound = nullptr;

namespace {

// Loaded ahead by prelodeEffects, so that the first play need not wait for the file. Touch sounds
// without a constant are listed by path.
constexpr const char* EFFECTS[] = {
    SOUND_BOSS_DIE,
    SOUND_BATTLE_END,
    "sound/battle_touch_0_0.mp3",
    SOUND_ASSIST,
    "sound/battle_touch_0_6.mp3",
    "sound/battle_touch_1_0.mp3",
    "sound/battle_touch_2_0.mp3",
    "sound/battle_touch_3_0.mp3",
    "sound/battle_touch_4_0.mp3",
    "sound/battle_touch_5_0.mp3",
    SOUND_EVOLUTION,
    SOUND_FAILURE,
    SOUND_LONG_ATTEMPT,
    SOUND_SHORT_ATTEMPT,
    SOUND_SUCCESS,
    SOUND_PARTS_SELECT,
    SOUND_BOSS_CHANGE,
    SOUND_MAIN_BUTTON,
    SOUND_BUTTON,
    SOUND_RELIC,
    SOUND_TOGGLE,
    SOUND_SLIDE,
    SOUND_LOGO,
};

} // namespace

void SoundClass::init()
{
    prelodeEffects();
    // Reads the options, so g_GData must exist before init is called.
    followBGMOption();
}

void SoundClass::prelodeEffects()
{
    for (const char* path : EFFECTS)
        platform().audio.preloadEffect(path);
}

void SoundClass::setBGMVol(float volume)
{
    platform().audio.setMusicVolume(volume);
}

void SoundClass::followBGMOption()
{
    setBGMVol(g_GData->m_bOptFlag[OPT_BGM] ? BGM_VOLUME : 0);
}

void SoundClass::playBGM(const char* path)
{
    platform().audio.loopMusic(path);
}

void SoundClass::stopBGM()
{
    platform().audio.stopMusic();
}

void SoundClass::pause()
{
    platform().audio.pause();
}

void SoundClass::resum()
{
    platform().audio.resume();
}

void SoundClass::playEff(const char* path)
{
    // Tested when an effect starts; switching the option off does not cut short one that is
    // already playing.
    if (g_GData->m_bOptFlag[OPT_SOUND])
        platform().audio.playEffect(path);
}

void SoundClass::playVib(float seconds)
{
    if (g_GData->m_bOptFlag[OPT_VIBRATION])
        platform().vibrate(seconds);
}
