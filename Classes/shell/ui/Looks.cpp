/*
 * Formats values as text and sets the frame, crop, place and scale of the nodes passed in. Nothing
 * is kept between calls, so the breathing phase is handed in by reference. The frame-by-frame
 * helpers move one step per call, while hover and showBoost start endless actions that run on
 * their own.
 */
#include "Classes/shell/ui/Looks.h"

std::string creaturePicture(int stage)
{
    return formatted("char/creature_F_%d.png", stage);
}

std::string abilityText(int ability, float value, int decimals)
{
    return isWholeAbility(ability) ? formatted("%d", toInt(value)) : formatted("%.*f%%", decimals, value);
}

Color gradeColor(int grade)
{
    constexpr Color COLORS[PARTS_SUB_LEVEL_COUNT] = {
        WHITE, {100, 255, 0}, {50, 50, 255}, {255, 50, 255}, {255, 100, 0}};
    return grade >= 0 && grade < PARTS_SUB_LEVEL_COUNT ? COLORS[grade] : WHITE;
}

void showFrame(Sprite* sprite, int index)
{
    Rect frame = sprite->textureRect();
    // Only x changes: with frames 131 wide, index 1 starts at 131 and the sheet's row stays the
    // same.
    frame.x = static_cast<float>(index) * frame.width;
    sprite->setTextureRect(frame);
}

void showNodes(std::initializer_list<Node*> nodes, bool visible)
{
    for (Node* node : nodes) {
        if (node)
            node->setVisible(visible);
    }
}

void centreRow(float centreX, float gap, std::initializer_list<Node*> nodes)
{
    // The list needs at least one node. With a 100 wide icon at scale 0.7, a gap of 10 and a 200
    // wide label, the row takes 70 + 10 + 200 = 280, so around 540 the icon goes to 400 and the
    // label to 480.
    const Node* first = *nodes.begin();
    const auto room = [&](const Node* node) {
        return node == first ? node->width() * node->scaleX() + gap : node->width();
    };
    float total = 0;
    for (const Node* node : nodes)
        total += room(node);
    float x = centreX - total / 2;
    for (Node* node : nodes) {
        node->setX(x);
        x += room(node);
    }
}

Vec2 after(const TextLabel* label, float gap)
{
    return label->position() + Vec2{label->width() + gap, 0};
}

void showGems(Sprite* icon, TextLabel* label, int amount, float centreX)
{
    // The text goes in first, because the row is measured by the label's new width.
    label->setText(grouped(amount));
    centreRow(centreX, 10, {icon, label});
}

void showShare(Sprite* bar, Size full, float share)
{
    bar->setTextureRect({0, 0, full.width * share, full.height});
}

void showBossHp(Sprite* bar, Size full, TextLabel* label)
{
    const int left = g_GData->m_nBossNowHp;
    const int most = currentBoss().m_nMaxHp;
    label->setText(grouped(left) + " / " + grouped(most));
    showShare(bar, full, static_cast<float>(left) / static_cast<float>(most));
}

void breathe(Node* node, int& phase, const Breath& breath)
{
    const float step = phase == 0 ? breath.step : -breath.step;
    node->setScale(node->scaleX() - step / 2, node->scaleY() + step);
    if (phase == 0 ? node->scaleY() >= breath.tallest : node->scaleY() <= breath.flattest)
        phase = 1 - phase;
}

void hover(Node* node, Vec2 first, Vec2 second)
{
    node->run(forever(sequence(moveTo(2, first), moveTo(2, second))));
}

bool popIn(Node* node, float step)
{
    node->setScale(std::min(node->scale() + step, 1.0f));
    return node->scale() >= 1;
}

void showBoost(Sprite* icon, TextLabel* label, float multiple)
{
    label->setText(formatted("x%d", toInt(multiple)));
    // An old throb must end first, or it would run on beside a new one and override the scale of
    // 1.
    icon->stopActions();
    if (multiple > 1)
        icon->run(forever(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1.0f))));
    else
        icon->setScale(1);
}

std::string necklaceBonusText()
{
    return formatted("%.1f%%", g_GameDB->getBonusReward(g_GData->m_bMedal[MEDAL_NECKLACE]));
}
