#pragma once

#include <cstddef>
#include <cstdint>

// What the page's script (page_library.js) does for the game: Web Audio,
// the HTML dialogs, the text over the canvas, the browser's storage and the
// figures the tests read.
extern "C" {
void pageLoadSound(int effect, const uint8_t* bytes, size_t length);
void pageSetVolume(int volume);
void pagePlaySound(int effect);
void pageShowMessage(const char* caption, const char* text);
// Says on the page, in place of the game, why it cannot run: "webgl".
void pageShowFailure(const char* kind);
// A hint's request for the hint worker, which answers through
// tumbixHintAnswer; the stop ends the search running, if any.
void pageStartHint(const uint8_t* bytes, int length);
void pageStopHint();
// Whether a dialog or the menu is open: the game waits meanwhile, as the
// desktop's modal boxes make it wait.
int pageBusy();
// The text over the canvas, in canvas pixels: the begin call empties it and
// gives the font, then each panel comes with its lines.
void pageBeginText(int charWidth, int lineHeight);
void pageAddTextPanel(int backdrop, int x, int y, int width, int height);
void pageAddTextLine(int x, int baseline, const char* text);
// Copies the stored settings text into text, cut to fit capacity with its
// terminating zero; the whole text's length in bytes, 0 when none.
int pageStoredSettings(char* text, int capacity);
void pageStoreSettings(const uint8_t* bytes, int length);
// After a picture: the ticks so far, where the game is, and how long the
// frame's work (its ticks and the drawing) took.
void pageFrameDrawn(int ticks, int state, int currentStage, double workMs);
}
