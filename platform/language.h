#pragma once

#include "user_text.h"

#include <QString>
#include <QStringList>

class QDateTime;

#include <functional>

namespace veltrane {

// The text in the language in use: its words as the translations installed
// in the application give them, each argument in its place by its number.
// A text that no translation holds reads in English, with the English
// words for a count of one where it has them.
QString translated(const UserText &text);

// A moment in full, as the language in use writes it: the words around it
// and the date speak one language, whatever the system's formats are.
QString momentInLanguage(const QDateTime &moment);

// The languages the user reads, the first wanted most, as the system names
// them ("de_DE.UTF-8", "it-IT"): on Windows the user's languages of the
// interface; elsewhere the list in LANGUAGE, then the first of LC_ALL,
// LC_MESSAGES and LANG that is set. `variable` reads the environment.
QStringList systemLanguages(const std::function<QString(const char *)> &variable);

// The language the program speaks: the one VELTRANE_LANGUAGE names when it
// is set, else the first of the system's languages that has a translation,
// as its code ("de", "pt_BR"); empty for English, which English, "C" or
// "POSIX" among them chooses when they come before any translated one, and
// which a language with no translation gives.
QString chosenLanguage(const QString &ownChoice, const QStringList &systemLanguages,
                       const std::function<bool(const QString &code)> &hasTranslation);

// Where the program's translations lie: "translations" beside the program
// (on Windows, and in the build), or share/veltrane/translations beside its
// bin folder where it is installed on Linux.
QString translationsFolder();

// A text of the program's in the language the user reads, for the moment
// before its translations are installed: a window that cannot open says so.
QString translatedBeforeInstalling(const char *context, const char *source);

// Installs the translations of the language `code` from `folder`, the
// program's and Qt's (Qt's from the system's when the folder has none), into
// the application that runs, which owns them; numbers are then written as
// the language writes them. False when the folder has no translation of the
// program's in that language.
bool installLanguage(const QString &code, const QString &folder);

// Installs the translations of the language the user reads, the program's
// own and Qt's, into the application that runs; nothing for English, whose
// words are the program's own. Gives the language's code, empty for English.
QString useLanguage();

} // namespace veltrane
