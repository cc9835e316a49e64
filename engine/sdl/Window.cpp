/*
 * Opens the SDL window that the game runs in, steps and draws the game at the pace of a frame
 * clock, and turns SDL events into touches, keys, text and changes between foreground and
 * background. Window::run drives it all: it hands events to handle, which passes them on by type,
 * and pointer positions go through touch and toScreen into the game's coordinates. The video
 * subsystem must exist before the window and the window before the renderer, so the members are
 * declared in that order and destroyed in reverse. A message from showMessage waits in m_message
 * until run has finished its frame.
 */
#include "engine/sdl/Window.h"

#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr int MOUSE_TOUCH_ID = 0;
constexpr float SHARE_OF_DISPLAY = 0.92f; // leaves room for the title bar
constexpr int SHORTEST_SIDE = 64;

// Uses the steady clock, so a change of the system's time cannot make frames rush or stall.
double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Shrinks but never enlarges, and keeps the shape. A 1000x2000 screen on a display with 1920x1000
// usable gets min(1, 1.77, 0.46) = 0.46 and so a 460x920 window.
Size fittedToDisplay(Size screen)
{
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return screen;
    const float scale = std::min({1.0f, SHARE_OF_DISPLAY * static_cast<float>(display.w) / screen.width,
                                  SHARE_OF_DISPLAY * static_cast<float>(display.h) / screen.height});
    return {std::round(screen.width * scale), std::round(screen.height * scale)};
}

Vec2 pointOf(int x, int y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

void followTextEntry(bool wanted)
{
    if (wanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

} // namespace

Window::Video::Video(bool offscreen)
{
    if (offscreen) {
        // The override priority beats an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // A finger arrives once, as a finger, and the mouse once, as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display to open a window on: ") + SDL_GetError());

    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by the hint was asked for, as in offscreen mode, and is accepted.
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run when the constructor throws, so the subsystem is shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display to open a window on");
    }
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Closer::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

Window::Window(const Settings& settings) : m_screen(settings.screen), m_video(settings.offscreen)
{
    // SDL reads these when it makes a GL window, so they come after the video start and before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, settings.attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, settings.attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, settings.attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, settings.attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, settings.attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, settings.attributes.stencil);

    const Size size = settings.offscreen ? m_screen : fittedToDisplay(m_screen);
    m_window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    toInt(size.width), toInt(size.height),
                                    SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(m_window.get(), SHORTEST_SIDE, SHORTEST_SIDE);
    // Shown only now: the renderer may have to make the window anew.
    m_renderer = std::make_unique<SdlRenderer>(m_window.get(), !settings.offscreen);
    SDL_ShowWindow(m_window.get());
}

void Window::run(Runtime& runtime)
{
    const SceneManager& scenes = runtime.scenes();
    FrameClock clock(scenes.frameInterval(), now());
    while (!scenes.hasEnded()) {
        SDL_Event event;
        // While no frames run, the loop sleeps in SDL instead of polling. Window events still
        // redraw, so an uncovered or resized window shows its picture.
        if (!scenes.framesRun()) {
            // Wakes now and then, because a signal becomes an event only when events are asked for.
            if (SDL_WaitEventTimeout(&event, 250)) {
                handle(event, runtime);
                if (event.type == SDL_WINDOWEVENT)
                    runtime.drawFrame();
            }
            // Otherwise the time spent waiting would fall due as steps once frames run again.
            clock.restart(now());
            continue;
        }

        while (SDL_PollEvent(&event))
            handle(event, runtime);
        // Several steps may be due after a slow frame. With three due, the game steps three times
        // but is drawn once.
        const int steps = clock.takeDueSteps(now());
        for (int i = 0; i < steps; ++i)
            runtime.step();
        if (steps > 0)
            runtime.drawFrame();
        // Asked after the steps, because they may have changed whether text is wanted.
        followTextEntry(runtime.input().wantsText());
        if (m_message)
            waitBehindMessage(runtime);
        // The time is read anew, since stepping and drawing have used up part of the interval.
        std::this_thread::sleep_for(std::chrono::duration<double>(clock.timeToNextStep(now())));
    }
}

void Window::handle(const SDL_Event& event, Runtime& runtime)
{
    Input& input = runtime.input();
    switch (event.type) {
    case SDL_QUIT:
        // Takes effect when run next tests hasEnded; the rest of the current pass still runs.
        runtime.scenes().end();
        break;
    case SDL_WINDOWEVENT:
        followFocus(event, runtime);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(input, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, MOUSE_TOUCH_ID,
                  pointOf(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Moves count only with the left button held, as a finger has no hovering.
        if (event.motion.state & SDL_BUTTON_LMASK)
            touch(input, TouchPhase::Moved, MOUSE_TOUCH_ID, pointOf(event.motion.x, event.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event, runtime);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event, runtime);
        break;
    case SDL_TEXTINPUT:
        input.typeText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        input.composeText(event.edit.text);
        break;
    default:
        break;
    }
}

// A window can be restored without getting the keyboard; it then stays in the background until the
// focus arrives. Losing the focus and being minimized can both be reported for one action, so the
// runtime may be told the same thing twice.
void Window::followFocus(const SDL_Event& event, Runtime& runtime) const
{
    const int change = event.window.event;
    const bool hasFocus = SDL_GetKeyboardFocus() == m_window.get();
    if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED)
        runtime.enterBackground();
    else if (change == SDL_WINDOWEVENT_FOCUS_GAINED || (change == SDL_WINDOWEVENT_RESTORED && hasFocus))
        runtime.enterForeground();
}

// Escape acts on release, backspace on each press including repeats. Letters go by scancode: the
// key at D's place has code 7 and A's has 4, so 'a' + 7 - 4 gives 'd' whatever the layout prints
// on it.
void Window::handleKey(const SDL_Event& event, Runtime& runtime) const
{
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keysym& key = event.key.keysym;
    if (key.sym == SDLK_ESCAPE && !down)
        runtime.input().backKey();
    else if (key.sym == SDLK_BACKSPACE && down)
        runtime.input().backspace();
    else if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z && !event.key.repeat && onLetterKey)
        onLetterKey(static_cast<char>('a' + key.scancode - SDL_SCANCODE_A), down);
}

void Window::handleFinger(const SDL_Event& event, Runtime& runtime)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports fingers too, but it moves the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;

    // Takes the lowest id not in use, above the mouse's. If fingers 1 and 2 are down and 1 lifts,
    // the next finger becomes 1 while the other stays 2.
    int freeId = MOUSE_TOUCH_ID + 1;
    while (std::ranges::any_of(m_fingerIds, [freeId](const auto& entry) { return entry.second == freeId; }))
        ++freeId;
    // A finger already known keeps its id, because try_emplace leaves an existing entry alone. The
    // id is copied before the entry is erased, so the Ended touch still carries it.
    const int id = m_fingerIds.try_emplace(finger.fingerId, freeId).first->second;
    if (event.type == SDL_FINGERUP)
        m_fingerIds.erase(finger.fingerId);

    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    const Size window = windowSize();
    // SDL gives finger positions as fractions of the window, from 0 to 1.
    touch(runtime.input(), phase, id, {finger.x * window.width, finger.y * window.height});
}

void Window::touch(Input& input, TouchPhase phase, int id, Vec2 inWindow) const
{
    const Vec2 point = toScreen(inWindow);
    // Behind the black bars lies whatever the game has cropped or slid off its screen.
    const bool onScreen = point.x >= 0 && point.x <= m_screen.width && point.y >= 0 && point.y <= m_screen.height;
    // Moved and Ended pass from anywhere, so a drag let go over a bar still ends. Input can
    // therefore receive them for a touch whose start was dropped.
    if (onScreen || phase != TouchPhase::Began)
        input.touch(phase, {{id, point}});
}

// The larger ratio makes the whole screen fit, and both centres coincide. For a 400x800 screen in
// an 800x800 window the scale is max(0.5, 1) = 1: x 400 becomes 200, and x 100 becomes -100, on
// the left bar.
Vec2 Window::toScreen(Vec2 point) const
{
    const Size window = windowSize();
    const float scale = std::max(m_screen.width / window.width, m_screen.height / window.height);
    return (point - Vec2{window.width, window.height} * 0.5f) * scale + Vec2{m_screen.width, m_screen.height} * 0.5f;
}

// In window units rather than pixels, which differ on a high-density display; mouse events use the
// same units.
Size Window::windowSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// A second message in the same frame replaces the first.
void Window::showMessage(const std::string& title, const std::string& text)
{
    m_message = {title, text};
}

void Window::waitBehindMessage(Runtime& runtime)
{
    // Needs a message to be set, as run checks. It is taken out first, so one requested during the
    // calls below is kept for a later frame.
    const auto [title, text] = *std::exchange(m_message, std::nullopt);
    runtime.enterBackground();
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), m_window.get()) != 0)
        logLine("cannot show a message: %s", SDL_GetError());
    // Clicks and keys that reached the window meanwhile must not strike now.
    SDL_PumpEvents();
    // The range spans keys, text, mouse and fingers, but leaves window and quit events queued.
    // Pumping first brings in what the system still holds.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
    // The flush may have dropped the lifting of a finger, whose entry would then hold its id for
    // good.
    m_fingerIds.clear();
    runtime.enterForeground();
}

void Window::openUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        logLine("cannot open %s: %s", url.c_str(), SDL_GetError());
}

} // namespace engine
