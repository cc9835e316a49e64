#pragma once

#include "Classes/data/Codes.h"
#include "Classes/data/TextSlots.h"

/// The interface texts and the fonts of one language at a time.
class TextDataClass {
public:
    /// Any code that is no language gives English.
    void init(int language);
    void release() {}

    void setTypeEng();
    void setTypeKor();
    void setTypeSpn();
    void setTypePrt();
    void setTypeAra();
    void setTypeTur();
    void setTypeTai();

    /// The index into a record's m_sName, which m_nLanguageType is not when the save was damaged.
    int nameLanguage() const { return languageOrEnglish(m_nLanguageType); }

    char m_sText[TEXT_SLOT_COUNT][TEXT_SIZE] = {};
    int m_nLanguageType = LANG_ENG; ///< as given to init, even when it is no language
    int m_nFont = FONT_AVANT_GARDE_BOOK;
    int m_nFontBold = FONT_AVANT_GARDE_BOLD;

private:
    void fill(int language, int font, int fontBold);
};

extern TextDataClass* g_TD;
