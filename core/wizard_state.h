#pragma once

#include "install_plan.h"
#include "line_list.h"
#include "notices.h"
#include "platform_table.h"

#include <optional>
#include <string>
#include <vector>

namespace veltrane {

enum class Language { NSBasic, Others };

inline constexpr const char *InitialLicenceText = "Text2";

// The wizard's pages, in the order NEXT walks them. A page's number, its
// place in this order, is part of the names of the form's controls on it
// (Picture1_0 .. Picture1_4) and of the texts that name the pages.
enum class Page { Target, Licence, Libraries, Moves, Create };
inline constexpr Page LastPage = Page::Create;

constexpr int pageNumber(Page page)
{
    return static_cast<int>(page);
}

inline constexpr int PageCount = pageNumber(LastPage) + 1;

// Everything the wizard knows during one run. Texts are 8-bit text in the
// Windows code page; the window converts what the user types.
struct WizardState {
    // The wizard's own record, shown in no control.
    Page currentPage = Page::Target;
    std::string workDrive;
    std::string workspaceTemplatePath;
    std::string processorName;
    std::string platformCode;

    // Shown, and mostly edited, in the window's controls.
    std::string platformText; // the platform box
    std::vector<std::string> platformItems;
    std::string processorText; // the processor box
    std::vector<std::string> processorItems;
    Language language = Language::NSBasic;        // NSBasic or another
    std::string extension;                        // of the other language
    std::string programName;                      // the program name box
    std::string licenceText = InitialLicenceText; // the licence box; line breaks are CR LF
    Geometry licenceBox = InitialLicenceBox;
    bool addRuntime = false;                  // Add Runtime ticked
    std::string libraryText;                  // the library box (page 2)
    std::optional<std::size_t> chosenLibrary; // entry last chosen from the library list
    std::string deviceFolderText;             // the device folder box (page 3)
    LineList deviceFolders;
    std::string fileNameText; // the file name box (page 3)
    UserText disclaimer;      // the side panels of pages 0 to 3

    bool extensionBoxVisible = false; // the extension box and its label
    bool addRuntimeVisible = true;    // Add Runtime
    bool unregisteredVisible = false; // the runtime files not registered
    bool navigationEnabled = true;    // NEXT and Back

    LineList projectLines; // the project file, as loaded or made
    LineList formLines;    // the form file, as loaded or made

    // The chosen templates as last read: when the platform was chosen, or
    // by CREATE CODE or its preview, which read them again.
    LineList projectTemplateLines;
    LineList formTemplateLines;
    // The licence text the templates last read put into the licence box; the
    // box's first text until they do. The box holds an edit while it differs.
    std::string templateLicenceText = InitialLicenceText;

    // What the wizard tells on its own, for as long as it is true.
    Notices notices;

    // What the set-up program installs.
    InstallPlan plan;

    // Its views: the statements in order, the library list (page 2), the file
    // name list (page 3) and the runtime files not registered.
    const LineList &installStatements() const { return plan.statements(); }
    const LineList &libraryEntries() const { return plan.libraryEntries(); }
    const LineList &movedFileEntries() const { return plan.movedFileEntries(); }
    const LineList &unregisteredFiles() const { return plan.unregisteredFiles(); }
    // The lines that register the .nsb file type, while the runtime is included.
    const LineList &runtimeStatements() const;

    // The licence box holds text of the user's: it differs from the licence
    // the templates last read put there (or from its first text, before any).
    bool licenceEdited() const { return licenceText != templateLicenceText; }

    // The counters of pages 2 and 3: one per entry.
    std::string libraryCount() const { return std::to_string(libraryEntries().count()); }
    std::string movedFileCount() const { return std::to_string(movedFileEntries().count()); }
};

} // namespace veltrane
