#pragma once

#include "Classes/battle/BattlePart.h"

/// One icon of a lane.
struct IconNode {
    Sprite* m_pSprite = nullptr;
    int m_nType = ICON_ELEMENT_0;
    std::unique_ptr<IconNode> m_pNext; ///< toward the back

    /// What the icon looks like: its element, ICON_POISON or ICON_BOMB.
    int cell() const { return m_nType == ICON_FEVER ? m_pSprite->tag() : m_nType; }
};

/// The lanes of icons, the judgement of a press, and the flights that carry its damage to the boss.
///
/// Lanes come in pairs: L and R are lanes 0 and 1, L4 and R4 lanes 2 and 3 of the hard battle. A line is one
/// icon in each lane of a pair, and is made, judged and removed as one.
class BattleIconClass : public BattlePart {
public:
    void initData();
    void initImg();
    void release();

    /// The next icon to be judged; null for a lane that is not in use.
    IconNode* front(int lane) { return queue(lane).head.get(); }

    void onTouch_Icon(int side);
    void onTouch_Icon4(int side);
    /// A shot of a full element gauge.
    void shootElIcon(Vec2 position, int element);
    void allChangeIconFever();

    Sprite* m_pCover = nullptr;
    SpriteBatch* m_pIconBatch = nullptr;
    SpriteBatch* m_pShotBatch = nullptr; ///< only lends its picture to the flights
    std::unique_ptr<IconNode> m_pHead_L, m_pHead_R, m_pHead_L4, m_pHead_R4;
    IconNode *m_pTail_L = nullptr, *m_pTail_R = nullptr, *m_pTail_L4 = nullptr, *m_pTail_R4 = nullptr;
    int m_nIconCount[LANE_COUNT] = {}; ///< ever added
    int m_nStartLine = 10;
    int m_nPattern[PATTERN_LENGTH] = {}; ///< line by line, the side of the icon to hit
    int m_nPatternIndex = PATTERN_LENGTH;
    int m_nPattern4[PATTERN_LENGTH] = {};
    int m_nPatternIndex4 = PATTERN_LENGTH;
    std::string m_sTouchSound;
    std::string m_sHazardSound;

private:
    struct Queue {
        std::unique_ptr<IconNode>& head;
        IconNode*& tail;
    };
    struct Line {
        int left;
        int right;
    };
    struct Route;

    // The lanes, in BattleIconClass.cpp.
    Queue queue(int lane);
    void start_Icon();
    int getNextIcon() { return nextCell(m_nPattern, m_nPatternIndex); }
    int getNextIcon4() { return nextCell(m_nPattern4, m_nPatternIndex4); }
    static int nextCell(int* pattern, int& index);
    void add_Line_Icon();
    void add_Line_Icon4();
    Line drawLine(int firstLane, int cell) const;
    void add_L_Icon(int type) { addIcon(0, type); }
    void add_R_Icon(int type) { addIcon(1, type); }
    void add_L_Icon4(int type) { addIcon(2, type); }
    void add_R_Icon4(int type) { addIcon(3, type); }
    void addIcon(int lane, int type);
    void del_Icon() { removeLine(0); }
    void del_Icon4() { removeLine(2); }
    void removeLine(int firstLane);
    void removeAll_Icon();
    void forEachRow(int firstLane, int rows, auto step);
    void placeRows(int firstLane, int rows);
    /// Ends the last press's shift at once, and fetches the next icon to slide in.
    void snapRows(int firstLane);
    void shiftRows(int firstLane);

    // Presses and flights, in BattleIconPress.cpp.
    /// A press up to the removal of its line. Returns the type of the icon pressed.
    int judge(int lane);
    /// The rest of it, once the pair has its new line.
    void finishPress(int firstLane, int type);
    void onTouchSoundPlay(int type);
    void strike(const Sprite* icon, int type, int side);
    void poison();
    void launch(Vec2 start, int element, int critical, const Route& route);
    void sendCarrier(Vec2 start, int element);
    void iconEffEnd_L(Node* icon) { land(icon, 0); }
    void iconEffEnd_R(Node* icon) { land(icon, 1); }
    void land(const Node* icon, int side);
    void buiPEffEnd(Node* carrier);
};
