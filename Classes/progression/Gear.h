#pragma once

// What the gear screen, the gear details and the upgrade panel all need to know about a gear kind.

#include "Classes/shell/ui/Looks.h"

/// The record of the kind's current rank.
const PartsData& currentParts(int kind);
/// At the last level of its rank.
bool isPartsAtTopLevel(int kind);
/// At the last level of the last rank.
bool isPartsMaxed(int kind);

std::string partsPicture(int kind, int rank);

/// The glow behind a gear's picture; rank 0 has none. `glow` is null while the effects are off.
void showRankGlow(ParticleEffect* glow, int rank, float startAlpha);
/// The same colours behind the avatar, where they burn out to black.
void showAvatarGlow(ParticleEffect* glow, int rank);

struct SubOption {
    int type;
    int grade;
    float value;
};

/// A value of 0 or less marks an empty slot.
SubOption subOptionAt(int kind, int slot);
/// Draws a sub-option and saves it in the slot, in place of what was there.
SubOption drawSubOption(int kind, int slot);
