#pragma once

#include "model/hint.h"

// A hint's answer as one number, as the page's hint worker posts it back:
// the status, the move's direction and whether it jumps.
inline int hintAnswerCode(const Hint& answer)
{
    return static_cast<int>(answer.status) | answer.moveDir << 8 | (answer.jump ? 1 << 16 : 0);
}

inline Hint hintAnswerOf(int code)
{
    Hint answer;
    answer.status = static_cast<HintStatus>(code & 0xff);
    answer.moveDir = code >> 8 & 0xff;
    answer.jump = (code >> 16 & 1) != 0;
    return answer;
}
