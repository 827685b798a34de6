/*
 * Stores packed states back to back in blocks and finds them by key through an open-addressed
 * table of state numbers. An insert probes for the key, and only when it is not there are the
 * bytes appended and the number put in the empty slot where the probe ended. The slots keep no
 * hashes, so growing reads each key again from the blocks.
 */
#include "solver/state_table.h"

#include <algorithm>

#include "solver/state_coder.h"

namespace {

// States are packed into blocks of this size, so that the table never holds
// more than one block it has not filled.
constexpr size_t kBlockBytes = size_t{64} << 10;

}  // namespace

uint64_t StateTable::hashOf(std::span<const uint8_t> key)
{
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const uint8_t byte : key) {
        hash = (hash ^ byte) * 0x100000001b3ULL;
    }
    // The slot comes from the low bits, so the fold brings higher bits down into them.
    return hash ^ (hash >> 29);
}

size_t StateTable::slotOf(std::span<const uint8_t> key, uint64_t hash) const
{
    // The slot count starts at 64 and only doubles, so the mask wraps the probe: of 64 slots, 63
    // is followed by 0. The probe ends because insert leaves at least half the slots empty.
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
    // Taken before begins_ grows, since size() counts its entries.
    const auto state = static_cast<uint32_t>(size());
    slots_[slot] = state;
    // A block is filled only within its reserved capacity, so its bytes stay where they are; a
    // state larger than kBlockBytes gets a block of its own size.
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < packed.size()) {
        blocks_.emplace_back().reserve(std::max(kBlockBytes, packed.size()));
    }
    std::vector<uint8_t>& block = blocks_.back();
    // Byte 100 of the third block is stored as 2 << 32 | 100.
    begins_.push_back((static_cast<uint64_t>(blocks_.size() - 1) << 32) | block.size());
    block.insert(block.end(), packed.begin(), packed.end());
    // With 64 slots, the 33rd state makes 66 > 64 and doubles them to 128.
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
    const std::vector<uint8_t>& block = blocks_[begins_[state] >> 32];
    return std::span<const uint8_t>(block).subspan(begins_[state] & 0xffffffffU);
}

size_t StateTable::bytes() const
{
    size_t total = begins_.capacity() * sizeof(uint64_t) + slots_.capacity() * sizeof(uint32_t);
    for (const std::vector<uint8_t>& block : blocks_) {
        total += block.capacity();
    }
    return total;
}
