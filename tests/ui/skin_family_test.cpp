#include "ui/skin_family.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tessarine::ui {
namespace {

TEST(SkinFamily, TheLastWordNamesTheSize) {
    struct Case {
        const char* name;
        const char* family;
        int rank;
    };
    const Case cases[] = {
        {"MainSkin", "MainSkin", 0},
        {"MainSkin Medium", "MainSkin", 1},
        {"MainSkin Large", "MainSkin", 2},
        {"MainSkin small", "MainSkin", -1},
        {"Slate  LARGE", "Slate", 2},
        {"Large", "Large", 0},    // a size word alone is a name
        {" Large", " Large", 0},  // and so is one after nothing but a blank
        {"Night Largest", "Night Largest", 0},
        {"Night Large ", "Night Large ", 0},
        {"Blue Sky Medium", "Blue Sky", 1},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        const SkinSize size = skinSizeOf(c.name);
        EXPECT_EQ(size.family, c.family) << c.name;
        EXPECT_EQ(size.rank, c.rank) << c.name;
    }
}

// The sizes of a family stand together from the smallest, and the families in the order of
// their names without regard to case, as sorting the plain names would not give.
TEST(SkinFamily, TheListKeepsEachFamilysSizesTogetherInSizeOrder) {
    std::vector<std::string> names{"Slate Medium", "MainSkin Large", "slate",
                                   "MainSkin",     "Bright",         "MainSkin Medium",
                                   "MainSkinny",   "MainSkin Small"};
    std::ranges::stable_sort(names, skinListBefore);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Bright", "MainSkin Small", "MainSkin", "MainSkin Medium",
                                        "MainSkin Large", "MainSkinny", "slate", "Slate Medium"}));
    // Names alike but for case keep the order of a case-blind sort: neither comes first.
    EXPECT_FALSE(skinListBefore("slate", "Slate"));
    EXPECT_FALSE(skinListBefore("Slate", "slate"));
}

}  // namespace
}  // namespace tessarine::ui
