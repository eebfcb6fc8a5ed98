#pragma once

#include "data_folder.h"
#include "posix_system.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace veltrane::testing {

// Made before the platform that lives in it.
struct TemporaryHome {
    QTemporaryDir home;
};

// The POSIX system over a fresh, empty home folder of its own, with the
// data locations that the window's start gives it, whose desktop opens
// nothing: it records what it was asked to open.
class FakeDesktopSystem : private TemporaryHome, public PosixSystem {
public:
    FakeDesktopSystem() : PosixSystem(home.path())
    {
        setDataLocations(*standardDataLocations(*this));
    }
    // Over a home folder of the caller's, which it leaves in place.
    explicit FakeDesktopSystem(const QString &homeFolder) : PosixSystem(homeFolder)
    {
        setDataLocations(*standardDataLocations(*this));
    }

    QStringList opened; // native paths
    bool openingFails = false;

    bool openDocument(const FilePath &path) override
    {
        opened.push_back(path.native());
        return !openingFails;
    }
    void openFolder(const FilePath &folder, QObject *, const std::function<void()> &failed) override
    {
        if (!openDocument(folder))
            failed();
    }

    // Within the home folder, as on Linux with no $XDG_STATE_HOME.
    FilePath stateFolder() const override { return FilePath(under(".local/state/veltrane")); }

    // A path below the home folder, in Qt's form: under("Orrisk/CodeBase").
    QString under(const QString &relative) const { return QDir(homeFolder()).filePath(relative); }
};

} // namespace veltrane::testing
