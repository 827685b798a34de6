#pragma once

#include <deque>
#include <optional>
#include <string>

// The answers an open-file dialog gives next, in order, instead of asking
// anyone; an empty answer cancels the dialog.
using DialogAnswers = std::deque<std::optional<std::string>>;

// The next answer, taken from the front; none left: none.
inline std::optional<std::optional<std::string>> takeDialogAnswer(DialogAnswers& answers)
{
    if (answers.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}
