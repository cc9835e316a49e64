#pragma once

#include "engine/Runtime.h"
#include "engine/sdl/SdlRenderer.h"

union SDL_Event;

namespace engine {

/// A desktop window with its events and its frame loop.
class Window {
public:
    struct Settings {
        std::string title;
        /// The screen that the game sees. The window has its shape and fits the display.
        Size screen;
        ViewAttributes attributes{};
        /// Needs no display and shows nothing; the picture is exactly as large as the screen.
        bool offscreen = false;
    };

    /// Touch ids from here on are free for a host's own use.
    static constexpr int FIRST_FREE_TOUCH_ID = 1000;

    /// Throws std::runtime_error, with one line for the player, when there is no display.
    explicit Window(const Settings& settings);

    SdlRenderer& renderer() { return *m_renderer; }

    /// Hears letter keys go down and up, without repeats, by their place on a US keyboard ('a' to 'z').
    std::function<void(char letter, bool down)> onLetterKey;

    /// Steps and draws until the game ends, the window is closed or the process is asked to stop.
    void run(Runtime& runtime);

    /// The box opens after this frame, and the game is in the background until the player has closed it.
    void showMessage(const std::string& title, const std::string& text);
    /// Through the desktop's own handler. A failure is logged.
    static void openUrl(const std::string& url);

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };
    struct Closer {
        void operator()(SDL_Window* window) const;
    };
    struct Message {
        std::string title;
        std::string text;
    };

    void waitBehindMessage(Runtime& runtime);
    void handle(const SDL_Event& event, Runtime& runtime);
    void followFocus(const SDL_Event& event, Runtime& runtime) const;
    void handleKey(const SDL_Event& event, Runtime& runtime) const;
    void handleFinger(const SDL_Event& event, Runtime& runtime);
    void touch(Input& input, TouchPhase phase, int id, Vec2 inWindow) const;
    /// From the window's own coordinates to the game's screen.
    Vec2 toScreen(Vec2 point) const;
    Size windowSize() const;

    Size m_screen;
    Video m_video;
    std::unique_ptr<SDL_Window, Closer> m_window;
    std::unique_ptr<SdlRenderer> m_renderer;
    std::map<std::int64_t, int> m_fingerIds;
    std::optional<Message> m_message;
};

} // namespace engine
