#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace veltrane::testing {

// What the program said and how it ended.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// The environment a build script gives the program: no display, and a home
// of the test's own.
inline QProcessEnvironment headlessEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("HOME", home);
    // The tests read the program's words in English, whatever the system's.
    environment.insert("VELTRANE_LANGUAGE", "en");
    return environment;
}

// Runs the program (the test's VELTRANE_EXECUTABLE) to its end.
inline Outcome runVeltrane(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(VELTRANE_EXECUTABLE, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace veltrane::testing
