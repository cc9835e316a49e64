/*
 * Checks the text table and the fonts that init loads for a language code. Each test calls init
 * and then reads the slots directly, by number. Objects are initialised more than once on purpose,
 * so that a slot left over from the previous language would show.
 */
#include "Classes/data/TextDataClass.h"

#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(TextDataTest, EachLanguageHasItsOwnTextsAndFonts)
{
    // What sets a language apart: slots 12 and 81, and its two font numbers. Korean and the last
    // language use one font for both weights.
    struct Language {
        const char* hp;
        const char* time;
        int font;
        int fontBold;
    };
    const Language languages[] = {
        {"HP", "TIME", 0, 1},  {"생명력", "TIME", 2, 2}, {"HP", "Tiempo", 0, 1},   {"HP", "Tempo", 0, 1},
        {"HP", "الوقت", 3, 4}, {"Yaşam", "Saat", 5, 6},  {"生命力", "時間", 7, 7},
    };
    TextDataClass texts;
    for (int code = 0; code < LANG_COUNT; ++code) {
        SCOPED_TRACE(code);
        texts.init(code);
        EXPECT_STREQ(texts.m_sText[12], languages[code].hp);
        EXPECT_STREQ(texts.m_sText[81], languages[code].time);
        EXPECT_EQ(texts.m_nFont, languages[code].font);
        EXPECT_EQ(texts.m_nFontBold, languages[code].fontBold);
        EXPECT_EQ(texts.nameLanguage(), code);
    }
}

TEST(TextDataTest, EveryUsedSlotHoldsValidTextInEveryLanguage)
{
    TextDataClass texts;
    for (int code = 0; code < LANG_COUNT; ++code) {
        texts.init(code);
        for (int slot = 0; slot < TEXT_SLOT_COUNT; ++slot) {
            // The comparison below works both ways: a text put into one of these slots fails just
            // as an empty one elsewhere does, so this list has to change together with the table.
            const bool unused = (slot >= 30 && slot <= 37) || slot == 80 || slot == 140 || slot == 141 || slot > 147;
            const std::u32string text = engine::decodeUtf8(texts.m_sText[slot]);
            EXPECT_EQ(text.empty(), unused) << "language " << code << ", slot " << slot;
            // U+FFFD is what decoding leaves in place of broken bytes.
            EXPECT_EQ(text.find(U'\uFFFD'), text.npos) << "language " << code << ", slot " << slot;
        }
    }
}

TEST(TextDataTest, AnUnknownCodeIsKeptButShowsEnglish)
{
    TextDataClass english;
    english.init(LANG_ENG);
    for (int code : {-1, 7}) {
        TextDataClass texts;
        // Korean goes in first, so the English texts must overwrite each slot and the font as
        // well.
        texts.init(LANG_KOR);
        texts.init(code);
        // The raw code stays in the field while nameLanguage() answers with a language that
        // exists, so the two differ after an unknown code.
        EXPECT_EQ(texts.m_nLanguageType, code);
        EXPECT_EQ(texts.nameLanguage(), LANG_ENG);
        EXPECT_EQ(texts.m_nFontBold, FONT_AVANT_GARDE_BOLD);
        for (int slot = 0; slot < TEXT_SLOT_COUNT; ++slot)
            EXPECT_STREQ(texts.m_sText[slot], english.m_sText[slot]);
    }
}

} // namespace
