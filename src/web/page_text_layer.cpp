/*
 * Sends changed panels to the page, each before its own lines, and keeps them for the next
 * comparison.
 */
#include "web/page_text_layer.h"

#include <utility>

#include "web/page_calls.h"

void PageTextLayer::show(std::vector<TextPanel> panels)
{
    if (panels == shown_) {
        return;
    }
    pageBeginText(font_.charWidth, font_.lineHeight);
    for (const TextPanel& panel : panels) {
        pageAddTextPanel(panel.backdrop ? 1 : 0, panel.box.x, panel.box.y, panel.box.width, panel.box.height);
        for (const TextLine& line : panel.lines) {
            pageAddTextLine(line.x, line.baseline, line.text.c_str());
        }
    }
    // Moved only now, since the loop above reads the panels.
    shown_ = std::move(panels);
}
