#pragma once

#include <string_view>

namespace tessarine::ui {

// A skin's family and size as its name tells them: "MainSkin Large" is MainSkin at the size
// Large, "MainSkin" the family at its own size. The last word names the size when it is one of
// Small, Medium and Large (in any letter case) after a blank and a family name; any other name
// is a family of its own at its own size.
struct SkinSize {
    std::string_view family;
    // Smaller sizes first: Small -1, the family's own size 0, Medium 1, Large 2.
    int rank = 0;
};
SkinSize skinSizeOf(std::string_view name);

// The order of the skin list: families without regard to letter case, the sizes of one family
// together from the smallest, and names alike but for case in their sorted order.
bool skinListBefore(std::string_view a, std::string_view b);

}  // namespace tessarine::ui
