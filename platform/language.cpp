/*
 * Picks the language the user reads and turns UserText into words in it. useLanguage finds the
 * translations folder and lets chosenLanguage pick a code, from VELTRANE_LANGUAGE or the system's
 * languages, by which .qm files exist there. installLanguage then loads the program's and Qt's
 * translators into the application and switches the locale that numbers() shares. translated reads
 * through those installed translators and that locale, so numbers written before an install
 * succeeds come out in English. translatedBeforeInstalling loads a translator of its own for one
 * lookup and does not install it.
 */
#include "language.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <limits>
#include <vector>

namespace veltrane {

namespace {

// How the language in use writes a count, and a date.
QLocale &numbers()
{
    // English until installLanguage assigns the chosen language's locale; translated and
    // momentInLanguage read it again on each call.
    static QLocale locale(QLocale::English);
    return locale;
}

// The words as Qt gives them back when no translation holds them: the
// source, with the count for %n.
QString untranslated(const char *words, int count)
{
    QString text = QString::fromUtf8(words);
    // A negative count stands for no count, so %n is left as written; translated compares Qt's
    // result with this text.
    if (count >= 0)
        text.replace(QLatin1String("%n"), QString::number(count));
    return text;
}

// The stem of every translation file of the program's, as veltrane_<code>.qm, which languageIn
// looks for.
const char *const ProgramName = "veltrane";

bool loadInto(QTranslator &translator, const QString &name, const QString &code,
              const QStringList &folders)
{
    // Folders are tried in the order given, and the first that loads wins.
    for (const QString &folder : folders) {
        if (translator.load(name + QLatin1Char('_') + code, folder))
            return true;
    }
    return false;
}

} // namespace

QString translated(const UserText &text)
{
    switch (text.kind()) {
    case UserText::Kind::Verbatim:
        return QString::fromStdString(text.verbatimText());
    case UserText::Kind::Number:
        return numbers().toString(static_cast<qulonglong>(text.numberOf()));
    // Each part is translated on its own, and the parts are set side by side with nothing between
    // them.
    case UserText::Kind::Joined: {
        QString out;
        for (const UserText &part : text.arguments())
            out += translated(part);
        return out;
    }
    case UserText::Kind::Translated:
        break;
    }
    const TextSource &source = text.source();
    if (!source.english)
        return {};
    // Qt takes the count as an int, so a larger count is clamped: 5000000000 becomes 2147483647.
    const auto count =
        static_cast<int>(std::min<std::int64_t>(text.countOf(), std::numeric_limits<int>::max()));
    QString words = QCoreApplication::translate(source.context, source.english, source.one, count);
    // Qt falls back to the words for many; English has its own for one.
    if (source.one && count == 1 && words == untranslated(source.english, count))
        words = untranslated(source.one, count);
    std::vector<std::string> arguments;
    arguments.reserve(text.arguments().size());
    for (const UserText &argument : text.arguments())
        arguments.push_back(translated(argument).toStdString());
    // Each argument is translated first, then placeArguments puts it into the words by its number.
    return QString::fromStdString(placeArguments(words.toStdString(), arguments));
}

QStringList systemLanguages(const std::function<QString(const char *)> &variable)
{
#ifdef _WIN32
    Q_UNUSED(variable);
    return QLocale::system().uiLanguages();
#else
    // LANGUAGE may list several, as "pt_BR:pt", and empty pieces are dropped; after them only the
    // first set variable of the three is added.
    QStringList languages = variable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = variable(name);
        if (!value.isEmpty()) {
            languages << value;
            break;
        }
    }
    return languages;
#endif
}

QString chosenLanguage(const QString &ownChoice, const QStringList &systemLanguages,
                       const std::function<bool(const QString &code)> &hasTranslation)
{
    const QStringList wanted = ownChoice.isEmpty() ? systemLanguages : QStringList{ownChoice};
    for (const QString &name : wanted) {
        // "de_DE.UTF-8@euro" and "de-DE" are German of Germany.
        QString code = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        code.replace(QLatin1Char('-'), QLatin1Char('_'));
        QString language = code.section(QLatin1Char('_'), 0, 0).toLower();
        if (code.isEmpty())
            continue;
        // English, "C" or "POSIX" ahead of any translated language ends the search with English,
        // even when later entries have translations.
        if (code == QLatin1String("C") || code == QLatin1String("POSIX") ||
            language == QLatin1String("en"))
            return {};
        // For "de_DE.UTF-8@euro" the code is "de_DE" and the language "de"; "de_DE" is tried
        // first, then "de".
        if (hasTranslation(code))
            return code;
        if (language != code && hasTranslation(language))
            return language;
    }
    return {};
}

QString momentInLanguage(const QDateTime &moment)
{
    return numbers().toString(moment, QLocale::LongFormat);
}

QString translationsFolder()
{
    const QString program = QCoreApplication::applicationDirPath();
    QString beside = program + QStringLiteral("/translations");
#ifndef _WIN32
    // Only where no folder stands beside the program; on Windows the folder beside it is always
    // taken.
    if (!QFileInfo(beside).isDir())
        return QDir::cleanPath(program + QStringLiteral("/../share/veltrane/translations"));
#endif
    return beside;
}

namespace {

// The language of the user's that the translations in `folder` speak.
QString languageIn(const QString &folder)
{
    return chosenLanguage(
        qEnvironmentVariable("VELTRANE_LANGUAGE"),
        systemLanguages([](const char *name) { return qEnvironmentVariable(name); }),
        [&](const QString &language) {
            return QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(ProgramName) +
                                     QLatin1Char('_') + language + QStringLiteral(".qm"));
        });
}

} // namespace

QString translatedBeforeInstalling(const char *context, const char *source)
{
    const QString folder = translationsFolder();
    const QString code = languageIn(folder);
    // A local translator that is never installed, so the application's translations stay as they
    // are; an empty lookup falls back to the source text.
    QTranslator translation;
    if (!code.isEmpty() &&
        loadInto(translation, QString::fromLatin1(ProgramName), code, {folder})) {
        QString words = translation.translate(context, source);
        if (!words.isEmpty())
            return words;
    }
    return QString::fromUtf8(source);
}

bool installLanguage(const QString &code, const QString &folder)
{
    // Owned by the application; deleted at once when nothing loads, so that no empty translator is
    // installed.
    auto *program = new QTranslator(QCoreApplication::instance());
    if (!loadInto(*program, QString::fromLatin1(ProgramName), code, {folder})) {
        delete program;
        return false;
    }
    QCoreApplication::installTranslator(program);
    // The locale changes only after the program's translation has loaded, so a failed install
    // leaves numbers written in English.
    numbers() = QLocale(code);
    // Qt's own words (the buttons of a message box, the file dialog): shipped
    // beside ours on Windows, the system's elsewhere.
    auto *qt = new QTranslator(QCoreApplication::instance());
    // The folder is tried before Qt's translations path, and a missing qtbase file still lets the
    // install count as done.
    if (loadInto(*qt, QStringLiteral("qtbase"), code,
                 {folder, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

QString useLanguage()
{
    const QString folder = translationsFolder();
    QString code = languageIn(folder);
    // An empty code means English, for which nothing is installed.
    if (code.isEmpty() || !installLanguage(code, folder))
        return {};
    return code;
}

} // namespace veltrane
