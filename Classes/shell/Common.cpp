/*
 * Fits the current scene to the screen and writes numbers with commas for display.
 */
#include "Classes/shell/Common.h"

#include "Classes/data/GDataClass.h"
#include "engine/Runtime.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace engine;

void setGlviewType(int kind)
{
    constexpr Fit FITS[] = {Fit::NoBorder, Fit::FixedHeight, Fit::FixedWidth};
    View& view = *scenes().view();
    // The kinds index FITS, so its order must match the GLVIEW constants. Any other kind keeps the
    // present fit and only copies the size.
    if (kind >= GLVIEW_TITLE && kind <= GLVIEW_BATTLE)
        view.setDesignSize({1080, 1920}, FITS[kind]);
    g_GData->m_fWinWidth = view.designSize().width;
    g_GData->m_fWinHeight = view.designSize().height;
}

void util_add_comma_to_num(const char* src, char* dst, int buflen)
{
    const int len = static_cast<int>(std::strlen(src));
    if (buflen < len + len / 3 + 1) {
        std::fputs("Assertion failed: buflen >= (len + len / 3 + 1)\n", stderr);
        std::abort();
    }
    // The count is of characters still to come: in 1234567 a comma follows the 1, with 6 left, and
    // the 4, with 3 left.
    for (int following = len - 1; following >= 0; --following) {
        *dst++ = *src++;
        if (following > 0 && following % 3 == 0)
            *dst++ = ',';
    }
    *dst = '\0';
}

std::string grouped(int number)
{
    char digits[50];
    char text[50];
    std::snprintf(digits, sizeof digits, "%d", number);
    util_add_comma_to_num(digits, text, sizeof text);
    return text;
}
