/*
 * Builds a command's exit-code help from the ExitCodes table: each row for that command becomes
 * its code followed by its translated meaning, word-wrapped under the "Exit codes:" heading.
 */
#include "exit_codes.h"

#include <QStringList>

namespace veltrane {

QString exitCodeHelp(std::string_view command)
{
    constexpr qsizetype Width = 79;
    const QString indent(5, QLatin1Char(' '));
    QString help = QCoreApplication::translate("ExitCodes", "Exit codes:");
    for (const ExitCodeMeaning &row : ExitCodes) {
        if (row.command != command)
            continue;
        QString line = QStringLiteral("  %1  ").arg(row.code);
        const QStringList words =
            QCoreApplication::translate("ExitCodes", row.meaning).split(QLatin1Char(' '));
        bool first = true;
        for (const QString &word : words) {
            // A word starts a new line, indented 5 spaces, only if adding it with its space would
            // pass Width. The first word of a row is always kept on the code's line, so a single
            // word longer than the width overflows rather than loops.
            if (!first && line.size() + 1 + word.size() > Width) {
                help += QLatin1Char('\n') + line;
                line = indent + word;
            } else {
                line += (first ? QString() : QStringLiteral(" ")) + word;
            }
            first = false;
        }
        help += QLatin1Char('\n') + line;
    }
    return help;
}

} // namespace veltrane
