/*
 * Turns the game's state into JSON text, one object per line. writeStateLine gathers the members
 * in a JsonObject, which joins them through appendMember as listJson and cellsJson do for arrays.
 * Floats go through formatFloat and texts through jsonString, so numbers and escapes look the same
 * wherever they appear. Nothing here clears the recorded sounds and messages; that is left to the
 * caller.
 */
#include "sim/sim_output.h"

#include <cstdio>
#include <vector>

#include "model/game.h"
#include "headless/headless_platform.h"
#include "app/hint_text.h"

namespace {

constexpr int kFloatDigits = 9;

std::string_view stateName(GameState state)
{
    switch (state) {
    case GameState::Title:
        return "Title";
    case GameState::Stage:
        return "Stage";
    case GameState::OpenedStage:
        return "OpenedStage";
    case GameState::Ending:
        return "Ending";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

// Adds one member to a list or object whose text so far ends it open.
void appendMember(std::string& open, const std::string& member)
{
    // A length of 1 means only the opening bracket is there, so the first member gets no comma:
    // "[" becomes "[1", then "[1,2".
    if (open.size() > 1) {
        open += ',';
    }
    open += member;
}

std::string vectorJson(Vec3f v)
{
    return "[" + formatFloat(v.x) + "," + formatFloat(v.y) + "," + formatFloat(v.z) + "]";
}

template <typename Item, typename ToJson>
std::string listJson(const std::vector<Item>& items, ToJson toJson)
{
    std::string text = "[";
    for (const Item& item : items) {
        appendMember(text, toJson(item));
    }
    return text + "]";
}

// Builds one object, its members in the order they are added.
class JsonObject {
public:
    // The value is inserted as it stands, so it must already be valid JSON; only the key is quoted
    // here. The add overloads turn their value into text and end here.
    JsonObject& raw(std::string_view key, const std::string& json)
    {
        appendMember(text_, jsonString(key) + ":" + json);
        return *this;
    }
    JsonObject& add(std::string_view key, int value) { return raw(key, std::to_string(value)); }
    JsonObject& add(std::string_view key, int64_t value) { return raw(key, std::to_string(value)); }
    JsonObject& add(std::string_view key, float value) { return raw(key, formatFloat(value)); }
    JsonObject& add(std::string_view key, Vec3f value) { return raw(key, vectorJson(value)); }

    // Returns a closed copy; text_ itself stays open.
    std::string finish() const { return text_ + "}"; }

private:
    std::string text_ = "{";
};

// The fields in the record's own order.
std::string cellJson(int64_t index, const Cell& cell)
{
    return JsonObject()
        .add("index", index)
        .add("centre", cell.centre)
        .add("halfSize", cell.halfSize)
        .add("epsilon", cell.epsilon)
        .add("occupied", cell.occupied)
        .add("ix", cell.ix)
        .add("iy", cell.iy)
        .add("iz", cell.iz)
        .add("bounce", cell.bounce)
        .add("hitsLeft", cell.hitsLeft)
        .add("falls", cell.falls)
        .add("pushable", cell.pushable)
        .add("elevator", cell.elevator)
        .add("liftMark", cell.liftMark)
        .add("ghost", cell.ghost)
        .add("slideDir", cell.slideDir)
        .add("fallState", cell.fallState)
        .add("liftDir", cell.liftDir)
        .finish();
}

// The enumerator's value is the index into the name table, so the table must keep the enum's
// order.
std::string soundJson(SoundEffect effect) { return jsonString(kSoundEffectNames[static_cast<size_t>(effect)]); }

std::string messageJson(const HeadlessPlatform::Message& message) { return jsonString(message.text); }

}  // namespace

std::string formatFloat(float value)
{
    // The %g form at this precision, which to_chars' general format gives
    // too; the web build's C++ library has no floating-point to_chars.
    char text[32];
    // The precision is passed through the asterisk. 0.1f gives 0.100000001 and 2.0f gives just 2;
    // the longest results, with sign, point and exponent, stay well within the 32 bytes.
    const int length = std::snprintf(text, sizeof text, "%.*g", kFloatDigits, static_cast<double>(value));
    return std::string(text, static_cast<size_t>(length));
}

std::string jsonString(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            json += escaped;
        } else {
            // Bytes from 0x80 up land here because the test above compares them as unsigned char;
            // where char is signed they would otherwise be negative and be escaped as control
            // characters. UTF-8 sequences therefore stay whole.
            json += c;
        }
    }
    return json + "\"";
}

std::string cellsJson(const Grid& grid)
{
    std::string text = "[";
    const int64_t count = cellCount(grid.dims);
    for (int64_t index = 0; index < count; ++index) {
        const Cell& cell = grid.cells[static_cast<size_t>(index)];
        // Skipped records leave gaps in the list, which is why each entry carries its own index.
        if (cell.occupied == 1 || cell.liftMark != 0) {
            appendMember(text, cellJson(index, cell));
        }
    }
    return text + "]";
}

void writeStateLine(std::ostream& out, const Game& game, const HeadlessPlatform& recorded, int64_t tick, LineKind kind,
                    bool withMoves)
{
    JsonObject line;
    line.add("tick", tick)
        .raw("state", jsonString(stateName(game.state)))
        .add("currentStage", game.currentStage)
        .add("savedStage", game.settings.savedStage)
        .add("pos", game.ball.position)
        .add("vel", game.ball.velocity)
        .add("goal", game.goalMarker.position)
        .add("goalTimer", game.goalTimer)
        .add("moveDir", game.moveDir)
        .add("moving", game.moving)
        .add("keyReleased", game.keyReleased)
        .add("jumpMode", game.jumpMode)
        .add("jumpState", game.jumpState)
        .add("pushBlocked", game.pushBlocked)
        .add("viewQuadrant", game.camera.viewQuadrant)
        .raw("sounds", listJson(recorded.playedSounds, soundJson))
        .raw("messages", listJson(recorded.messages, messageJson));
    // This and the members below are left out when they do not apply, rather than written as null
    // or empty.
    if (game.hint.status != HintStatus::Off) {
        line.raw("hint", jsonString(hintText(game)));
    }
    if (withMoves) {
        line.add("moves", game.tally.moves);
    }
    if (kind != LineKind::Trace) {
        line.raw("cells", cellsJson(game.grid));
    }
    if (kind == LineKind::Final && !recorded.warnings.empty()) {
        line.raw("warnings", listJson(recorded.warnings, jsonString));
    }
    if (kind == LineKind::Final) {
        line.raw("final", "true");
    }
    // A plain newline does not force a flush for each line, which matters in long traces.
    out << line.finish() << '\n';
}
