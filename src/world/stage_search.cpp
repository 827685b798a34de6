#include "world/stage_search.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/game.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStageSuffix = ".dat";

enum class ListingEnd { NotStarted, Complete, BrokenOff };

struct FolderListing {
    std::vector<std::string> names;  // ascending by bytes
    ListingEnd end = ListingEnd::NotStarted;
};

FolderListing listFolder(const fs::path& folder)
{
    FolderListing listing;
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    if (error) {
        return listing;
    }
    listing.end = ListingEnd::Complete;
    for (const fs::directory_iterator last; entry != last; entry.increment(error)) {
        listing.names.push_back(entry->path().filename().string());
    }
    if (error) {
        listing.end = ListingEnd::BrokenOff;
    }
    // std::string compares its characters as unsigned bytes.
    std::sort(listing.names.begin(), listing.names.end());
    return listing;
}

enum class EntryKind { Folder, StageFile, Other, Unknown };

// A link to a folder is not followed, so a link back up the tree cannot make
// the search endless; a link to a stage file counts as that file.
EntryKind entryKind(const fs::path& entry, std::string_view name)
{
    std::error_code error;
    const fs::file_status own = fs::symlink_status(entry, error);
    if (!fs::status_known(own)) {
        return EntryKind::Unknown;
    }
    if (fs::is_directory(own)) {
        return EntryKind::Folder;
    }
    if (!name.ends_with(kStageSuffix)) {
        return EntryKind::Other;
    }
    const fs::file_status target = fs::status(entry, error);
    if (!fs::status_known(target)) {
        return EntryKind::Unknown;
    }
    return fs::is_regular_file(target) ? EntryKind::StageFile : EntryKind::Other;
}

}  // namespace

int enumerateStages(Game& game, int count, const std::string& prefix)
{
    const FolderListing listing = listFolder(game.root / prefix);
    bool brokenOff = listing.end == ListingEnd::BrokenOff;
    for (const std::string& name : listing.names) {
        const std::string path = prefix + "/" + name;
        const EntryKind kind = entryKind(game.root / path, name);
        if (kind == EntryKind::Unknown) {
            brokenOff = true;
            break;
        }
        if (kind == EntryKind::Folder) {
            count = enumerateStages(game, count, path);
        } else if (kind == EntryKind::StageFile) {
            game.stageList.push_back(path);
            ++count;
        }
    }
    if (brokenOff) {
        game.platform.showMessage("ERROR", "ファイル列挙中にエラーが発生しました。");
    }
    return count;
}
