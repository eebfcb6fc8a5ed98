#pragma once

#include "file_path.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <ostream>

// Paths readable in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace veltrane {
inline void PrintTo(const FilePath &path, std::ostream *os)
{
    *os << '"' << path.native().toStdString() << '"';
}
} // namespace veltrane

namespace veltrane::testing {

// Every byte value once, in order: a file that only a byte-exact reader
// gives back.
inline QByteArray everyByte()
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    return all;
}

// The whole file, or "<unreadable>".
inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Writes a fixture file, making its folders; a test cannot go on without it.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

} // namespace veltrane::testing
