#pragma once

#include <vector>

#include "render/screen_text.h"

// The page's layer of HTML text over the canvas, in the font the panels are
// laid out for. The page rebuilds it only when the panels differ from the
// ones it shows, so an unchanged screen touches nothing in the document.
class PageTextLayer {
public:
    explicit PageTextLayer(FontMetrics font) : font_(font) {}

    void show(std::vector<TextPanel> panels);

private:
    FontMetrics font_;
    std::vector<TextPanel> shown_;
};
