#pragma once

#include <QString>
#include <QTranslator>

#include <memory>

namespace veltrane::testing {

// Every text about 40% longer, with accents: each word gets its letters
// accented and a tail of its own letters, as long words of another language
// would need the room. Access keys ("&N") and arguments ("%1", "%n") stay.
QString pseudoText(const QString &source);

// A language that translates every text of the program, and Qt's own, into
// the pseudo-language above: installed, it shows where a translation would
// not fit.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// A language installed for as long as it lives: empty for English,
// "pseudo" for the pseudo-language, or the path of a translation's .qm file.
// Its translator is null when the file cannot be loaded.
struct LanguageInUse {
    explicit LanguageInUse(const QString &name);
    ~LanguageInUse();
    LanguageInUse(const LanguageInUse &) = delete;
    LanguageInUse &operator=(const LanguageInUse &) = delete;

    std::unique_ptr<QTranslator> translator;
};

} // namespace veltrane::testing
