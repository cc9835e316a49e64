/*
 * Collects touches, keys and text as queued functions, which dispatch() runs later in the order
 * they came. Touches are checked against those in progress, converted to design coordinates and
 * given to the listening layers. Text edits go to the entry being edited. Whether the scenes take
 * input is asked when an event is delivered, not when it is queued.
 */
#include "engine/scene/Input.h"

#include "engine/nodes/TextEntry.h"
#include "engine/scene/SceneManager.h"

#include <utility>

namespace engine {

void Input::touch(TouchPhase phase, std::vector<Touch> touches)
{
    queue([this, phase, touches = std::move(touches)]() mutable { deliver(phase, std::move(touches)); });
}

void Input::backKey()
{
    queue([this] { forEachListener(&Layer::m_listensToBackKey, &Layer::backKeyReleased); });
}

void Input::typeText(std::string text)
{
    queueEdit([text = std::move(text)](TextEntry& entry) { entry.type(text); });
}

void Input::composeText(std::string text)
{
    queueEdit([text = std::move(text)](TextEntry& entry) { entry.compose(text); });
}

void Input::backspace()
{
    queueEdit(&TextEntry::backspace);
}

TextEntry* Input::editedEntry() const
{
    const std::shared_ptr<TextEntry> entry = m_entry.lock();
    // The shared pointer ends here, so the result is good only as long as the entry has another
    // owner.
    return entry && entry->isShown() ? entry.get() : nullptr;
}

void Input::dispatch()
{
    // The queue is emptied before the first event runs, so what a handler queues waits for the
    // next dispatch and does not disturb this loop.
    for (const auto& event : std::exchange(m_queue, {}))
        event();
}

void Input::cancelTouches()
{
    // Comes first, so that a finger whose lifting is still queued gets its end and not a cancel.
    dispatch();
    deliver(TouchPhase::Cancelled, m_inProgress);
}

void Input::queue(std::function<void()> event)
{
    // What happens while the game stands still must not strike when it comes back.
    if (m_scenes.framesRun())
        m_queue.push_back(std::move(event));
}

void Input::queueEdit(std::function<void(TextEntry&)> edit)
{
    queue([this, edit = std::move(edit)] {
        // The entry is looked up when the edit runs, as it may have changed, been hidden or gone
        // since it was queued.
        if (TextEntry* entry = editedEntry(); entry && m_scenes.takesInput())
            edit(*entry);
    });
}

void Input::deliver(TouchPhase phase, std::vector<Touch> touches)
{
    // Done before the conversion, so m_inProgress keeps screen coordinates and cancelTouches can
    // send them through here again.
    track(phase, touches);
    if (touches.empty())
        return;
    for (Touch& touch : touches)
        touch.location = m_scenes.view()->screenToDesign(touch.location);

    constexpr void (Layer::*HANDLERS[])(Touches) = {&Layer::touchesBegan, &Layer::touchesMoved, &Layer::touchesEnded,
                                                    &Layer::touchesCancelled};
    // The phase is the index, so the table must keep the order of TouchPhase.
    const auto handler = HANDLERS[static_cast<int>(phase)];
    forEachListener(&Layer::m_listensToTouches, [&touches, &handler](Layer& layer) { (layer.*handler)(touches); });
}

void Input::track(TouchPhase phase, std::vector<Touch>& touches)
{
    std::erase_if(touches, [&](const Touch& touch) {
        const auto known = std::ranges::find(m_inProgress, touch.id, &Touch::id);
        // A touch may begin only if its id is unknown, and move, end or be cancelled only if it is
        // known. A second Began for finger 3 is dropped, and so is a Moved without a Began.
        if (touch.id < 0 || (known == m_inProgress.end()) != (phase == TouchPhase::Began))
            return true;
        if (phase == TouchPhase::Began)
            m_inProgress.push_back(touch);
        else if (phase == TouchPhase::Moved)
            *known = touch;
        else
            m_inProgress.erase(known);
        return false;
    });
}

void Input::forEachListener(bool Layer::*listens, const std::function<void(Layer&)>& handler)
{
    // Chosen beforehand, so that a layer added by this event misses it.
    m_scenes.collectNodes(m_listeners);
    std::erase_if(m_listeners, [listens](Node* node) {
        const auto* layer = dynamic_cast<Layer*>(node);
        return !layer || !(layer->*listens);
    });
    // Goes from the last collected node to the first.
    for (auto node = m_listeners.rbegin(); node != m_listeners.rend(); ++node) {
        // Asked again before each layer, because an earlier handler may have taken this one out of
        // the scene or stopped the input.
        if ((*node)->isInRunningScene() && m_scenes.takesInput())
            handler(static_cast<Layer&>(**node));
    }
}

} // namespace engine
