/*
 * Compiles the text form of a stage into the bytes of a stage file. parseStageText cuts the text
 * into lines and feeds them in order to one StageTextParser, stopping at the first error. readLine
 * sends a line to the keyword or the row readers, which check it against the size, layer and row
 * count reached so far and append cell types as they go. Once the lines are used up, finish looks
 * for what is still absent, and only then may bytes put the header in front of the collected
 * cells.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "stage/stage_text.h"
#include "world/stage_wording.h"
#include "model/grid.h"

namespace {

// '\r' counts as white space so that files with Windows line ends read alike.
constexpr std::string_view kWhitespace = " \t\r";
// The stage file stores each dimension, coordinate and cell type in one byte.
constexpr int kLargestByte = 255;

// A piece of a line with its column, counted from 1 in bytes. The text is a view into the caller's
// string, which has to outlive the word.
struct Word {
    std::string_view text;
    int column;

    // The column just after the word, where something left out should have stood. In "size 3 2"
    // the last word is at column 8, so the error points at column 9.
    int endColumn() const { return column + static_cast<int>(text.size()); }
};

// The words of a line, its comment cut off.
std::vector<Word> splitWords(std::string_view line)
{
    // With no comment mark find returns npos, and substr then keeps the whole line.
    line = line.substr(0, line.find(kCommentMark));
    std::vector<Word> words;
    size_t pos = 0;
    while ((pos = line.find_first_not_of(kWhitespace, pos)) != std::string_view::npos) {
        // The last word of a line has no white space after it; min turns the npos of that search
        // into the line's length.
        const size_t end = std::min(line.find_first_of(kWhitespace, pos), line.size());
        words.push_back({line.substr(pos, end - pos), static_cast<int>(pos) + 1});
        pos = end;
    }
    return words;
}

// Tells header and layer lines from rows by the first character alone. This works because no cell
// character or mark is a lower-case letter; adding one would make rows starting with it read as
// keywords. The word must not be empty, which splitWords ensures.
bool isKeyword(const Word& word) { return word.text.front() >= 'a' && word.text.front() <= 'z'; }

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// A character as the messages name it; bytes that do not print are given
// by value, so that a binary file handed in by mistake reads clearly.
std::string describeCharacter(char c)
{
    if (c > ' ' && c < 127) {
        return quoted(std::string_view(&c, 1));
    }
    constexpr char kHex[] = "0123456789abcdef";
    // Where char is signed, bytes from 0x80 up are negative and would index outside kHex. As
    // unsigned, 0xe9 gives 'e' and '9'.
    const auto byte = static_cast<uint8_t>(c);
    return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

// Knows only the characters of the type table; the start and goal marks are not in it, so readCell
// tests for them first.
std::optional<StageType> typeOfCharacter(char c)
{
    for (const CellCharacter& cell : kCellCharacters) {
        if (cell.character == c) {
            return cell.type;
        }
    }
    return std::nullopt;
}

// The characters a row may hold, as "., #, R, G, B, S or *".
std::string cellLegend()
{
    std::string legend;
    for (const CellCharacter& cell : kCellCharacters) {
        legend += std::string(1, cell.character) + ", ";
    }
    return legend + kStartMark + " or " + kGoalMark;
}

using Outcome = std::optional<StageTextError>;

// A start or a goal, given once: by a header line or by a mark in a layer.
struct Placement {
    const char* name;
    char mark;
    // Empty until the placement is given, which is how a second one and an absent one are both
    // noticed.
    std::optional<CellCoords> cell;
    // The line that set the cell, quoted when a second placement turns up.
    int line = 0;
};

// Holds the state between lines. After an error the object is not to be used further: a row may
// have been partly added to types_ by then.
class StageTextParser {
public:
    Outcome readLine(int line, std::string_view text)
    {
        const std::vector<Word> words = splitWords(text);
        if (words.empty()) {
            return std::nullopt;
        }
        if (isKeyword(words.front())) {
            return readKeywordLine(line, words);
        }
        // Rows and layers are measured against dims_, so nothing but blank or comment lines may
        // come before the size.
        if (!sizeLine_) {
            return expectedSizeFirst(line, words.front());
        }
        if (layer_ < 0) {
            return StageTextError{line, words.front().column, "expected 'layer 0' before the first row"};
        }
        return readRow(line, words);
    }

    Outcome finish()
    {
        if (!sizeLine_) {
            return StageTextError{0, 0, "no 'size X Y Z' line"};
        }
        // The last layer has no following 'layer' line to close it, so its row count is checked
        // here. If no layer was begun this passes, and the next check reports 0 layers.
        if (auto error = closeLayer(0, 0)) {
            return error;
        }
        if (layer_ + 1 < dims_.dimZ) {
            return StageTextError{0, 0,
                                  "the text ends after " + std::to_string(layer_ + 1) + " of the " +
                                      std::to_string(dims_.dimZ) + " layers"};
        }
        // Checked after the layers, since a mark in any of them may still have supplied the start
        // or the goal.
        for (const Placement* placement : {&start_, &goal_}) {
            if (!placement->cell) {
                return StageTextError{0, 0,
                                      "no " + std::string(placement->name) + ": mark a cell " + placement->mark +
                                          " or write '" + placement->name + " X Y Z' before layer 0"};
            }
        }
        return std::nullopt;
    }

    // The stage file; only after finish() found nothing wrong.
    StageBytes bytes() const
    {
        const CellCoords& s = *start_.cell;
        const CellCoords& g = *goal_.cell;
        StageBytes bytes;
        // The casts lose nothing: header numbers are limited to 255 by readNumber, and marked
        // cells lie inside the grid. A 3x2x2 stage with start 0,0,0 and goal 2,1,1 begins 3 2 2 0
        // 0 0 2 1 1, followed by its 12 cell types.
        for (int32_t value : {dims_.dimX, dims_.dimY, dims_.dimZ, s.x, s.y, s.z, g.x, g.y, g.z}) {
            bytes.push_back(static_cast<uint8_t>(value));
        }
        bytes.insert(bytes.end(), types_.begin(), types_.end());
        return bytes;
    }

private:
    static Outcome expectedSizeFirst(int line, const Word& word)
    {
        return StageTextError{line, word.column, "expected 'size X Y Z' first"};
    }

    Outcome readKeywordLine(int line, const std::vector<Word>& words)
    {
        const Word& keyword = words.front();
        if (!sizeLine_ && keyword.text != "size") {
            return expectedSizeFirst(line, keyword);
        }
        if (keyword.text == "size") {
            return readSize(line, words);
        }
        if (keyword.text == "start") {
            return readPlacementLine(line, words, start_);
        }
        if (keyword.text == "goal") {
            return readPlacementLine(line, words, goal_);
        }
        if (keyword.text == "layer") {
            return readLayer(line, words);
        }
        return StageTextError{line, keyword.column,
                              "unknown word " + quoted(keyword.text) + ": expected size, start, goal or layer"};
    }

    // Reads the numbers after the keyword into values, each 0 to 255.
    static Outcome readNumbers(int line, const std::vector<Word>& words, std::vector<int32_t>& values)
    {
        // The caller sets how many numbers are wanted by the size of the vector it passes in.
        const size_t wanted = values.size();
        const std::string expected = "'" + std::string(words.front().text) + "' takes " + std::to_string(wanted) +
                                     (wanted == 1 ? " number" : " numbers");
        // The keyword counts as a word too, so a complete line has wanted + 1 words, and
        // words[wanted + 1] is the first one too many.
        if (words.size() <= wanted) {
            return StageTextError{line, words.back().endColumn(), expected};
        }
        if (words.size() > wanted + 1) {
            return StageTextError{line, words[wanted + 1].column, expected};
        }
        for (size_t i = 0; i < wanted; ++i) {
            if (auto error = readNumber(line, words[i + 1], values[i])) {
                return error;
            }
        }
        return std::nullopt;
    }

    static Outcome readNumber(int line, const Word& word, int32_t& value)
    {
        value = 0;
        for (char c : word.text) {
            if (c < '0' || c > '9') {
                return StageTextError{line, word.column, "expected a number, found " + quoted(word.text)};
            }
            // Holding the value at 256 after every digit keeps a long run of digits from
            // overflowing while still marking it as too large: 9999 goes 9, 99, 256, 256. Leading
            // zeros do no harm; 007 is 7.
            value = std::min(value * 10 + (c - '0'), kLargestByte + 1);
        }
        if (value > kLargestByte) {
            return StageTextError{line, word.column,
                                  std::string(word.text) + " is over " + std::to_string(kLargestByte) +
                                      ", the largest value of a stage file"};
        }
        return std::nullopt;
    }

    Outcome readSize(int line, const std::vector<Word>& words)
    {
        if (sizeLine_) {
            return StageTextError{line, words.front().column,
                                  "a second 'size' line; the first is line " + std::to_string(sizeLine_)};
        }
        std::vector<int32_t> values(3);
        if (auto error = readNumbers(line, words, values)) {
            return error;
        }
        for (size_t i = 0; i < values.size(); ++i) {
            if (values[i] == 0) {
                return StageTextError{line, words[i + 1].column, "a dimension must be at least 1"};
            }
        }
        dims_ = {values[0], values[1], values[2]};
        // A size can pass the limit on each dimension and still have too many cells in all, so the
        // product is checked as well.
        if (cellCount(dims_) > kGridCapacity) {
            return StageTextError{line, words[1].column,
                                  dimsText(dims_) + " is " + std::to_string(cellCount(dims_)) + " cells, over the " +
                                      std::to_string(kGridCapacity) + " the game holds"};
        }
        // Set only once the size has passed every check, because a nonzero sizeLine_ tells the
        // other readers that dims_ can be relied on.
        sizeLine_ = line;
        types_.reserve(static_cast<size_t>(cellCount(dims_)));
        return std::nullopt;
    }

    Outcome readPlacementLine(int line, const std::vector<Word>& words, Placement& placement)
    {
        if (layer_ >= 0) {
            return StageTextError{line, words.front().column,
                                  quoted(placement.name) + " belongs in the header, before layer 0"};
        }
        std::vector<int32_t> values(3);
        if (auto error = readNumbers(line, words, values)) {
            return error;
        }
        const CellCoords cell{values[0], values[1], values[2]};
        // The start may lie outside the grid; the game builds the goal cell.
        if (&placement == &goal_ && !insideGrid(dims_, cell.x, cell.y, cell.z)) {
            return StageTextError{line, words[1].column,
                                  "goal " + cellText(cell) + " is outside the " + dimsText(dims_) + " grid"};
        }
        return place(line, words.front().column, placement, cell);
    }

    static Outcome place(int line, int column, Placement& placement, const CellCoords& cell)
    {
        // Header lines and marks both arrive here, so 'start 0 0 0' followed by an S in a layer is
        // caught as a second start, just like two marks.
        if (placement.cell) {
            return StageTextError{line, column,
                                  "a second " + std::string(placement.name) + "; the first is on line " +
                                      std::to_string(placement.line)};
        }
        placement.cell = cell;
        placement.line = line;
        return std::nullopt;
    }

    Outcome readLayer(int line, const std::vector<Word>& words)
    {
        // Runs before the new number is looked at, so that a layer short of rows is reported as
        // such and not as a problem of the line that follows it.
        if (auto error = closeLayer(line, words.front().column)) {
            return error;
        }
        std::vector<int32_t> number(1);
        if (auto error = readNumbers(line, words, number)) {
            return error;
        }
        // Tested before the number, since past the last layer there is no layer number left to ask
        // for.
        if (layer_ + 1 == dims_.dimZ) {
            return StageTextError{line, words.front().column,
                                  "one layer too many: the grid has " + std::to_string(dims_.dimZ)};
        }
        // Layers must come in order from 0 because their cells are appended to types_ as they are
        // read; a layer out of turn would land at another layer's place in the file.
        if (number[0] != layer_ + 1) {
            return StageTextError{line, words[1].column, "expected layer " + std::to_string(layer_ + 1)};
        }
        ++layer_;
        rows_ = 0;
        return std::nullopt;
    }

    // The layer being read must have all its rows before another begins.
    Outcome closeLayer(int line, int column) const
    {
        // A layer_ of -1 means that no layer is open, so there is nothing to close.
        if (layer_ >= 0 && rows_ < dims_.dimY) {
            return StageTextError{line, column,
                                  "layer " + std::to_string(layer_) + " has " + std::to_string(rows_) + " of its " +
                                      std::to_string(dims_.dimY) + " rows"};
        }
        return std::nullopt;
    }

    Outcome readRow(int line, const std::vector<Word>& words)
    {
        const Word& row = words.front();
        if (rows_ == dims_.dimY) {
            return StageTextError{line, row.column,
                                  "one row too many: layer " + std::to_string(layer_) + " has " +
                                      std::to_string(dims_.dimY)};
        }
        if (words.size() > 1) {
            return StageTextError{line, row.endColumn(), "a row holds no spaces"};
        }
        for (int32_t ix = 0; ix < static_cast<int32_t>(row.text.size()); ++ix) {
            // Stops at the first surplus character, so the error can name its column: in a grid 3
            // wide, a row of four cells starting at column 1 fails at column 4.
            if (ix == dims_.dimX) {
                return StageTextError{line, row.column + ix,
                                      "the row is longer than the grid's " + std::to_string(dims_.dimX) + " cells"};
            }
            if (auto error = readCell(line, row.column + ix, row.text[static_cast<size_t>(ix)], {ix, rows_, layer_})) {
                return error;
            }
        }
        // Reached when no character was wrong or surplus, so the row is either exact or too short.
        // The error points just after its last character.
        if (static_cast<int32_t>(row.text.size()) < dims_.dimX) {
            return StageTextError{line, row.endColumn(),
                                  "the row has " + std::to_string(row.text.size()) + " of the grid's " +
                                      std::to_string(dims_.dimX) + " cells"};
        }
        ++rows_;
        return std::nullopt;
    }

    Outcome readCell(int line, int column, char c, const CellCoords& cell)
    {
        for (Placement* placement : {&start_, &goal_}) {
            if (c == placement->mark) {
                // A mark also stands for a cell. Without this entry the types after it would all
                // move one cell forward in the file.
                types_.push_back(kEmpty);
                return place(line, column, *placement, cell);
            }
        }
        const std::optional<StageType> type = typeOfCharacter(c);
        if (!type) {
            return StageTextError{line, column, describeCharacter(c) + " is not a cell: use " + cellLegend()};
        }
        types_.push_back(static_cast<uint8_t>(*type));
        return std::nullopt;
    }

    // 0 until a size line has been accepted; line numbers count from 1, so 0 cannot be a real
    // line.
    int sizeLine_ = 0;
    GridDims dims_{0, 0, 0};
    Placement start_{"start", kStartMark, std::nullopt, 0};
    Placement goal_{"goal", kGoalMark, std::nullopt, 0};
    // The layer being read, -1 before the first. This makes layer_ + 1 both the number of layers
    // begun and the next number expected.
    int32_t layer_ = -1;
    // Rows completed in the current layer, which is also the y of the row being read.
    int32_t rows_ = 0;
    // Cell types in reading order, x fastest, then y, then layer. This is already the order of the
    // file, so bytes copies them unchanged.
    StageBytes types_;
};

}  // namespace

ParsedStage parseStageText(std::string_view text)
{
    StageTextParser parser;
    int line = 0;
    size_t begin = 0;
    // The <= lets a text that ends in a line feed produce one last empty line, which readLine
    // skips. For a text of 2 bytes ending that way, begin goes 0, 2, 3 and the loop ends. An empty
    // text gives one empty line, and finish then reports that the size is absent.
    while (begin <= text.size()) {
        const size_t end = std::min(text.find('\n', begin), text.size());
        if (auto error = parser.readLine(++line, text.substr(begin, end - begin))) {
            return {{}, error};
        }
        begin = end + 1;
    }
    if (auto error = parser.finish()) {
        return {{}, error};
    }
    return {parser.bytes(), std::nullopt};
}

std::string errorText(const std::string& path, const StageTextError& error)
{
    if (error.line == 0) {
        return path + ": " + error.message;
    }
    return path + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message;
}
