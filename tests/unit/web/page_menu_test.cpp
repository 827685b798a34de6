#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/menu_words.h"

namespace {

// The page writes its menu in HTML; its entries must read as the desktop's.
TEST(PageMenu, EveryEntryReadsAsOnTheDesktop)
{
    std::ifstream in(TUMBIX_PAGE_SHELL);
    ASSERT_TRUE(in) << TUMBIX_PAGE_SHELL;
    std::ostringstream html;
    html << in.rdbuf();
    for (const MenuWords& words : kAllMenuWords) {
        EXPECT_NE(html.str().find(">" + menuLabel(words) + "<"), std::string::npos) << menuLabel(words);
    }
}

}  // namespace
