#include "solver/state_table.h"

#include <algorithm>

#include "solver/state_coder.h"

uint64_t StateTable::hashOf(std::span<const uint8_t> key)
{
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const uint8_t byte : key) {
        hash = (hash ^ byte) * 0x100000001b3ULL;
    }
    return hash ^ (hash >> 29);
}

size_t StateTable::slotOf(std::span<const uint8_t> key, uint64_t hash) const
{
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const uint32_t state = slots_[slot];
        if (state == kEmpty) {
            return slot;
        }
        const std::span<const uint8_t> there = packedKey(packed(state));
        if (std::equal(there.begin(), there.end(), key.begin(), key.end())) {
            return slot;
        }
    }
}

std::pair<uint32_t, bool> StateTable::insert(std::span<const uint8_t> packed, uint64_t hash)
{
    const size_t slot = slotOf(packedKey(packed), hash);
    if (slots_[slot] != kEmpty) {
        return {slots_[slot], false};
    }
    const auto state = static_cast<uint32_t>(size());
    slots_[slot] = state;
    bytes_.insert(bytes_.end(), packed.begin(), packed.end());
    begins_.push_back(bytes_.size());
    if (2 * size() > slots_.size()) {
        grow();
    }
    return {state, true};
}

void StateTable::grow()
{
    slots_.assign(2 * slots_.size(), kEmpty);
    for (uint32_t state = 0; state < size(); ++state) {
        const std::span<const uint8_t> key = packedKey(packed(state));
        slots_[slotOf(key, hashOf(key))] = state;
    }
}

std::span<const uint8_t> StateTable::packed(uint32_t state) const
{
    return std::span<const uint8_t>(bytes_).subspan(begins_[state], begins_[state + 1] - begins_[state]);
}

size_t StateTable::bytes() const
{
    return bytes_.capacity() + begins_.capacity() * sizeof(size_t) + slots_.capacity() * sizeof(uint32_t);
}
