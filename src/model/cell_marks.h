#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// One bit per cell record, for the records a block phase may have to step.
// The marks are a superset: a bit is set whenever its record may start to
// move, and cleared only when a pass finds the record idle, so a pass that
// visits the marked records in index order steps exactly the records a full
// sweep would, without reading the idle ones.
class CellMarks {
public:
    explicit CellMarks(int32_t capacity) : words_(static_cast<size_t>(capacity + 63) / 64, 0) {}

    void set(int64_t index) { words_[word(index)] |= bit(index); }
    void clear(int64_t index) { words_[word(index)] &= ~bit(index); }
    bool test(int64_t index) const { return (words_[word(index)] & bit(index)) != 0; }
    void setAll() { words_.assign(words_.size(), ~uint64_t{0}); }
    // The words that hold the marks below `end`, with any past it in the
    // last of them.
    std::span<const uint64_t> wordsBelow(int64_t end) const { return {words_.data(), wordsFor(end)}; }

    // Clears the marks below `end`, and any past it in the same 64-bit word.
    void clearBelow(int64_t end) { std::fill_n(words_.begin(), wordsFor(end), 0); }

    // The first marked index in [from, end), or end. Marks set ahead of the
    // caller's position while it walks are found on the way.
    int64_t next(int64_t from, int64_t end) const
    {
        if (from >= end) {
            return end;
        }
        size_t w = word(from);
        uint64_t bits = words_[w] & (~uint64_t{0} << (from & 63));
        while (bits == 0) {
            if (static_cast<int64_t>(++w) * 64 >= end) {
                return end;
            }
            bits = words_[w];
        }
        const int64_t index = static_cast<int64_t>(w) * 64 + std::countr_zero(bits);
        return index < end ? index : end;
    }

    // The last marked index in [begin, last], or begin - 1.
    int64_t previous(int64_t last, int64_t begin) const
    {
        if (last < begin) {
            return begin - 1;
        }
        size_t w = word(last);
        uint64_t bits = words_[w] & (~uint64_t{0} >> (63 - (last & 63)));
        while (bits == 0) {
            if (static_cast<int64_t>(w) * 64 <= begin) {
                return begin - 1;
            }
            bits = words_[--w];
        }
        const int64_t index = static_cast<int64_t>(w) * 64 + 63 - std::countl_zero(bits);
        return index >= begin ? index : begin - 1;
    }

    friend bool operator==(const CellMarks&, const CellMarks&) = default;

private:
    static size_t word(int64_t index) { return static_cast<size_t>(index) / 64; }
    static size_t wordsFor(int64_t end) { return word(end + 63); }
    static uint64_t bit(int64_t index) { return uint64_t{1} << (index & 63); }

    std::vector<uint64_t> words_;
};
