#pragma once

#include "install_plan.h"
#include "line_list.h"
#include "platform_table.h"

#include <optional>
#include <string>
#include <vector>

namespace veltrane {

enum class Language { NSBasic, Others };

// Everything the wizard knows during one run. Texts are 8-bit text in the
// Windows code page; the window converts what the user types.
struct WizardState {
    // The wizard's own record, shown in no control.
    int currentPage = 0;
    std::string workDrive;
    std::string workspaceTemplatePath;
    std::string processorName;
    std::string platformCode;

    // Shown, and mostly edited, in the window's controls.
    std::string platformText; // Combo1
    std::vector<std::string> platformItems;
    std::string processorText; // Combo5
    std::vector<std::string> processorItems;
    Language language = Language::NSBasic; // Option1 / Option2
    std::string extension;                 // Text3
    std::string programName;               // Text1
    std::string licenceText = "Text2";     // Text2; line breaks are CR LF
    Geometry licenceBox = InitialLicenceBox;
    bool addRuntime = false;                  // Check1
    std::string libraryText;                  // Combo2
    std::optional<std::size_t> chosenLibrary; // entry last chosen from Combo2's list
    std::string deviceFolderText;             // Combo3
    LineList deviceFolders;
    std::string fileNameText; // Combo4
    std::string disclaimer;   // Label4(0..3)

    bool extensionBoxVisible = false; // Text3 and Label23
    bool addRuntimeVisible = true;    // Check1
    bool unregisteredVisible = false; // List6 and Label25
    bool navigationEnabled = true;    // NEXT and Back

    LineList projectLines; // List1
    LineList formLines;    // List2

    // The chosen templates as loaded; CREATE CODE always starts from these.
    LineList projectTemplateLines;
    LineList formTemplateLines;

    // What the set-up program installs. The lists of pages 2 and 3, List4 and
    // List6 are its views.
    InstallPlan plan;

    const LineList &installStatements() const { return plan.statements(); }        // List4
    const LineList &libraryEntries() const { return plan.libraryEntries(); }       // Combo2
    const LineList &movedFileEntries() const { return plan.movedFileEntries(); }   // Combo4
    const LineList &unregisteredFiles() const { return plan.unregisteredFiles(); } // List6
    // List5: the lines that register the .nsb file type, while the runtime is included.
    const LineList &runtimeStatements() const;

    // The counters of pages 2 and 3 (Label6, Label16): one per entry.
    std::string libraryCount() const { return std::to_string(libraryEntries().count()); }
    std::string movedFileCount() const { return std::to_string(movedFileEntries().count()); }
};

inline constexpr int LastPage = 4;

} // namespace veltrane
