#pragma once

#include "Classes/lobby/MenuLayer.h"
#include "Classes/lobby/MenuScene.h"
#include "Classes/shell/PopupLayer.h"
#include "tests/support/Headless.h"

/// The whole game, headless, launched on an empty save and standing at the first frame of the splash.
/// A test shapes g_GData as it needs and then jumps to a scene.
class Game : public Headless {
public:
    explicit Game(Size screen = PHONE, std::uint32_t seed = 1);

    /// Quits and launches again on the same save.
    void relaunch();
    /// As a player who has been through all three tutorials.
    static void skipTutorials();
    /// Fills g_TD as well.
    static void setLanguage(int language);

    // These two jump there at once, take no step, and forget what has been recorded on the way.
    MenuScene* toLobby();
    void toBattle(int mode);
    /// Steps until a scene change has ended in a T that takes input.
    template <class T>
    T* awaitScene()
    {
        stepUntil([] { return find<T>() && scenes().takesInput(); });
        return find<T>();
    }

    /// Taps the main panel's button of a side screen and waits for the slide.
    void openSideScreen(int code);
    /// The front-most dialog, or null.
    static PopupLayer* popup() { return find<PopupLayer>(); }
    /// Waits for the dialog to pop in, taps the button, and waits for it to go.
    void answer(int button);
    /// Likewise for a list dialog's option.
    void choose(const Node* option);

    /// What the store holds under a save number.
    int savedInt(int number) const { return store.getInt(formatted("save_%d", number)); }
    float savedFloat(int number) const { return store.getFloat(formatted("save_%d", number)); }

private:
    void jumpTo(Scene* (*createScene)());

    std::uint32_t m_seed;
};
