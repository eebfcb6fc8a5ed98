// The language the program speaks, and texts shown in it.
#include "language.h"

#include "user_text.h"

#include <QCoreApplication>
#include <QDateTime>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace veltrane {
namespace {

// One environment and the language chosenLanguage must give for it; name also becomes the test's
// name through the instantiation's name function.
struct Choice {
    const char *name;
    std::map<std::string, QString> environment; // the system's variables; VELTRANE_LANGUAGE too
    QString language;                           // empty: English
};

// Translations of the program in these languages only.
bool shipped(const QString &code)
{
    return code == "de" || code == "it" || code == "pt_BR";
}

class LanguageChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(LanguageChoice, FollowsTheSystemUnlessTheUserChoosesAndGivesEnglishWithoutATranslation)
{
    const Choice &choice = GetParam();
    // Reads the environment from the case's map only: a variable that is absent reads as an empty
    // QString, as if unset.
    const auto variable = [&](const char *name) {
        const auto found = choice.environment.find(name);
        return found == choice.environment.end() ? QString() : found->second;
    };
    // The user's own choice is passed apart from the system's list, and shipped decides which
    // candidates have a translation. In the table, LC_ALL comes before LC_MESSAGES before LANG,
    // and a LANGUAGE list is walked until an entry that has a translation or is English.
    EXPECT_EQ(chosenLanguage(variable("VELTRANE_LANGUAGE"), systemLanguages(variable), shipped),
              choice.language);
}

// On Windows the languages are the user's of the interface, whatever the
// variables say; only VELTRANE_LANGUAGE counts there.
const Choice Choices[] = {
    {"NothingSet", {}, ""},
    {"Lang", {{"LANG", "de_DE.UTF-8"}}, "de"},
    {"LangWithModifier", {{"LANG", "it_IT@euro"}}, "it"},
    {"LangOfAnotherCountry", {{"LANG", "de_AT.UTF-8"}}, "de"},
    {"CountryOfItsOwn", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
    {"UntranslatedLanguage", {{"LANG", "fr_FR.UTF-8"}}, ""},
    {"CLocale", {{"LANG", "C.UTF-8"}}, ""},
    {"LcAllBeforeLcMessagesBeforeLang",
     {{"LC_ALL", "it_IT.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "fr_FR.UTF-8"}},
     "it"},
    {"LcMessagesBeforeLang", {{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "it_IT.UTF-8"}}, "de"},
    {"LanguageListFirstTranslated", {{"LANGUAGE", "fr:it:de"}, {"LANG", "de_DE.UTF-8"}}, "it"},
    {"EnglishInTheListBeforeATranslation", {{"LANGUAGE", "en_GB:de"}}, ""},
    {"LanguageListWithoutTranslationFallsToLang",
     {{"LANGUAGE", "fr:es"}, {"LANG", "de_DE.UTF-8"}},
     "de"},
    {"OwnChoiceOverridesTheSystem", {{"VELTRANE_LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}}, ""},
    {"OwnChoiceOfALanguage", {{"VELTRANE_LANGUAGE", "it"}, {"LANG", "de_DE.UTF-8"}}, "it"},
    {"OwnChoiceWithoutTranslation", {{"VELTRANE_LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, ""},
};
#ifndef _WIN32
INSTANTIATE_TEST_SUITE_P(Environments, LanguageChoice, ::testing::ValuesIn(Choices),
                         [](const auto &info) { return std::string(info.param.name); });
#else
// On Windows the table is never instantiated, so this macro keeps gtest from failing on a
// parameterized suite with no instances.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LanguageChoice);
#endif

TEST(LanguageChoice, OwnChoiceNamesALanguageAsTheSystemDoes)
{
    // Each spelling must resolve to de, even with an Italian system list.
    for (const char *name : {"de", "de_DE", "de-DE", "DE", "de_DE.UTF-8"})
        EXPECT_EQ(chosenLanguage(name, {"it_IT.UTF-8"}, shipped), "de") << name;
}

// Texts shown in German, from the build's translation.
class ShownInGerman : public ::testing::Test {
protected:
    // Translation needs a QCoreApplication. argc and argv are static because the application keeps
    // referring to them while it lives.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "language_test";
        static char *argv[] = {name, nullptr};
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    static void TearDownTestSuite() { application.reset(); }

    // Loaded afresh before each test from VELTRANE_QM_DIR, the folder the build gives for the
    // compiled translations.
    void SetUp() override { ASSERT_TRUE(installLanguage("de", VELTRANE_QM_DIR)); }

    static std::unique_ptr<QCoreApplication> application;
};
std::unique_ptr<QCoreApplication> ShownInGerman::application;

TEST_F(ShownInGerman, ArgumentsTakeTheirPlacesAndCountsTheirForms)
{
    // The second argument holds a literal %2; the checks below show it stays text, in German and
    // in English alike.
    const UserText written = VELTRANE_TR("CreateCode", "Written in %1: %2.")
                                 .arg("/home/me/Orrisk/CodeResult")
                                 .arg("Demo.ebp %2 and Demo.ebf");
    EXPECT_EQ(translated(written), "Geschrieben in /home/me/Orrisk/CodeResult: Demo.ebp %2 and "
                                   "Demo.ebf.");
    EXPECT_EQ(written.english(),
              "Written in /home/me/Orrisk/CodeResult: Demo.ebp %2 and Demo.ebf.");

    // With VELTRANE_TR_N the first text is the plural and the second the singular: count(1) gives
    // line, count(12) gives lines.
    const auto added = [](std::int64_t n) {
        return VELTRANE_TR_N("Diff", "%n lines added", "%n line added").count(n);
    };
    EXPECT_EQ(translated(added(1)), "1 Zeile hinzugefügt");
    EXPECT_EQ(translated(added(12)), "12 Zeilen hinzugefügt");
    EXPECT_EQ(added(1).english(), "1 line added");
    // German digit grouping: 1998950 becomes 1.998.950.
    EXPECT_EQ(translated(UserText::number(1998950)), "1.998.950");
    // A translated text inside another, and a name that no translation touches.
    EXPECT_EQ(translated(VELTRANE_TR("Files", "The folder %1 could not be created: %2.")
                             .arg("Wizard")
                             .arg(UserText(VELTRANE_TR("Files", "it is read-only")))),
              "Der Ordner Wizard konnte nicht angelegt werden: sie ist schreibgeschützt.");
}

// The date in a German sentence is German, on a system set to any other language.
TEST_F(ShownInGerman, AMomentIsWrittenAsTheLanguageWritesIt)
{
    const QDateTime moment(QDate(2026, 12, 14), QTime(9, 30));
    EXPECT_TRUE(momentInLanguage(moment).contains(QStringLiteral("Dezember")))
        << momentInLanguage(moment).toStdString();
}

TEST_F(ShownInGerman, ATextNoTranslationHoldsReadsInEnglish)
{
    // fr has no translation, so installing it fails; texts in the Nowhere context, which no
    // translation holds, then read in English, with %n and %1 still filled in.
    EXPECT_FALSE(installLanguage("fr", VELTRANE_QM_DIR));
    EXPECT_EQ(translated(VELTRANE_TR_N("Nowhere", "%n apples", "%n apple").count(1)), "1 apple");
    EXPECT_EQ(translated(VELTRANE_TR("Nowhere", "An %1 text").arg("English")), "An English text");
}

} // namespace
} // namespace veltrane
