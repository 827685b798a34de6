// The page's hint worker: a module of its own in a Web Worker, which
// searches for the hints the page asks for, so that the page's thread never
// waits for a search (hint_worker_glue.js).
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "solver/hint_request_bytes.h"
#include "solver/hint_search.h"
#include "web/hint_answer_code.h"

extern "C" {

// A request's answer; Off for bytes that are no request. The search stops
// within the window's limits; the page stops a search it no longer wants by
// ending the worker.
EMSCRIPTEN_KEEPALIVE int tumbixSearchHint(const uint8_t* bytes, int length)
{
    const std::optional<Hint> answer =
        searchHintRequest(std::span(bytes, static_cast<size_t>(length)), windowHintLimits(nullptr));
    return hintAnswerCode(answer.value_or(Hint{}));
}
}

int main() { return 0; }
