/*
 * Runs an application one step at a time, with touches, keys and text fed in by the test. Input is
 * only queued until a step handles it, so the single-action helpers each queue one event and take
 * one step. Launching builds the runtime around the application and gives it a view before
 * starting it. Other helpers read the node tree for positions, texts and pictures, or draw it to
 * an offscreen window.
 */
#include "tests/support/Headless.h"

#include "engine/sdl/Window.h"

#include <stdexcept>

using namespace engine;

namespace {

// The least that can be launched: one scene with one empty layer, for tests that add their own
// nodes.
class EmptyApplication : public Application {
public:
    explicit EmptyApplication(Fit fit) : m_fit(fit) {}

    bool launched() override
    {
        scenes().view()->setDesignSize(Headless::PHONE, m_fit);
        auto* scene = make<Scene>();
        scene->add(make<Layer>());
        scenes().run(scene);
        return true;
    }

private:
    Fit m_fit;
};

} // namespace

void Headless::launch(std::unique_ptr<Application> application)
{
    quit();
    // The runtime refers to the application, so the application comes first here and goes last in
    // quit(). The view must be set before launch(), since an application may use it in launched().
    m_application = std::move(application);
    m_runtime = std::make_unique<Runtime>(*m_application, platform, *m_renderer);
    scenes().setView(std::make_unique<View>("headless", m_screen));
    m_runtime->launch();
}

Layer* Headless::launchEmpty(Fit fit)
{
    launch(std::make_unique<EmptyApplication>(fit));
    return find<Layer>();
}

void Headless::quit()
{
    m_runtime.reset();
    m_application.reset();
}

void Headless::step(int steps)
{
    for (int i = 0; i < steps; ++i)
        m_runtime->step();
}

int Headless::stepUntil(const std::function<bool()>& done, int most)
{
    int steps = 0;
    // The condition is tested before each step and once more after the last one, so 0 is returned
    // if it already holds. With `most` at 2 it is tested three times before the throw.
    for (; !done(); ++steps) {
        if (steps == most)
            throw std::runtime_error(formatted("still waiting after %d steps", most));
        step();
    }
    return steps;
}

void Headless::queueTouch(TouchPhase phase, std::vector<Touch> touches)
{
    // Tests speak in design coordinates, while the input takes screen coordinates.
    for (Touch& touch : touches)
        touch.location = scenes().view()->designToScreen()(touch.location);
    m_runtime->input().touch(phase, std::move(touches));
}

void Headless::down(Vec2 point, int finger)
{
    queueTouch(TouchPhase::Began, {{finger, point}});
    step();
}

void Headless::move(Vec2 point, int finger)
{
    queueTouch(TouchPhase::Moved, {{finger, point}});
    step();
}

void Headless::up(Vec2 point, int finger)
{
    queueTouch(TouchPhase::Ended, {{finger, point}});
    step();
}

void Headless::cancel(int finger)
{
    queueTouch(TouchPhase::Cancelled, {{finger, {}}});
    step();
}

void Headless::back()
{
    m_runtime->input().backKey();
    step();
}

void Headless::type(const std::string& text)
{
    m_runtime->input().typeText(text);
    step();
}

void Headless::tap(Vec2 point)
{
    down(point);
    up(point);
}

Vec2 Headless::centreOf(const Node* node)
{
    // The middle is taken in the node's own space and then transformed, so scaling and scrolling
    // of its parents are included.
    return node->toScene()({node->width() / 2, node->height() / 2});
}

Lines Headless::texts(const Node* parent)
{
    Lines shown;
    for (const TextLabel* label : all<TextLabel>()) {
        // Without a parent every visible label counts; with one, only its direct children do.
        if (label->isShown() && (!parent || label->parent() == parent))
            shown.push_back(label->text());
    }
    return shown;
}

std::string Headless::pictureOf(const Sprite* sprite)
{
    return std::filesystem::path(sprite->texture()->file).lexically_relative(VARNOLE_ASSET_FOLDER);
}

Picture Headless::draw(float scale)
{
    // Never closed: once the graphics driver is unloaded, what it has kept looks like a leak.
    static auto* const window = new Window({.title = "headless", .screen = {1920, 2400}, .offscreen = true});
    // Rounded to whole pixels: a width of 1080 at scale 0.333 gives 359.64 and so 360.
    const Size pixels{std::round(m_screen.width * scale), std::round(m_screen.height * scale)};
    return window->renderer().capture(m_runtime->buildFrame(pixels));
}
