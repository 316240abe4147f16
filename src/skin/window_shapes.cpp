#include "skin/window_shapes.h"

#include <algorithm>
#include <optional>

namespace tessarine::skin {

namespace {

// How a region's rectangles lie in bands: the distinct heights at which a band starts or
// ends, and the most rectangles one band holds.
struct BandProfile {
    std::size_t edges = 0;
    std::size_t widestBand = 0;
};

BandProfile bandProfile(const Region& region) {
    BandProfile profile;
    const auto rects = region.rects();
    std::size_t bandStart = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (i + 1 < rects.size() && rects[i + 1].top == rects[i].top) {
            continue;
        }
        // A band's top is new unless the band before ends there; its bottom always is.
        const bool touchesBandAbove = bandStart > 0 && rects[bandStart - 1].bottom == rects[i].top;
        profile.edges += touchesBandAbove ? 1 : 2;
        profile.widestBand = std::max(profile.widestBand, i + 1 - bandStart);
        bandStart = i + 1;
    }
    return profile;
}

}  // namespace

std::size_t unionRectBound(const Region& a, const Region& b) {
    const BandProfile pa = bandProfile(a);
    const BandProfile pb = bandProfile(b);
    return a.rectCount() + b.rectCount() + pa.widestBand * pb.edges + pb.widestBand * pa.edges;
}

bool weighWindowShapes(const LoadedSkin& skin, SkinLoadNotes& notes) {
    bool fits = true;
    const auto weigh = [&](WindowShape shape, std::size_t rects) {
        notes.shapes.push_back({shape, rects});
        if (rects > kMaxWindowShapeRects) {
            fits = false;
        }
    };
    const auto weighRegion = [&](WindowShape shape, const std::optional<Region>& region) {
        if (region) {
            weigh(shape, region->rectCount());
        }
    };
    weighRegion(WindowShape::Main, skin.mainShape);
    // The field is a part of the main window, not a window of its own; Qt clips each of its
    // repaints to the shape, which costs as much per rectangle.
    weighRegion(WindowShape::Field, skin.fieldShape);
    weighRegion(WindowShape::MiniMap, skin.miniMapShape);
    weighRegion(WindowShape::MainOutline, skin.mainOutline);
    weighRegion(WindowShape::MiniMapOutline, skin.miniMapOutline);
    if (skin.mainOutline && skin.miniMapOutline) {
        weigh(WindowShape::DockedOutline, unionRectBound(*skin.mainOutline, *skin.miniMapOutline));
    }
    if (!fits && notes.spentBudget == SpentBudget::None) {
        notes.spentBudget = SpentBudget::WindowShapes;
    }
    return fits;
}

}  // namespace tessarine::skin
