/*
 * Turns texts into a longer, accented pseudo-language and installs translators for the time a test
 * needs them. pseudoText walks the source once. It copies access keys and argument markers
 * unchanged and rewrites each run of letters. PseudoTranslator sends every source text through it.
 * LanguageInUse installs either that translator or a loaded .qm translator with QCoreApplication,
 * and removes it again when destroyed.
 */
#include "pseudo_language.h"

#include <QCoreApplication>
#include <QHash>

#include <cmath>

namespace veltrane::testing {

namespace {

QChar accented(QChar letter)
{
    // Built once, on the first call: the letter at each index of plain maps to the letter at the
    // same index of marked, so both strings must keep the same length and order; a letter not in
    // plain comes back unchanged.
    static const QHash<QChar, QChar> marks = [] {
        const QString plain = QStringLiteral("aAcCdDeEgGiIlLnNoOrRsStTuUyYzZ");
        const QString marked = QStringLiteral("áÅçÇďĎéÉğĞíÎľĽñÑöÖřŘšŠťŤüÜýÝžŽ");
        QHash<QChar, QChar> map;
        for (qsizetype i = 0; i < plain.size(); ++i)
            map.insert(plain[i], marked[i]);
        return map;
    }();
    return marks.value(letter, letter);
}

} // namespace

QString pseudoText(const QString &source)
{
    QString out;
    qsizetype i = 0;
    while (i < source.size()) {
        const QChar c = source[i];
        // An '&' that is the last character of the text is not a key; the final branch copies it
        // alone.
        if (c == u'&' && i + 1 < source.size()) {
            // The access key keeps its letter, so that the keys stay as they are.
            out += source.mid(i, 2);
            i += 2;
        } else if (c == u'%' && i + 1 < source.size() &&
                   (source[i + 1].isDigit() || source[i + 1] == u'n' || source[i + 1] == u'L')) {
            // A marker is '%', an optional 'L', an optional 'n', then any digits: "%L1" copies 3
            // characters and "%n" copies 2.
            qsizetype end = i + 1;
            if (source[end] == u'L')
                ++end;
            if (end < source.size() && source[end] == u'n')
                ++end;
            while (end < source.size() && source[end].isDigit())
                ++end;
            out += source.mid(i, end - i);
            i = end;
        } else if (c.isLetter()) {
            qsizetype end = i;
            while (end < source.size() && source[end].isLetter())
                ++end;
            const QString word = source.mid(i, end - i);
            for (const QChar letter : word)
                out += accented(letter);
            // The blank after the word counts, so that a sentence grows by 40% too.
            const auto tail = static_cast<qsizetype>(std::ceil((word.size() + 1) * 0.4));
            for (qsizetype k = 0; k < tail; ++k)
                out += accented(word[k % word.size()].toLower());
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QString PseudoTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    // A null or empty source gives an empty string, which QTranslator's callers take as no
    // translation.
    if (!sourceText || !*sourceText)
        return {};
    return pseudoText(QString::fromUtf8(sourceText));
}

LanguageInUse::LanguageInUse(const QString &name)
{
    // "pseudo" always selects the pseudo-language, never a file of that name; any other non-empty
    // name is loaded as a file, and a failed load leaves translator null, so nothing is installed.
    if (name == QLatin1String("pseudo")) {
        translator = std::make_unique<PseudoTranslator>();
    } else if (!name.isEmpty()) {
        auto file = std::make_unique<QTranslator>();
        if (file->load(name))
            translator = std::move(file);
    }
    if (translator)
        QCoreApplication::installTranslator(translator.get());
}

LanguageInUse::~LanguageInUse()
{
    // Removes the same translator that was installed, before the unique_ptr deletes it.
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
}

} // namespace veltrane::testing
