/*
 * Lists what is wrong with a stage file without stopping at the first problem. checkStage reads
 * the header from a stream over the bytes, then hands that same stream to BodyCheck, which goes on
 * from where the header ended. BodyCheck consumes the stream in its constructor and only gathers
 * counts; report turns them into findings afterwards, so the order of the findings does not depend
 * on where in the file they occurred.
 */
#include "stage/stage_check.h"

#include <cstdint>
#include <istream>

#include "model/grid.h"
#include "world/stage_file.h"
#include "world/stage_wording.h"

namespace {

// Reads the cell types after the header and notes what the game would not
// take as it stands.
class BodyCheck {
public:
    BodyCheck(const GridDims& dims, std::istream& in) : dims_(dims)
    {
        const int64_t count = cellCount(dims);
        // Stops at the cell count or at the end of the bytes, whichever comes first, so read_
        // below the count in report means a truncated file.
        while (read_ < count) {
            const int type = readStageByte(in);
            if (type < 0) {
                break;
            }
            if (type > kBlueBlock) {
                noteUnknown(read_, type);
            }
            ++read_;
        }
        while (readStageByte(in) >= 0) {
            ++trailing_;
        }
    }

    void report(std::vector<StageFinding>& findings) const
    {
        const int64_t count = cellCount(dims_);
        if (read_ < count) {
            findings.push_back({FindingKind::Warning, "truncated after " + std::to_string(read_) + " of " +
                                                          std::to_string(count) + " cells"});
        }
        if (unknownCount_ > 0) {
            findings.push_back({FindingKind::Warning, unknownText()});
        }
        if (trailing_ > 0) {
            findings.push_back(
                {FindingKind::Warning, "trailing bytes after the last cell: " + std::to_string(trailing_)});
        }
    }

private:
    void noteUnknown(int64_t n, int type)
    {
        if (unknownCount_ < kListedUnknownCells) {
            const auto index = static_cast<int32_t>(n);  // below the 255^3 cells a file can name
            // Undoes the file's cell order, x fastest, then y, then z. In a 3x2x2 grid index 7
            // gives x = 7 % 3 = 1, y = 2 % 2 = 0, z = 2 / 2 = 1.
            const CellCoords cell{index % dims_.dimX, index / dims_.dimX % dims_.dimY, index / dims_.dimX / dims_.dimY};
            unknownList_ += " " + cellText(cell) + " (" + std::to_string(type) + ")";
        }
        ++unknownCount_;
    }

    std::string unknownText() const
    {
        std::string text = "unknown type values, empty in the game, at" + unknownList_;
        if (unknownCount_ > kListedUnknownCells) {
            text += " and " + std::to_string(unknownCount_ - kListedUnknownCells) + " more";
        }
        return text;
    }

    GridDims dims_;
    int64_t read_ = 0;
    int64_t trailing_ = 0;
    int64_t unknownCount_ = 0;
    std::string unknownList_;
};

}  // namespace

std::vector<StageFinding> checkStage(const StageBytes& bytes)
{
    std::istringstream in = stageStreamOf(bytes);
    const StageHeader header = readStageHeader(in);
    std::vector<StageFinding> findings;
    const StageRefusal refusal = checkStageHeader(header);
    if (refusal != StageRefusal::None) {
        findings.push_back({FindingKind::Refusal, stageRefusalText(header, bytes.size())});
    }
    // Without its dimensions a file has no cell count to compare with. After other refusals the
    // cells are still checked, so one run shows those problems too.
    if (refusal != StageRefusal::MissingDimensions) {
        BodyCheck(header.dims, in).report(findings);
    }
    return findings;
}
