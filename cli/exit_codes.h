#pragma once

#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace veltrane {

// What `veltrane generate` tells its caller.
enum GenerateExit {
    GenerateWritten = 0, // written, or up to date with --check
    GenerateFailed = 1,  // refused or failed; the message names any file replaced
    GenerateBadCommandLine = 2,
    GenerateOutOfDate = 3,  // --check: a result file would change
    GenerateHandEdited = 4, // a result file changed by hand was kept
};

// What `veltrane import` tells its caller.
enum ImportExit {
    ImportExact = 0,  // answers written; they make the project's files byte for byte
    ImportFailed = 1, // not read back, or the answers not written; nothing written
    ImportBadCommandLine = 2,
    ImportDiffers = 3,      // answers written without fingerprints; the differences are shown
    ImportAnswersStand = 4, // an answers file stands there already (--force replaces it)
};

// What `veltrane check-templates` tells its caller.
enum CheckTemplatesExit {
    TemplatesWhole = 0,    // every set checked holds each line the wizard replaces once
    TemplatesNotWhole = 1, // a set lacks one, holds one twice, is too short or cannot be read
    CheckTemplatesBadCommandLine = 2,
};

// What each command of the program means by each exit code: one row per
// command and code, the one place they are written down. A command's --help,
// and so the manual page, is made from it; the README's tables say the same
// (a test holds them to it). Options are written as they are typed.
struct ExitCodeMeaning {
    std::string_view command; // the word after `veltrane`
    int code;
    const char *meaning; // English, marked for translation
};

inline constexpr ExitCodeMeaning ExitCodes[] = {
    {"generate", GenerateWritten,
     QT_TRANSLATE_NOOP("ExitCodes", "written, or up to date with --check or --diff")},
    {"generate", GenerateFailed,
     QT_TRANSLATE_NOOP(
         "ExitCodes",
         "refused or failed; the message says why and names any file that was replaced, and "
         "running the command again finishes them")},
    {"generate", GenerateBadCommandLine,
     QT_TRANSLATE_NOOP("ExitCodes", "bad command line, or no data folder known")},
    {"generate", GenerateOutOfDate,
     QT_TRANSLATE_NOOP("ExitCodes",
                       "--check or --diff: a result file would change (each is named, or shown)")},
    {"generate", GenerateHandEdited,
     QT_TRANSLATE_NOOP(
         "ExitCodes",
         "a result file was changed by hand and kept; nothing was written (--force replaces it)")},
    {"import", ImportExact,
     QT_TRANSLATE_NOOP(
         "ExitCodes",
         "the answers read back make the project's three files byte for byte; the answers file "
         "records them as Veltrane's own")},
    {"import", ImportFailed,
     QT_TRANSLATE_NOOP(
         "ExitCodes",
         "the project cannot be read, or matches no template set (the message names the file and "
         "line), or its answers file cannot be written (the message says why); nothing is "
         "written")},
    {"import", ImportBadCommandLine,
     QT_TRANSLATE_NOOP("ExitCodes", "bad command line, or no data folder known")},
    {"import", ImportDiffers,
     QT_TRANSLATE_NOOP(
         "ExitCodes",
         "the answers were read back, but make other files (shown as a unified diff); the answers "
         "file records none of them")},
    {"import", ImportAnswersStand,
     QT_TRANSLATE_NOOP(
         "ExitCodes",
         "an answers file stands beside the project already and was kept (--force replaces it)")},
    {"check-templates", TemplatesWhole,
     QT_TRANSLATE_NOOP("ExitCodes",
                       "every template set checked holds each line the wizard replaces, once")},
    {"check-templates", TemplatesNotWhole,
     QT_TRANSLATE_NOOP(
         "ExitCodes",
         "a template set lacks a line the wizard replaces, holds one twice, has fewer than two "
         "lines or cannot be read; each is named with what it lacks")},
    {"check-templates", CheckTemplatesBadCommandLine,
     QT_TRANSLATE_NOOP("ExitCodes", "bad command line, or no data folder known")},
};

// The command's exit codes for its --help: "Exit codes:" and a line or more
// per code, within 80 columns.
QString exitCodeHelp(std::string_view command);

} // namespace veltrane
