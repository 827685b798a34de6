#include "world/stage_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <optional>
#include <string_view>
#include <vector>

#include "model/game.h"

namespace {

constexpr std::string_view kStageSuffix = ".dat";

// A folder changed this recently may change again within the same tick of a
// coarse file-system clock, unseen by its modification time; its listing is
// not reused.
constexpr int64_t kSettleNs = 2'000'000'000;

enum class EntryKind { Folder, StageFile, Other, Unknown };

struct FolderEntry {
    std::string name;
    EntryKind kind = EntryKind::Unknown;
};

enum class ListingEnd { NotStarted, Complete, BrokenOff };

struct FolderListing {
    std::vector<FolderEntry> entries;  // ascending by the bytes of their names
    ListingEnd end = ListingEnd::NotStarted;
};

int64_t nanoseconds(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

// A link to a folder is not followed, so a link back up the tree cannot make
// the search endless; a link to a stage file counts as that file.
EntryKind kindByStat(const std::string& path, std::string_view name)
{
    struct stat own {};
    if (lstat(path.c_str(), &own) != 0) {
        return EntryKind::Unknown;
    }
    if (S_ISDIR(own.st_mode)) {
        return EntryKind::Folder;
    }
    if (!name.ends_with(kStageSuffix)) {
        return EntryKind::Other;
    }
    struct stat target {};
    if (stat(path.c_str(), &target) != 0) {
        // A link to nothing is simply not a stage; a loop of links cannot be told.
        return errno == ENOENT || errno == ENOTDIR ? EntryKind::Other : EntryKind::Unknown;
    }
    return S_ISREG(target.st_mode) ? EntryKind::StageFile : EntryKind::Other;
}

// The folder's own entry types answer for most entries without a stat.
EntryKind entryKind(const dirent& entry, const std::string& folder, std::string_view name)
{
    switch (entry.d_type) {
    case DT_DIR:
        return EntryKind::Folder;
    case DT_REG:
        return name.ends_with(kStageSuffix) ? EntryKind::StageFile : EntryKind::Other;
    case DT_LNK:
    case DT_UNKNOWN:
        return kindByStat(folder + "/" + std::string(name), name);
    default:
        return EntryKind::Other;
    }
}

FolderListing listFolder(const std::string& folder)
{
    FolderListing listing;
    DIR* stream = opendir(folder.c_str());
    if (stream == nullptr) {
        return listing;
    }
    listing.end = ListingEnd::Complete;
    errno = 0;
    while (const dirent* entry = readdir(stream)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            listing.entries.push_back({std::string(name), entryKind(*entry, folder, name)});
        }
        errno = 0;
    }
    if (errno != 0) {
        listing.end = ListingEnd::BrokenOff;
    }
    closedir(stream);
    // std::string compares its characters as unsigned bytes.
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return listing;
}

// The folder as it stands now; nothing when it cannot be read.
std::optional<FolderStamp> stampOf(const Game& game, const std::string& prefix)
{
    struct stat status {};
    if (stat((game.root / prefix).c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FolderStamp{prefix, nanoseconds(status.st_mtim), static_cast<uint64_t>(status.st_ino)};
}

bool sameStamp(const FolderStamp& a, const FolderStamp& b)
{
    return a.modifiedNs == b.modifiedNs && a.inode == b.inode;
}

// Remembers a listed folder for the next search; a folder that cannot be
// stamped, or changed just now, keeps the search from being reused.
void stampFolder(Game& game, const std::string& prefix)
{
    StageListing& listing = game.stageListing;
    const std::optional<FolderStamp> stamp = stampOf(game, prefix);
    const int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    if (!stamp || stamp->modifiedNs > now - kSettleNs) {
        listing.reusable = false;
        return;
    }
    listing.folders.push_back(*stamp);
}

bool listingStands(const Game& game, const std::string& prefix)
{
    const StageListing& listing = game.stageListing;
    if (!listing.reusable || listing.prefix != prefix) {
        return false;
    }
    return std::all_of(listing.folders.begin(), listing.folders.end(), [&](const FolderStamp& folder) {
        const std::optional<FolderStamp> now = stampOf(game, folder.path);
        return now && sameStamp(*now, folder);
    });
}

}  // namespace

int enumerateStages(Game& game, int count, const std::string& prefix)
{
    stampFolder(game, prefix);
    const FolderListing listing = listFolder((game.root / prefix).string());
    bool brokenOff = listing.end == ListingEnd::BrokenOff;
    for (const FolderEntry& entry : listing.entries) {
        const std::string path = prefix + "/" + entry.name;
        if (entry.kind == EntryKind::Unknown) {
            brokenOff = true;
            break;
        }
        if (entry.kind == EntryKind::Folder) {
            count = enumerateStages(game, count, path);
        } else if (entry.kind == EntryKind::StageFile) {
            game.stageList.push_back(path);
            ++count;
        }
    }
    if (brokenOff) {
        game.stageListing.reusable = false;
        game.platform.showMessage("ERROR", "ファイル列挙中にエラーが発生しました。");
    }
    return count;
}

int searchStageFolder(Game& game, const std::string& prefix)
{
    if (listingStands(game, prefix)) {
        game.stageList = game.stageListing.stages;
        return static_cast<int>(game.stageList.size());
    }
    game.stageList.clear();
    game.stageListing = StageListing{prefix, {}, {}, true};
    const int count = enumerateStages(game, 0, prefix);
    game.stageListing.stages = game.stageList;
    return count;
}
