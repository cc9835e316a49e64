/*
 * Gives a new layer the view's design size, so a view must be set before a layer is made.
 */
#include "engine/scene/Layer.h"

#include "engine/Runtime.h"

namespace engine {

Layer::Layer()
{
    setSize(scenes().view()->designSize());
}

} // namespace engine
