#pragma once

#include <string>
#include <string_view>

#include "model/records.h"

// The records file is text, one record a line after its first line:
//   tumbix records 1
//   fullscreen 1
//   best 11 STAGE/01-walk/01-first-steps.dat
std::string formatRecords(const Records& records);

struct RecordsText {
    Records records;
    int droppedLines = 0;  // lines that were not records; the file's first line when it is not ours
};

// Every line that reads as a record; a text without the first line holds no
// records at all. A later best for the same stage wins.
RecordsText parseRecords(std::string_view text);
