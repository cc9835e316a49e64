#pragma once

#include "Classes/battle/BattlePart.h"

/// The short-lived effects of a battle: slashes, bursts and damage numbers. Each removes itself.
class EffClass : public BattlePart {
public:
    void initImg();
    void release();

    void swordEffAction(int side);
    /// The burst of any landing; it has nothing to do with the bomb icon.
    void bombEffAction(Vec2 pos, float r, float g, float b);
    /// Also deals the damage. `kind` is the flight's element, plus CRITICAL_HIT for a critical one.
    void dmgTextAction(Vec2 pos, int kind);
    /// Only the show: the assist has dealt its damage already.
    void assistEffAction();

    SpriteBatch* m_pSwordBatch = nullptr;

private:
    void assistParticleAction(const Sprite* slash);
    static void assistEffActionEnd(Node* slash) { slash->removeFromParent(); }
    static void assistDmgActionEnd(Node* label) { label->removeFromParent(); }
    void floatDamage(Vec2 pos, int damage, Color color, Action end);
};
