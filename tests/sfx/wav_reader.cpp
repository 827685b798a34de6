/*
 * Walks a RIFF file chunk by chunk with a cursor that reads little-endian numbers and leaves
 * bounds checks to its caller. parseWav confirms that a chunk fits before reading it and then
 * moves to its end, so unknown tags are passed over. A structural mismatch gives nothing rather
 * than a partly filled sound.
 */
#include "sfx/wav_reader.h"

#include <string_view>

namespace {

class ByteCursor {
public:
    explicit ByteCursor(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    // Subtracting avoids the overflow that position_ + count could have; it relies on position_
    // staying within the size.
    bool has(size_t count) const { return bytes_.size() - position_ >= count; }
    size_t position() const { return position_; }
    void skip(size_t count) { position_ += count; }

    uint32_t read(int width)
    {
        uint32_t value = 0;
        for (int i = 0; i < width; ++i) {
            value |= uint32_t{bytes_[position_++]} << (8 * i);
        }
        return value;
    }

    std::string_view readTag()
    {
        const std::string_view tag(reinterpret_cast<const char*>(bytes_.data() + position_), 4);
        position_ += 4;
        return tag;
    }

private:
    const std::vector<uint8_t>& bytes_;
    size_t position_ = 0;
};

void readFormat(ByteCursor& in, WavSound& sound)
{
    sound.format = static_cast<uint16_t>(in.read(2));
    sound.channels = static_cast<uint16_t>(in.read(2));
    sound.sampleRate = in.read(4);
    sound.byteRate = in.read(4);
    sound.blockAlign = static_cast<uint16_t>(in.read(2));
    sound.bitsPerSample = static_cast<uint16_t>(in.read(2));
}

void readSamples(ByteCursor& in, uint32_t size, WavSound& sound)
{
    for (uint32_t i = 0; i < size / 2; ++i) {
        sound.samples.push_back(static_cast<int16_t>(in.read(2)));
    }
    in.skip(size % 2);
}

}  // namespace

std::optional<WavSound> parseWav(const std::vector<uint8_t>& bytes)
{
    ByteCursor in(bytes);
    // The RIFF size leaves out its own four bytes and the tag before it, hence the 8. The checks
    // must run in this order, since they advance the cursor.
    if (!in.has(12) || in.readTag() != "RIFF" || in.read(4) != bytes.size() - 8 || in.readTag() != "WAVE") {
        return std::nullopt;
    }
    WavSound sound;
    bool sawFormat = false;
    bool sawData = false;
    while (in.has(8)) {
        const std::string_view tag = in.readTag();
        const uint32_t size = in.read(4);
        // Widening before adding the pad byte keeps a size of 0xFFFFFFFF from wrapping to 0 where
        // size_t has 64 bits.
        if (!in.has(size_t{size} + size % 2)) {
            return std::nullopt;
        }
        const size_t end = in.position() + size + size % 2;
        if (tag == "fmt " && size >= 16) {
            readFormat(in, sound);
            sawFormat = true;
        } else if (tag == "data" && sound.bitsPerSample == 16) {
            // bitsPerSample is 0 until a format chunk has been read, so data that comes first is
            // not taken.
            readSamples(in, size, sound);
            sawData = true;
        }
        // Passes what the branches left unread, such as the last 2 bytes of an 18-byte format
        // chunk.
        in.skip(end - in.position());
    }
    // One to seven stray bytes after the last chunk end the loop without being consumed, and are
    // refused here.
    if (!sawFormat || !sawData || in.position() != bytes.size()) {
        return std::nullopt;
    }
    return sound;
}
