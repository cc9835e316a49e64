/*
 * Runs the game frame by frame: a step feeds input, posted calls and captures to the game and then
 * advances the scene, while drawing is a separate call. Other threads reach the engine only
 * through the mailbox, which a mutex guards and which takes calls from launch until the runtime is
 * destroyed. Captures wait in a plain list, as they are asked for and taken on the engine's
 * thread.
 */
#include "engine/Runtime.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

Runtime* g_runtime = nullptr;

/// Outlives every runtime, since a host's thread may post at any time.
class Mailbox {
public:
    using Calls = std::vector<std::function<void()>>;

    void setOpen(bool open)
    {
        const std::lock_guard lock(m_mutex);
        m_open = open;
        m_calls.clear();
    }

    void put(std::function<void()> work)
    {
        const std::lock_guard lock(m_mutex);
        if (m_open)
            m_calls.push_back(std::move(work));
    }

    Calls take()
    {
        const std::lock_guard lock(m_mutex);
        // The calls leave under the lock but run after it is released, so work that posts again
        // does not deadlock; its call waits for the next step.
        return std::exchange(m_calls, {});
    }

private:
    std::mutex m_mutex;
    Calls m_calls;
    bool m_open = false;
} g_mailbox;

} // namespace

Runtime& runtime()
{
    // Needs a living Runtime, as the pointer is null before the first one is made and after it is
    // destroyed.
    return *g_runtime;
}

void post(std::function<void()> work)
{
    g_mailbox.put(std::move(work));
}

Runtime::Runtime(Application& application, Platform& platform, Renderer& renderer)
    : m_application(application), m_renderer(renderer), m_resources(platform.assetFolder)
{
    g_runtime = this;
    setPlatform(&platform);
}

Runtime::~Runtime()
{
    // Calls still waiting are discarded without being run, and later posts are dropped.
    g_mailbox.setOpen(false);
    g_runtime = nullptr;
}

void Runtime::launch()
{
    g_mailbox.setOpen(true);
    if (!m_application.launched())
        m_scenes.end();
}

void Runtime::step()
{
    if (!m_scenes.framesRun() || m_scenes.hasEnded())
        return;
    platform().audio.beginFrame();
    // A frame late, so that a scene that has been left has given up the memory of its own pictures first.
    m_resources.prepareNewTextures(m_renderer);
    takeCaptures();
    m_input.dispatch();
    for (const auto& work : g_mailbox.take())
        work();
    m_scenes.step();
}

const DrawList& Runtime::buildFrame(Size pixels)
{
    m_drawList.begin(pixels);
    m_scenes.draw(m_drawList);
    return m_drawList;
}

void Runtime::drawFrame()
{
    m_renderer.draw(buildFrame(pictureSize()));
    m_renderer.present();
}

void Runtime::enterBackground()
{
    // The flag's old value makes a repeated report do nothing, so the game hears of each change
    // once.
    if (std::exchange(m_inBackground, true))
        return;
    m_input.cancelTouches();
    m_application.enteredBackground();
}

void Runtime::enterForeground()
{
    if (std::exchange(m_inBackground, false))
        m_application.enteredForeground();
}

void Runtime::captureScreen(Node& asker, const std::string& fileName, CaptureDone done)
{
    m_captures.push_back({asker.weak_from_this(), platform().dataFolder / fileName, std::move(done)});
}

Size Runtime::pictureSize() const
{
    return m_renderer.pictureSize(m_scenes.view()->screenSize());
}

void Runtime::takeCaptures()
{
    // The list is emptied before the loop, so a `done` that asks for another capture adds to a
    // fresh list and not to the one being walked.
    for (const Capture& capture : std::exchange(m_captures, {})) {
        if (const auto asker = capture.asker.lock(); asker && asker->isInRunningScene())
            capture.done(m_renderer.savePng(buildFrame(pictureSize()), capture.path), capture.path);
    }
}

} // namespace engine
