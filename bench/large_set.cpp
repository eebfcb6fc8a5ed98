/*
 * Writes the large benchmark fixtures into a data folder: a template set whose form template is
 * padded out to FormTemplateLines lines, a runtime folder of empty files, and an answers file
 * listing many libraries and moves. The benchmarks also use the name helpers, so the names typed
 * into a session match those in the answers file. Any failure to read, write or make a folder
 * prints a message and ends the process with status 1.
 */
#include "large_set.h"

#include "answers_builder.h"
#include "answers_file.h"

#include <QDir>
#include <QFile>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace veltrane::bench {

namespace {

// Exits at once, so callers never receive a failure value to check.
[[noreturn]] void abortRun(const QString &what)
{
    std::fprintf(stderr, "bench: %s\n", qPrintable(what));
    std::exit(1);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too, not only a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        abortRun("cannot write " + path + ": " + file.errorString());
}

QString makeFolder(const QString &dataFolder, const QString &relative)
{
    const QString folder = QDir(dataFolder).filePath(relative);
    // mkpath also returns true when the folder already exists, so writing the fixtures again does
    // not fail here.
    if (!QDir().mkpath(folder))
        abortRun("cannot make " + folder);
    return folder;
}

} // namespace

QString libraryName(int i)
{
    // The index is zero-padded to five digits: 42 gives library00042.dll.
    return QStringLiteral("library%1.dll").arg(i, 5, 10, QLatin1Char('0'));
}

QString movedFileName(int i)
{
    return QStringLiteral("data%1.dat").arg(i, 5, 10, QLatin1Char('0'));
}

QString deviceFolder(int i)
{
    static const std::array<QString, 5> folders{
        QStringLiteral("\\"), QStringLiteral("\\Temp\\"), QStringLiteral("\\Storage Card\\"),
        QStringLiteral("\\My Documents\\"), QStringLiteral("\\Windows\\Programs\\")};
    // Cycles through the five folders by index modulo 5: i = 7 gives index 2, the storage card
    // folder.
    return folders[static_cast<std::size_t>(i) % folders.size()];
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        abortRun("cannot read " + path + ": " + file.errorString());
    return file.readAll();
}

void writeLargeTemplateSet(const QString &dataFolder)
{
    const QString codeBase = makeFolder(dataFolder, QStringLiteral("CodeBase"));
    const QDir bundled(QStringLiteral(VELTRANE_TEMPLATES_DIR));
    for (const char *suffix : {".ebp", ".vbw"}) {
        const QString name = QStringLiteral("SetInstalP") + QLatin1String(suffix);
        writeFile(QDir(codeBase).filePath(name), readAll(bundled.filePath(name)));
    }

    // The bundled form template with routines of generated-looking code put
    // in before Form_Load, so that every line the wizard recognises is there.
    const QByteArray form = readAll(bundled.filePath(QStringLiteral("SetInstalP.ebf")));
    const QByteArray anchor = "Private Sub Form_Load()";
    const qsizetype at = form.indexOf(anchor);
    if (at < 0)
        abortRun("the bundled form template has no Form_Load");
    // The filler is the target line count less the newlines already in the bundled form; if that
    // is zero or less, no filler is added.
    const int fillerLines = FormTemplateLines - static_cast<int>(form.count('\n'));
    QByteArray filler;
    for (int i = 0; i < fillerLines; ++i) {
        // Each block of 100 filler lines opens Sub StepK at offset 0, closes it at offset 99 and
        // holds 98 statements between; i = 250 falls inside Step2.
        if (i % 100 == 0) {
            filler += "Private Sub Step" + QByteArray::number(i / 100) + "()\r\n";
        } else if (i % 100 == 99) {
            filler += "End Sub\r\n";
        } else {
            // The index is padded to six digits, so i = 250 yields a DLL name ending in
            // 000250.dll.
            filler += "    Retval = CreateProcess(\"regsvrce.exe\", \"/s \\Windows\\caf\xE9" +
                      QByteArray::number(i).rightJustified(6, '0') + ".dll\")\r\n";
        }
    }
    // The filler goes directly before Form_Load, and the rest of the template is kept unchanged
    // after it.
    writeFile(QDir(codeBase).filePath(QStringLiteral("SetInstalP.ebf")),
              form.left(at) + filler + form.mid(at));
}

void writeRuntimeFolder(const QString &dataFolder, int files)
{
    const QString folder = makeFolder(dataFolder, QStringLiteral("PPC/Arm"));
    // Basic.exe plus files - 1 more gives exactly `files` entries; every tenth index becomes an
    // executable (i = 10 gives tool00010.exe) and the others become DLLs (i = 11 gives
    // rt00011.dll).
    writeFile(QDir(folder).filePath(QStringLiteral("Basic.exe")), {});
    for (int i = 1; i < files; ++i) {
        const QString name = i % 10 == 0
                                 ? QStringLiteral("tool%1.exe").arg(i, 5, 10, QLatin1Char('0'))
                                 : QStringLiteral("rt%1.dll").arg(i, 5, 10, QLatin1Char('0'));
        writeFile(QDir(folder).filePath(name), {});
    }
}

void writeLargeAnswers(const QString &path)
{
    testing::AnswersBuilder answers;
    // The licence spans two lines joined by CR LF.
    answers.licence("Free to use.\r\nNo warranty.");
    for (int i = 0; i < AnswerLibraries; ++i)
        answers.library(libraryName(i).toStdString());
    for (int i = 0; i < AnswerMoves; ++i)
        answers.file(movedFileName(i).toStdString(), deviceFolder(i).toStdString());
    writeFile(path, answersJson(answers));
}

} // namespace veltrane::bench
