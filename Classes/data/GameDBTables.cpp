// The tables of GameDBClass and the methods that fill them.

#include "Classes/data/GameDBClass.h"

#include <cstring>

namespace {

/// A record's names besides the English one, which also stands in for an empty name and for Turkish and
/// Chinese. Arrays rather than pointers, so that a name too long for the record does not compile.
struct Translations {
    // Rows fill these members by position, and the order here is Korean, Arabic, Spanish,
    // Portuguese, which differs from the column order of the caption table. A row may stop early:
    // the members it leaves out keep their defaults, and translated() then takes the English name.
    // TEXT_SIZE counts bytes with the closing zero, and in UTF-8 a Korean syllable takes three
    // bytes and an Arabic letter two, so these names reach the limit with fewer letters than
    // English ones.
    char korean[TEXT_SIZE] = "";
    char arabic[TEXT_SIZE] = "";
    char spanish[TEXT_SIZE] = "";
    char portuguese[TEXT_SIZE] = "";
};

// clang-format off
constexpr CreatureData creatures[CREATURE_COUNT] = {
    // name              power   max  step  price step        price  fly   rate     step
    {{"Cupid"},              1,    3,    1,        100,         100,   1,   100,       0},
    {{"Bad Cupid"},         10,    5,    1,        200,         500,   1,    80,  -3.75f},
    {{"Puppeteer"},         20,   10,    1,        500,       2'000,   0,    65, -1.111f},
    {{"BlackPanzer"},       40,   10,    1,      2'500,       7'500,   0,    55, -0.833f},
    {{"WestSoulKing"},      60,   15,    1,     10'000,      40'000,   0, 47.5f, -0.536f},
    {{"Berserker Wolf"},    90,   15,    1,     25'000,     200'000,   0,    40, -0.536f},
    {{"Spear"},            120,   20,    1,     50'000,     750'000,   0, 32.5f, -0.395f},
    {{"Succubus"},         160,   20,    1,    250'000,   2'000'000,   0,    25, -0.395f},
    {{"PirateCaptain"},    200,   25,    1,    500'000,   7'500'000,   0, 17.5f, -0.313f},
    {{"Archer"},           250,   25,    1,  1'000'000,  20'000'000,   0,    10, -0.208f},
    {{"SS.Original"},      300,   25,    1,  2'000'000,  45'000'000,   1,     5, -0.167f},
    {{"Archangel"},        350, 9999,    2,          0, 100'000'000,   1,     1,       0},
};

// Row n names row n of the creature table, and nothing but the position ties them together. A
// creature that is inserted or moved there has to be inserted or moved here as well. The compiler
// rejects too many rows but not swapped ones, and missing rows at the end become English names.
constexpr Translations creatureNames[CREATURE_COUNT] = {
    {"큐피트", "ملاك الحب", "Cupido", "Cupido"},
    {"나쁜 큐피트", "ملاك شرير", "Cupido Mala", "Cupido Mala"},
    {"인형술사", "محرك الدمى", "Marionetista"},
    {"블랙팬저", "المدرع الأسود"},
    {"서방영혼왕", "ملك الأرواح"},
    {"광전사 늑대", "الذئب الهائج"},
    {"창술사", "حامل الرمح"},
    {"서큐버스", "الفاتنة"},
    {"해적선장", "قائد القراصنة"},
    {"궁수", "الرامي", "Arquero", "Arqueiro"},
    {"SS.오리지널", "SS أصلي"},
    {"대천사", "الملاك الرئيسي", "Arcángel", "Arcanjo"},
};

// The first index is the gear kind and the second the rank, weakest first. Each rank starts above
// the point where the one before it ends: the first shoulder reaches 1.2 + 14 * 0.2 = 4 at level
// 15, and the second starts at 4.7. Keep this when changing values, or a rank-up would make a
// fully raised piece weaker. The level price is multiplied by the current level, so the first
// shoulder costs 13'000 to raise at level 1 and 182'000 at level 14. The last rank has no next
// one, hence its zeros for rank-up price and rate.
constexpr PartsData parts[PARTS_COUNT][PARTS_RANK_COUNT] = {
        // name                     value   step  max    price  rate     step     rank-up  rate
    { // shoulder
        {{"Darkknight shoulder"},    1.2f,  0.2f,  15,  13'000,  100, -3.571f,  1'950'000,  100},
        {{"Masterknight shoulder"},  4.7f,  0.2f,  15,  26'000,   90, -4.285f,  3'900'000,   90},
        {{"Advance shoulder"},       8.2f,  0.2f,  15,  52'000,   70, -4.285f,  7'800'000,   80},
        {{"Runet shoulder"},        11.7f,  0.2f,  15, 104'000,   40,   -2.5f, 15'600'000,   70},
        {{"Divinity shoulder"},     15.2f,  0.2f,  15, 195'000,   10, -0.642f, 31'200'000,   60},
        {{"Golden shoulder"},       18.7f,  0.2f,  15, 390'000,    5, -0.321f, 65'000'000,   50},
        {{"Lava shoulder"},         22.2f,  0.2f,  15, 650'000,    1, -0.064f,          0,    0},
    },
    { // helm
        {{"Darkknight helmet"},      1.2f,  0.2f,  15,  13'000,  100, -3.571f,  1'950'000,  100},
        {{"Masterknight helmet"},    4.7f,  0.2f,  15,  26'000,   90, -4.285f,  3'900'000,   90},
        {{"Advance helmet"},         8.2f,  0.2f,  15,  52'000,   70, -4.285f,  7'800'000,   80},
        {{"Runet helmet"},          11.7f,  0.2f,  15, 104'000,   40,   -2.5f, 15'600'000,   70},
        {{"Divinity helmet"},       15.2f,  0.2f,  15, 195'000,   10, -0.642f, 31'200'000,   60},
        {{"Golden helmet"},         18.7f,  0.2f,  15, 390'000,    5, -0.321f, 65'000'000,   50},
        {{"Lava helmet"},           22.2f,  0.2f,  15, 650'000,    1, -0.064f,          0,    0},
    },
    { // forearm
        {{"Darkknight arms"},        0.6f, 0.25f,  15,  15'000,  100, -3.571f,  2'250'000,  100},
        {{"Masterknight arms"},         5, 0.25f,  15,  30'000,   90, -4.285f,  4'500'000,   90},
        {{"Advance arms"},              9, 0.25f,  15,  60'000,   70, -4.285f,  9'000'000,   80},
        {{"Runet arms"},               13, 0.25f,  15, 120'000,   40,   -2.5f, 18'000'000,   70},
        {{"Divinity arms"},            17, 0.25f,  15, 225'000,   10, -0.642f, 36'000'000,   60},
        {{"Golden arms"},              22, 0.25f,  15, 450'000,    5, -0.321f, 75'000'000,   50},
        {{"Lava arms"},             26.5f, 0.25f,  15, 750'000,    1, -0.064f,          0,    0},
    },
    { // armor
        {{"Darkknight armor"},        110,    15,  15,  10'000,  100, -3.571f,  1'500'000,  100},
        {{"Masterknight armor"},      390,    15,  15,  20'000,   90, -4.285f,  3'000'000,   90},
        {{"Advance armor"},           670,    15,  15,  40'000,   70, -4.285f,  6'000'000,   80},
        {{"Runet armor"},             950,    15,  15,  80'000,   40,   -2.5f, 12'000'000,   70},
        {{"Divinity armor"},         1230,    15,  15, 150'000,   10, -0.642f, 24'000'000,   60},
        {{"Golden armor"},           1510,    15,  15, 300'000,    5, -0.321f, 50'000'000,   50},
        {{"Lava armor"},             1790,    15,  15, 500'000,    1, -0.064f,          0,    0},
    },
    { // dagger
        {{"Hound knife"},            0.2f, 0.08f,  15,  13'000,  100, -3.571f,  1'950'000,  100},
        {{"Jungle hunter knife"},    1.6f, 0.08f,  15,  26'000,   90, -4.285f,  3'900'000,   90},
        {{"Divinity knife"},            3, 0.08f,  15,  52'000,   70, -4.285f,  7'800'000,   80},
        {{"Homen knife"},            4.4f, 0.08f,  15, 104'000,   40,   -2.5f, 15'600'000,   70},
        {{"Darkness knife"},         5.8f, 0.08f,  15, 195'000,   10, -0.642f, 31'200'000,   60},
        {{"Risingsun"},              7.2f, 0.08f,  15, 390'000,    5, -0.321f, 65'000'000,   50},
        {{"Meteor knife"},          8.88f, 0.08f,  15, 650'000,    1, -0.064f,          0,    0},
    },
    { // sword
        {{"Mercenary sword"},         390,    15,  15,  13'000,  100, -3.571f,  1'950'000,  100},
        {{"El dorado sword"},         690,    15,  15,  26'000,   90, -4.285f,  3'900'000,   90},
        {{"Legendary sword"},         990,    15,  15,  52'000,   70, -4.285f,  7'800'000,   80},
        {{"Blade sword"},            1290,    15,  15, 104'000,   40,   -2.5f, 15'600'000,   70},
        {{"Darkness sword"},         1590,    15,  15, 195'000,   10, -0.642f, 31'200'000,   60},
        {{"Emperor sword"},          1890,    15,  15, 390'000,    5, -0.321f, 65'000'000,   50},
        {{"Lava sword"},             2190,    15,  15, 650'000,    1, -0.064f,          0,    0},
    },
};

// Has the same shape as the parts table and is matched to it by kind and rank, so both have to be
// reordered together. The rows give Korean and Arabic names and stop there, which leaves Spanish
// and Portuguese with the English name.
constexpr Translations partsNames[PARTS_COUNT][PARTS_RANK_COUNT] = {
    { // shoulder
        {"암흑기사단견갑", "فارس الظلام"},
        {"마스터기사단견갑", "واقي كتف سيد الفرسان"},
        {"상급 견갑", "واقي كتف الطليعة"},
        {"루넷 견갑", "واقي كتف رونيت"},
        {"신성 견갑", "واقي كتف القداسة"},
        {"황금 견갑", "واقي كتف الذهب"},
        {"용암 견갑", "واقي كتف الحمم"},
    },
    { // helm
        {"암흑기사단투구", "فارس الظلام"},
        {"마스터기사단투구", "خوذة سيد الفرسان"},
        {"상급 투구", "خوذة الطليعة"},
        {"루넷 투구", "خوذة رونيت"},
        {"신성 투구", "خوذة القداسة"},
        {"황금 투구", "خوذة الذهب"},
        {"용암 투구", "خوذة الحمم"},
    },
    { // forearm
        {"암흑기사단완갑", "فارس الظلام"},
        {"마스터기사단완갑", "واقي ساعد سيد الفرسان"},
        {"상급 완갑", "واقي ساعد الطليعة"},
        {"루넷 완갑", "واقي ساعد رونيت"},
        {"신성 완갑", "واقي ساعد القداسة"},
        {"황금 완갑", "واقي ساعد الذهب"},
        {"용암 완갑", "واقي ساعد الحمم"},
    },
    { // armor
        {"암흑기사단갑옷", "فارس الظلام"},
        {"마스터기사단갑옷", "درع سيد الفرسان"},
        {"상급 갑옷", "درع الطليعة"},
        {"루넷 갑옷", "درع رونيت"},
        {"신성 갑옷", "درع القداسة"},
        {"황금 갑옷", "درع الذهب"},
        {"용암 갑옷", "درع الحمم"},
    },
    { // dagger
        {"사냥개 단검", "سكين كلب الصيد"},
        {"정글사냥꾼 단검", "سكين صياد الغاب"},
        {"신성 단검", "سكين القداسة"},
        {"호멘 단검", "سكين هومن"},
        {"어둠의 단검", "سكين الظلام"},
        {"떠오르는 태양", "الشمس المشرقة"},
        {"유성 단검", "سكين النيزك"},
    },
    { // sword
        {"용병의 검", "سيف المرتزق"},
        {"엘도라도의 검", "سيف إلدورادو"},
        {"전설의 검", "السيف الأسطوري"},
        {"블레이드 소드", "السيف البتار"},
        {"어둠의 검", "سيف الظلام"},
        {"황제의 검", "سيف الإمبراطور"},
        {"용암의 검", "سيف الحمم"},
    },
};

// The row is the type drawn by getPartsSubType() and the column the grade drawn by
// getPartsSubLevel(), so stamina of grade 2 lies between 25 and 36. Within a row each range starts
// just above the end of the one before, so a higher grade beats a lower one whatever the draw. The
// better columns are also the rarer ones: by the grade limits they come up in 30, 25, 20, 15 and
// 10 of 100 rolls.
constexpr PartsSubData subOptionRanges[PARTS_SUB_TYPE_COUNT][PARTS_SUB_LEVEL_COUNT] = {
    {{0.01f, 0.14f}, {0.15f, 0.28f}, {0.29f, 0.42f}, {0.43f, 0.56f}, {0.57f, 0.7f}},  // play time
    {{0.01f, 0.14f}, {0.15f, 0.28f}, {0.29f, 0.42f}, {0.43f, 0.56f}, {0.57f, 0.7f}},  // hit recovery
    {{0.01f, 0.2f},  {0.21f, 0.4f},  {0.41f, 0.6f},  {0.61f, 0.8f},  {0.81f, 1}},     // critical rate
    {{1, 12},        {13, 24},       {25, 36},       {37, 48},       {49, 60}},       // stamina
    {{0.01f, 0.06f}, {0.07f, 0.12f}, {0.13f, 0.18f}, {0.19f, 0.24f}, {0.25f, 0.3f}},  // sub attack rate
    {{1, 26},        {27, 52},       {53, 78},       {79, 104},      {105, 130}},     // sub power
    {{1, 2},         {3, 4},         {5, 6},         {7, 8},         {9, 10}},        // power
};

// The row number is the boss type kept in the player's data, so moving a row turns a saved boss
// into another one. The bands used by newBoss() also refer to row numbers: rows 0 to 3 have to
// stay the 1 star bosses, 4 to 7 the 2 star ones, and so on up to 16 and 17. The last two rows lie
// outside the bands, which keeps the event bosses out of the draw even though their rank is 1. HP
// and rewards are plain ints, so new values have to stay below 2'147'483'648.
constexpr BossData bosses[BOSS_COUNT] = {
    // picture           name              rank          HP      reward type       reward  fly
    {"boss/boss_0.png",  {"BombNak"},         1,    240'000, BOSS_REWARD_NUT,   2'000'000,   0},
    {"boss/boss_1.png",  {"Puppet"},          1,    280'000, BOSS_REWARD_NUT,   2'160'000,   1},
    {"boss/boss_2.png",  {"Goblin"},          1,    320'000, BOSS_REWARD_NUT,   2'400'000,   0},
    {"boss/boss_3.png",  {"Haunt"},           1,    360'000, BOSS_REWARD_NUT,   2'800'000,   0},
    {"boss/boss_4.png",  {"Nak"},             2,    800'000, BOSS_REWARD_NUT,   6'400'000,   0},
    {"boss/boss_5.png",  {"NS.Original"},     2,    880'000, BOSS_REWARD_NUT,   7'200'000,   0},
    {"boss/boss_6.png",  {"SoulCannon"},      2,    960'000, BOSS_REWARD_NUT,   8'000'000,   0},
    {"boss/boss_7.png",  {"SouthSoul"},       2,  1'040'000, BOSS_REWARD_NUT,   8'800'000,   1},
    {"boss/boss_8.png",  {"Medusa"},          3,  2'000'000, BOSS_REWARD_NUT,  17'600'000,   0},
    {"boss/boss_9.png",  {"Lizardman"},       3,  2'400'000, BOSS_REWARD_NUT,  20'000'000,   0},
    {"boss/boss_10.png", {"Zombie"},          3,  2'800'000, BOSS_REWARD_NUT,  24'000'000,   0},
    {"boss/boss_11.png", {"BlackTaurus"},     4,  7'200'000, BOSS_REWARD_NUT,  64'000'000,   0},
    {"boss/boss_12.png", {"Gargoyle"},        4,  8'000'000, BOSS_REWARD_NUT,  72'000'000,   1},
    {"boss/boss_13.png", {"IronGolem"},       4,  8'800'000, BOSS_REWARD_NUT,  80'000'000,   0},
    {"boss/boss_14.png", {"Hu Monster"},      5, 20'000'000, BOSS_REWARD_NUT, 200'000'000,   0},
    {"boss/boss_15.png", {"Grim Reaper"},     5, 24'000'000, BOSS_REWARD_NUT, 240'000'000,   1},
    {"boss/boss_16.png", {"Diablo"},          6, 53'333'332, BOSS_REWARD_NUT, 533'333'344,   0},
    {"boss/boss_17.png", {"Dragon"},          6, 60'000'000, BOSS_REWARD_NUT, 800'000'000,   0},
    {"boss/boss_18.png", {"SnowWhiteMan"},    1,    161'031, BOSS_REWARD_NUT,   2'000'000,   0},
    {"boss/boss_19.png", {"SnowGoldMan"},     1,    161'031, BOSS_REWARD_NUT,   2'000'000,   0},
};

// Matched to the boss table by row number. The named rows give Korean and Arabic, and Spanish and
// Portuguese players see the English name.
constexpr Translations bossNames[BOSS_COUNT] = {
    {"폭탄나크", "بومبناك"},
    {"꼭두각시", "الدمية"},
    {"고블린", "العفريت"},
    {"망령", "الشبح"},
    {"나크", "ناك"},
    {"NS.오리지널", "إن إس الأصلي"},
    {"영혼대포", "مدفع الأرواح"},
    {"남방영혼", "روح الجنوب"},
    {"메두사", "ميدوسا"},
    {"리자드맨", "الرجل السحلية"},
    {"좀비", "الزومبي"},
    {"블랙타우러스", "الثور الأسود"},
    {"가고일", "الغرغول"},
    {"강철골렘", "الغولم الحديدي"},
    {"휴 몬스터", "هومونستر"},
    {"사신", "حاصد الأرواح"},
    {"디아블로", "ديابلو"},
    {"쌍두용", "التنين"},
    {}, // the two event bosses keep their English names
    {},
};

// Laid out by medal first and kind second, the reverse of m_MedalData, so that the necklace and
// the ring of one number stand side by side. The left column has to be MEDAL_NECKLACE and the
// right one MEDAL_RING. Owned bonuses are summed, so a full set gives 465 percent from the
// necklaces and 125 percent from the rings. A new medal raises these totals for everyone who
// already owns the rest. The negated slot in the last row can be told from a price as long as
// TEXT_HALLOWEEN is above 0.
constexpr MedalData medals[MEDAL_COUNT][MEDAL_KIND_COUNT] = {
    // necklace: price, bonus      ring: price, bonus
    {{      5'000'000,  5}, {     10'000'000, 0.25f}},
    {{      5'000'000,  5}, {     10'000'000, 0.25f}},
    {{     10'000'000, 10}, {     25'000'000,  0.5f}},
    {{     10'000'000, 10}, {     25'000'000,  0.5f}},
    {{     15'000'000, 15}, {     50'000'000,     1}},
    {{     15'000'000, 15}, {     50'000'000,     1}},
    {{     20'000'000, 20}, {    100'000'000,     2}},
    {{     20'000'000, 20}, {    100'000'000,     2}},
    {{     25'000'000, 25}, {    250'000'000,     5}},
    {{     25'000'000, 25}, {    250'000'000,     5}},
    {{     30'000'000, 30}, {    400'000'000,  7.5f}},
    {{     30'000'000, 30}, {    500'000'000,    10}},
    {{     40'000'000, 40}, {    650'000'000, 12.5f}},
    {{     40'000'000, 40}, {    750'000'000,    15}},
    {{     50'000'000, 50}, {    900'000'000, 17.5f}},
    {{     60'000'000, 60}, {  1'000'000'000,    20}},
    {{-TEXT_HALLOWEEN, 65}, {-TEXT_HALLOWEEN,    25}},
};
// clang-format on

template <class Record>
Record translated(Record record, const Translations& names)
{
    // Copies the whole array instead of stopping at the closing zero, which is within bounds
    // because source and target are both TEXT_SIZE bytes long. The English name is read from the
    // record itself, so it must be in place beforehand and must not be overwritten by one of the
    // calls below.
    const auto setName = [&](int language, const char* name) {
        std::memcpy(record.m_sName[language], *name ? name : record.m_sName[LANG_ENG], TEXT_SIZE);
    };
    // The names are picked by member, so the differing order of Translations and the language
    // constants does no harm here. The calls can stand in any order, since each writes its own
    // language and reads at most the English one.
    setName(LANG_KOR, names.korean);
    setName(LANG_SPN, names.spanish);
    setName(LANG_PRT, names.portuguese);
    setName(LANG_ARA, names.arabic);
    // Translations has no member for Turkish or Chinese, so the English name is passed in
    // directly. Without these two calls the names would stay blank, because a table row sets just
    // the first language of m_sName. That also means LANG_ENG has to be 0.
    setName(LANG_TUR, record.m_sName[LANG_ENG]);
    setName(LANG_TAI, record.m_sName[LANG_ENG]);
    // The record was taken by value, so the constant table stays as it is, and the numbers pass
    // through unchanged.
    return record;
}

} // namespace

// The index is the evolution stage by which currentCreature() looks up its record. From Bad Cupid
// to SS.Original the rate falls to about the next creature's starting rate at the highest level:
// Puppeteer goes from 65 to 65 - 9 * 1.111, about 55, which is where BlackPanzer begins. A change
// to a rate, a step or a highest level breaks that chain unless the neighbours are adjusted too.
void GameDBClass::initCreatureData()
{
    for (int stage = 0; stage < CREATURE_COUNT; ++stage)
        m_CreatureData[stage] = translated(creatures[stage], creatureNames[stage]);
}

// Rank and kind keep their places from table to member, so getPartsValue() can index with the
// player's stored kind and rank directly.
void GameDBClass::initPartsData()
{
    for (int kind = 0; kind < PARTS_COUNT; ++kind)
        for (int rank = 0; rank < PARTS_RANK_COUNT; ++rank)
            m_PartsData[kind][rank] = translated(parts[kind][rank], partsNames[kind][rank]);
}

void GameDBClass::initPartsSubData()
{
    // These records hold two floats and no names, so they need no translation and can be copied as
    // one block. Source and target have the same element type and the same two dimensions, which
    // makes the size of one right for both. If either changes its type or shape, this has to
    // become a loop.
    std::memcpy(m_PartsSubData, subOptionRanges, sizeof m_PartsSubData);
}

// Covers the event bosses as well, so a boss type of 18 or 19 finds a complete record although
// newBoss() does not draw it.
void GameDBClass::initBossData()
{
    for (int boss = 0; boss < BOSS_COUNT; ++boss)
        m_BossData[boss] = translated(bosses[boss], bossNames[boss]);
}

// Swaps the two indexes: medals[4][MEDAL_RING], at 50'000'000 gems and 1 percent, becomes
// m_MedalData[MEDAL_RING][4]. With the kind first, all medals of one kind lie next to each other,
// and getBonusReward() and getBonusPower() can hand a whole kind to ownedBonus() as a plain array.
void GameDBClass::initMedalData()
{
    for (int kind = 0; kind < MEDAL_KIND_COUNT; ++kind)
        for (int index = 0; index < MEDAL_COUNT; ++index)
            m_MedalData[kind][index] = medals[index][kind];
}
