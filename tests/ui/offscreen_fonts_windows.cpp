// Qt's offscreen platform on Windows knows a font by its own family name
// alone, and the fonts the widget tests are given there (tests/ui/
// CMakeLists.txt) are those they are drawn in on Linux. The families the
// window asks for are named here for them, as fontconfig names them on Linux,
// so that every text measures alike on both systems.
#include <QCoreApplication>
#include <QFont>

namespace {

void nameTheFontsAsOnLinux()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // The offscreen platform's own default and fixed fonts.
    QFont::insertSubstitution(QStringLiteral("Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("monospace"), QStringLiteral("DejaVu Sans Mono"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(nameTheFontsAsOnLinux)
