#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

// The byte form of a packed state of rest: small numbers in seven-bit
// groups, the low group first, and 32-bit words as they are.
inline void putVarint(std::vector<uint8_t>& out, uint64_t value)
{
    while (value >= 0x80) {
        out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
}

inline void putWord(std::vector<uint8_t>& out, uint32_t word)
{
    uint8_t bytes[4];
    std::memcpy(bytes, &word, sizeof bytes);
    out.insert(out.end(), bytes, bytes + sizeof bytes);
}

// Reads the same forms back from the front of `in`, moving past them.
inline uint64_t takeVarint(std::span<const uint8_t>& in)
{
    uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const uint8_t byte = in.front();
        in = in.subspan(1);
        value |= static_cast<uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
}

inline uint32_t takeWord(std::span<const uint8_t>& in)
{
    uint32_t word;
    std::memcpy(&word, in.data(), sizeof word);
    in = in.subspan(sizeof word);
    return word;
}

// Words that differ from a reference: a mask of which, then each of them.
template <size_t N>
void putChangedWords(std::vector<uint8_t>& out, const uint32_t (&words)[N], const uint32_t (&reference)[N])
{
    static_assert(N <= 64);
    uint64_t mask = 0;
    for (size_t i = 0; i < N; ++i) {
        mask |= words[i] != reference[i] ? uint64_t{1} << i : 0;
    }
    putVarint(out, mask);
    for (uint64_t rest = mask; rest != 0; rest &= rest - 1) {
        putWord(out, words[std::countr_zero(rest)]);
    }
}

// The words back: the reference with the changed ones written over it.
template <size_t N>
void takeChangedWords(std::span<const uint8_t>& in, uint32_t (&words)[N], const uint32_t (&reference)[N])
{
    std::memcpy(words, reference, sizeof words);
    for (uint64_t rest = takeVarint(in); rest != 0; rest &= rest - 1) {
        words[std::countr_zero(rest)] = takeWord(in);
    }
}
