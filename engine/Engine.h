#pragma once

// Everything a screen needs of the engine layer.

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/nodes/ParticleEffect.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatch.h"
#include "engine/nodes/TextEntry.h"
#include "engine/nodes/TextLabel.h"
