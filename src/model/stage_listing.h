#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A folder the stage search listed, as it stood then.
struct FolderStamp {
    std::string path;  // relative to the game folder
    int64_t modifiedNs = 0;
    uint64_t inode = 0;

    friend bool operator==(const FolderStamp&, const FolderStamp&) = default;
};

// The last complete stage search: its folders and the stages it found. A
// folder's modification time changes whenever an entry is added, removed or
// renamed in it, so while none of these has changed the search would find
// the same stages again.
struct StageListing {
    std::string prefix;
    std::vector<FolderStamp> folders;
    std::vector<std::string> stages;
    bool reusable = false;

    friend bool operator==(const StageListing&, const StageListing&) = default;
};
