/*
 * Builds the user manual from the README carried in the program's resources, keeping only the
 * sections named in UserSections and dropping pictures and links to local files, and writes it out
 * as an HTML page. It also builds the texts of the About box: the version paragraphs, and the
 * licence followed by the library notices. manualMarkdown feeds writeManual, and aboutText and
 * licenceAndNotices feed showAboutBox. Every user text is translated under the Help context.
 */
#include "help.h"

#include "file_access.h"
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>

namespace veltrane {

namespace {

// The translation context of the help's words.
struct Help {
    // Gives Help::tr, so each text below is looked up under the one context Help.
    Q_DECLARE_TR_FUNCTIONS(Help)
};

// A resource that cannot be opened gives an empty string rather than an error, so a missing README
// or LICENSE leaves that part blank.
QString resourceText(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The README's sections that tell a user how to use the program, by their
// headings; the others tell how to build and change it.
const QStringList UserSections{
    QStringLiteral("Installed from a package"),
    QStringLiteral("The five pages"),
    QStringLiteral("Your answers: the menus and drafts"),
    QStringLiteral("Where the wizard keeps its files"),
    QStringLiteral("Regenerating"),
    QStringLiteral("Bringing in a project written before"),
    QStringLiteral("Languages"),
    QStringLiteral("Windows"),
};

// A picture, or a table of pictures, says nothing in the manual without them.
bool isPicture(const QString &line)
{
    // Compiled once. A line matches whole, with trailing blanks allowed, when it is an image link,
    // a table row that opens with an image, a row of empty cells, or a two-column separator row.
    static const QRegularExpression Picture(
        QStringLiteral("^(!\\[.*\\]\\(.*\\)|\\| !\\[.*|\\| \\| \\||\\|---\\|---\\|)\\s*$"));
    return Picture.match(line).hasMatch();
}

} // namespace

QString manualMarkdown()
{
    // Lines are split at LF alone. A CR left at a line's end is absorbed by the heading's
    // trimmed() and by the picture pattern's \s*.
    const QStringList lines = resourceText(QStringLiteral(":/manual/README.md")).split(u'\n');
    QStringList manual;
    bool keep = true; // the introduction, before the first section
    for (const QString &line : lines) {
        // A "## " heading sets keep for itself and for every line up to the next such heading, so
        // "## Languages" is kept and an unlisted "## Building" is dropped. "### " headings do not
        // match and follow their section.
        if (line.startsWith(QLatin1String("## ")))
            keep = UserSections.contains(line.mid(3).trimmed());
        if (keep && !isPicture(line))
            manual << line;
    }
    // Links to the files beside the README lead nowhere from the manual.
    static const QRegularExpression LocalLink(
        QStringLiteral("\\[([^\\]]*)\\]\\((?!https?:)[^)]*\\)"));
    // Each match is replaced by its link text: "[the notes](NOTES.md)" becomes "the notes". Links
    // starting with http: or https: are excluded by the lookahead and stay whole.
    return manual.join(u'\n').replace(LocalLink, QStringLiteral("\\1"));
}

Expected<FilePath, UserText> writeManual(const FilePath &folder)
{
    QTextDocument document;
    document.setMarkdown(manualMarkdown());
    document.setMetaInformation(QTextDocument::DocumentTitle, Help::tr("Veltrane manual"));
    const FilePath page = folder / QStringLiteral("manual.html");
    // The file is written only once the folder exists; a failure of either step is carried in
    // written.
    auto written = makeFolder(folder).and_then(
        [&] { return writeWholeFile(page, document.toHtml().toUtf8()); });
    if (!written) {
        // The reason is already translated, so the sentence goes out verbatim.
        return Unexpected(UserText::verbatim(
            Help::tr("The manual could not be written to %1: %2.")
                .arg(QString::fromStdString(quotedPath(page)), translated(written.error()))
                .toStdString()));
    }
    return page;
}

QString aboutText()
{
    // The paragraphs are joined by blank lines, and the box shows them as plain text.
    return QStringList{
        Help::tr("Veltrane %1").arg(QStringLiteral(VELTRANE_VERSION)),
        Help::tr("Writes the source code of the set-up program of a handheld device."),
        Help::tr("%1. Released under the %2 licence.")
            .arg(QStringLiteral(VELTRANE_COPYRIGHT), QStringLiteral(VELTRANE_LICENSE)),
        Help::tr("Built with Qt %1, running with Qt %2.")
            .arg(QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion())),
        Help::tr("Show Details holds the licence and the notices of the libraries Veltrane uses; "
                 "About Qt tells of Qt."),
    }
        .join(QStringLiteral("\n\n"));
}

QString licenceAndNotices()
{
    // The Windows packages carry the notices of the libraries beside the program.
    QString notices;
    // The notices file is looked for beside the executable. Without it, a fixed sentence names the
    // Qt version running now.
    QFile file(QDir(QCoreApplication::applicationDirPath())
                   .filePath(QStringLiteral("THIRD-PARTY-NOTICES.txt")));
    if (file.open(QIODevice::ReadOnly)) {
        notices = QString::fromUtf8(file.readAll());
    } else {
        notices = Help::tr(
                      "Veltrane uses the Qt libraries (Qt %1) of this system, copyright The Qt "
                      "Company Ltd. and other contributors, under the GNU Lesser General Public "
                      "License version 3 (LGPL-3.0). The system's packages of Qt carry their "
                      "licence texts (on Debian in /usr/share/doc/libqt6core6/copyright).")
                      .arg(QString::fromLatin1(qVersion()));
    }
    return QStringList{Help::tr("Licence"), resourceText(QStringLiteral(":/manual/LICENSE")),
                       Help::tr("Third-party notices"), notices}
        .join(QStringLiteral("\n\n"));
}

void showAboutBox(QWidget *parent)
{
    QMessageBox box(QMessageBox::Information, Help::tr("About Veltrane"), aboutText(),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("AboutBox"));
    // Plain text, so that '<' or '&' in the texts show as they are.
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(licenceAndNotices());
    QPushButton *aboutQt = box.addButton(Help::tr("About &Qt"), QMessageBox::ActionRole);
    // Any button closes the box: it comes back after Qt's own.
    do {
        box.exec();
        // After OK or Escape the loop ends; only the About Qt button brings the box back.
        if (box.clickedButton() == aboutQt)
            QMessageBox::aboutQt(parent);
    } while (box.clickedButton() == aboutQt);
}

} // namespace veltrane
