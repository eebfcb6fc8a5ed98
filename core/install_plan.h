#pragma once

#include "line_list.h"
#include "user_text.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace veltrane {

// The runtime folder's files as the wizard read them last, in the code page.
struct RuntimeFiles {
    std::string folder;                 // backslash form; empty: not read
    std::vector<std::string> libraries; // every name that does not end in ".exe", in order
    std::vector<std::string> programs;  // the names that do: listed, never registered
    // Files the generated code could not name, as listed (UTF-8), each with
    // the reason; they are left out and the user is told.
    std::vector<UserText> unusable;

    friend bool operator==(const RuntimeFiles &, const RuntimeFiles &) = default;
};

// What the set-up program installs, in the order it does it: the libraries
// to register (page 2), the files to move (page 3) and the runtime. It is the
// one owner of that list: InstallStatements, the entries of pages 2 and 3 and
// what the answers file records are all views of it, kept here and changed
// only through its own operations, so they cannot disagree.
class InstallPlan {
public:
    struct Library {
        std::string name; // exactly as entered

        friend bool operator==(const Library &, const Library &) = default;
    };
    struct Move {
        std::string name;
        std::string folder; // device folder, ends with a backslash

        friend bool operator==(const Move &, const Move &) = default;
    };
    // The runtime: its libraries registered and its program Basic.exe moved
    // into place, one block that stands where Add Runtime was ticked. Files
    // the user cancelled stay out by name, also when the folder is read anew.
    struct Runtime {
        RuntimeFiles files;
        std::vector<std::string> leftOut; // sorted, each name once

        bool read() const { return !files.folder.empty(); }
        bool isLeftOut(const std::string &name) const;
        friend bool operator==(const Runtime &, const Runtime &) = default;
    };
    using Item = std::variant<Library, Move, Runtime>;

    const std::vector<Item> &items() const { return items_; }
    // The runtime block, or nothing.
    const Runtime *runtime() const;

    void addLibrary(std::string name);
    void addMove(std::string name, std::string folder);
    // A runtime block at the end; or, when there is one, its files replaced
    // where it stands, with the names left out kept.
    void putRuntime(RuntimeFiles files);
    void removeRuntime();
    // Leaves these files of the runtime out (by name, whether or not the
    // folder holds them now).
    void leaveOutOfRuntime(const std::vector<std::string> &names);
    // Cancel on page 2: the entry at this index of libraryEntries(). A library
    // of the user's goes; one of the runtime's is left out. False when there
    // is no such entry.
    bool cancelLibraryEntry(std::size_t entry);
    // Cancel on page 3: every move of the file, the runtime's included.
    // False when nothing moves it.
    bool cancelMoves(const std::string &file);

    // InstallStatements: the registration lines and move blocks, in order.
    const LineList &statements() const { return statements_; }
    // The lists of the library box and of the file name box.
    const LineList &libraryEntries() const { return libraryEntries_; }
    const LineList &movedFileEntries() const { return movedFileEntries_; }
    // Whether page 2 or page 3 lists an entry of that name: a look-up, not a
    // pass over thousands of entries at every one entered.
    bool listsLibrary(const std::string &name) const
    {
        return lists(libraryNames_, libraryEntries_, name);
    }
    bool listsMovedFile(const std::string &name) const
    {
        return lists(movedFileNames_, movedFileEntries_, name);
    }
    // The runtime's programs, which are not registered (page 2).
    const LineList &unregisteredFiles() const { return unregisteredFiles_; }

    friend bool operator==(const InstallPlan &a, const InstallPlan &b)
    {
        return a.items_ == b.items_;
    }

private:
    // How much of each view one item fills.
    struct Share {
        std::size_t lines = 0;
        std::size_t libraries = 0;
        std::size_t moves = 0;
    };
    // How many entries of a list have a name of each hash; a hash found is
    // confirmed by the names themselves.
    using NameCounts = std::unordered_map<std::size_t, std::size_t>;
    static bool lists(const NameCounts &counts, const LineList &entries, const std::string &name);
    static void forget(NameCounts &counts, const LineList &entries,
                       const std::vector<std::pair<std::size_t, std::size_t>> &runs);

    Share render(const Item &item);
    void renderAll();
    void removeItems(const std::vector<std::size_t> &positions);
    Runtime *runtimeBlock();

    std::vector<Item> items_;
    std::vector<Share> shares_; // one per item
    LineList statements_;
    LineList libraryEntries_;
    LineList movedFileEntries_;
    NameCounts libraryNames_;
    NameCounts movedFileNames_;
    LineList unregisteredFiles_;
};

} // namespace veltrane
