#pragma once

#include "data_locations.h"
#include "expected.h"
#include "file_path.h"
#include "system.h"

#include <QString>
#include <QStringList>

class QObject;

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace veltrane {

// The services of a desktop system: the core's operations plus what
// writing and opening the result needs. Paths come in backslash form; the
// system makes them native by its own syntax alone (separators, the
// code page of names, the work drive), save for the folders of the data
// locations, which it puts in place of the wizard's names for them.
class DesktopSystem : public System {
public:
    // The native path for a backslash path of the wizard.
    virtual FilePath nativePath(const std::string &path) = 0;

    // Opens a document with the application the desktop associates with its
    // type; the path goes as one argument, through no shell. False when
    // nothing could open it.
    virtual bool openDocument(const FilePath &path) = 0;

    // Shows a folder in the desktop's file manager. `failed` is called when
    // the desktop says that nothing could open it, which may come later, from
    // the event loop; never once `owner` is gone.
    virtual void openFolder(const FilePath &folder, QObject *owner,
                            const std::function<void()> &failed)
    {
        (void)owner;
        if (!openDocument(folder))
            failed();
    }

    // Why the work drive stands for no folder on this system, as the start of a
    // sentence; nothing when it does.
    virtual std::optional<UserText> workDriveUnknown() const { return std::nullopt; }

    std::string visibleName(const std::string &utf8) override;

    // Where the window keeps what is the user's own between runs (drafts of
    // unsaved answers, the answers files opened last): the user's state
    // folder, $XDG_STATE_HOME/veltrane on Linux, the local application data
    // folder on Windows.
    virtual FilePath stateFolder() const;

    // Where the wizard's data lies, set once at the start. Until then every
    // path is made native by its syntax alone.
    void setDataLocations(DataLocations locations) { locations_ = std::move(locations); }
    const DataLocations &dataLocations() const { return locations_; }

protected:
    // A wizard path as this system reads it: its bytes decoded, each run of
    // separators as one backslash.
    using WizardText = std::function<QString(const std::string &path)>;

    // The path (as `text` reads it) in the folder of the data locations that
    // holds it most closely, in Qt's form: that folder with the rest of the
    // path below it. Nothing when none of them holds it. A drive letter
    // matches in either case, the other names as `names` says.
    std::optional<QString> inDataLocations(const QString &wizardPath, const WizardText &text,
                                           Qt::CaseSensitivity names) const;

private:
    DataLocations locations_;
};

// The implementation for the system the program runs on.
std::unique_ptr<DesktopSystem> createDesktopSystem();

// The program's arguments as the user gave them, the program first: on
// Windows from the wide command line, so that any name comes through.
QStringList programArguments(int argc, char *argv[]);

// The first argument that is no text in the system's encoding (UTF-8, which
// Qt takes the arguments in on POSIX systems), as the user
// reads it (each byte that cannot be read as \xFF), or nothing. Read as text
// it would name another file: such an argument is refused.
std::optional<QString> undecodableArgument(int argc, char *argv[]);

// For a run without a window: on Windows, a GUI program started from a
// console window writes its standard output and error there (unless they are
// redirected already). Does nothing elsewhere.
void attachToParentConsole();

// A project that was written but that no application on this computer opened.
struct NotOpened {
    FilePath project;
};

// Says so, and where the result files are.
UserText notOpenedMessage(const NotOpened &notOpened);

// Opens the result project with its associated application.
Expected<void, NotOpened> launchResult(DesktopSystem &system, const FilePath &project);

} // namespace veltrane
