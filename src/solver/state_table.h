#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// The packed states of rest a search has found, one after another in
// blocks of bytes that are never moved or grown, numbered in the order they
// came, and found again by key.
class StateTable {
public:
    // The hash by which a key is looked for; any thread may take it.
    static uint64_t hashOf(std::span<const uint8_t> key);

    // The state's number, and whether it is new and was added.
    std::pair<uint32_t, bool> insert(std::span<const uint8_t> packed, uint64_t hash);

    // The state's packed bytes, and maybe bytes after them: a packed state
    // tells its own end.
    std::span<const uint8_t> packed(uint32_t state) const;
    size_t size() const { return begins_.size(); }

    // What the table holds, in bytes.
    size_t bytes() const;

private:
    void grow();
    size_t slotOf(std::span<const uint8_t> key, uint64_t hash) const;

    std::vector<std::vector<uint8_t>> blocks_;
    std::vector<uint64_t> begins_;  // state s: block begins_[s] >> 32, from byte begins_[s] & 0xffffffff
    std::vector<uint32_t> slots_ = std::vector<uint32_t>(64, kEmpty);

    static constexpr uint32_t kEmpty = UINT32_MAX;
};
