// Renders each of the five pages of the real window to <folder>/page0.png ..
// page4.png, walking them with NEXT the way a user does, and the preview of
// CREATE CODE after a change of the answers to <folder>/preview.png. Used by
// scripts/screenshots; not a test.
#include "fake_desktop_system.h"
#include "form1.h"
#include "language.h"
#include "page_pictures.h"
#include "preview_dialog.h"
#include "preview_pictures.h"
#include "pseudo_language.h"
#include "recording_messages.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {

// A first CREATE CODE, then a library more and another licence: what the
// preview shows of the form file.
bool savePreview(veltrane::DesktopSystem &system, const QString &file)
{
    auto dialog = veltrane::testing::previewAfterAChange(system);
    if (!dialog)
        return false;
    dialog->resize(820, 560);
    dialog->show();
    QApplication::processEvents();
    return dialog->grab().save(file);
}

} // namespace

int main(int argc, char *argv[])
{
    // <folder> [dark|contrast|scale2|pseudo|it|de]: the pages in that
    // palette, at that scale, in the pseudo-language or in a language of the
    // build's translations, as dark-page0.png and so on; the preview too in a
    // language.
    const QString variant = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (variant == QLatin1String("scale2"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    if ((argc != 2 && argc != 3) ||
        !QStringList{QString(), "dark", "contrast", "scale2", "pseudo", "it", "de"}.contains(
            variant)) {
        QTextStream(stderr) << "usage: " << argv[0]
                            << " <folder> [dark|contrast|scale2|pseudo|it|de]\n";
        return 2;
    }
    if (variant == QLatin1String("dark") || variant == QLatin1String("contrast"))
        QApplication::setPalette(veltrane::testing::themePalette(variant));
    veltrane::testing::PseudoTranslator pseudo;
    if (variant == QLatin1String("pseudo"))
        QCoreApplication::installTranslator(&pseudo);
    const bool language = variant == QLatin1String("it") || variant == QLatin1String("de");
    if (language && !veltrane::installLanguage(variant, QStringLiteral(VELTRANE_QM_DIR))) {
        QTextStream(stderr) << "no translation " << variant << " in " << VELTRANE_QM_DIR << "\n";
        return 1;
    }
    const QString prefix = variant.isEmpty() ? QString() : variant + u'-';
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << folder.path() << "\n";
        return 1;
    }

    // A home of the same name every time, emptied first: the preview names
    // the result folder, and its pictures are then the same from run to run.
    const QString home = QDir::temp().filePath(QStringLiteral("veltrane-pictures"));
    if (!QDir(home).removeRecursively() || !QDir().mkpath(home)) {
        QTextStream(stderr) << "cannot empty " << home << "\n";
        return 1;
    }
    veltrane::testing::FakeDesktopSystem system(home);
    veltrane::testing::RecordingMessages messages;
    veltrane::Form1 form(system, messages);
    if (language || variant == QLatin1String("pseudo"))
        form.buildEveryPage(); // as the program does in a language of its translations
    form.show();
    QApplication::processEvents();

    const std::vector<QImage> pages = veltrane::testing::pagePictures(form);
    if (pages.size() != 5) {
        QTextStream(stderr) << "the window has no NEXT\n";
        return 1;
    }
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const QString file = folder.filePath(prefix + QStringLiteral("page%1.png").arg(page));
        if (!pages[page].save(file)) {
            QTextStream(stderr) << "cannot write " << file << "\n";
            return 1;
        }
    }
    if ((variant.isEmpty() || language) &&
        !savePreview(system, folder.filePath(prefix + QStringLiteral("preview.png")))) {
        QTextStream(stderr) << "cannot write the preview\n";
        return 1;
    }
    if (!messages.shown.empty()) {
        QTextStream(stderr) << "the window showed a message: "
                            << QString::fromStdString(messages.shown.front().text.english())
                            << "\n";
        return 1;
    }
    return 0;
}
