/*
 * Checks the translations from two sides. The first test scans the sources for translatable texts
 * and compares them with the .ts file of each language, in both directions. The others install
 * translations on the application object and read what the wizard and the shared checks then say.
 * That object outlives a test, so the fixture takes the translations out again. A test that reads
 * a form's captions installs first and then builds a new form.
 */
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "WizardFixture.h"
#include "app/i18n/CheckTexts.h"
#include "app/i18n/Translations.h"
#include "avi/FourCC.h"
#include "checks/FormatChecks.h"
#include "checks/InputChecks.h"
#include "codecs/cVideoHandlers.h"

namespace sw::test {
namespace {

// The sources and .ts files are read from the source tree at run time, so the tree must still be
// there when the test runs.
const std::filesystem::path kSource = STILLWEAVE_SOURCE_DIR;

// Every text the wizard's code hands to the translation system.
std::set<QString> TextsInTheCode() {
    std::set<QString> texts;
    // Matches a call whose only argument is one string literal, closed by the parenthesis straight
    // after the quote; a backslash and the character behind it count as a pair, so an escaped
    // quote does not end the text. The raw string needs its own delimiter because the pattern
    // itself contains a parenthesis followed by a quote.
    const QRegularExpression call(R"re(\b(?:Tr|TrQ|TrLater)\("((?:[^"\\]|\\.)*)"\))re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "src/app")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream code;
        code << in.rdbuf();
        auto matches = call.globalMatch(QString::fromStdString(code.str()));
        while (matches.hasNext()) {
            QString text = matches.next().captured(1);
            // The .ts files hold the text itself, not its C++ spelling, so escaped quotes and
            // backslashes are undone before comparing.
            text.replace("\\\"", "\"").replace("\\\\", "\\");
            texts.insert(text);
        }
    }
    return texts;
}

struct Entry {
    QString translation;
    QString type;  // "unfinished", "obsolete", ... or empty when finished
};

// Keeps the latest source text while reading and files the translation that follows under it. The
// source alone is the key, so of two entries with the same source the later one stays.
std::map<QString, Entry> ReadTs(const std::filesystem::path& file) {
    QFile ts(QString::fromStdString(file.string()));
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly)) << file;
    QXmlStreamReader xml(&ts);
    std::map<QString, Entry> entries;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // readElementText moves on to the closing tag, so the name tested next is still "source"
        // and the translation branch waits for its own element. A nested element is an error,
        // which ends the loop and is reported after it.
        if (xml.name() == u"source") source = xml.readElementText();
        if (xml.name() == u"translation") {
            Entry entry;
            // A missing attribute reads as an empty string, which is how a finished entry shows.
            entry.type = xml.attributes().value("type").toString();
            entry.translation = xml.readElementText();
            entries[source] = entry;
        }
    }
    EXPECT_FALSE(xml.hasError()) << file << ": " << xml.errorString().toStdString();
    return entries;
}

// The numbered places (%1, %2) a text fills in.
std::set<QString> Places(const QString& text) {
    // Being a set, it ignores order and repeats: a translation may put %2 before %1, but may not
    // drop or add a place.
    std::set<QString> places;
    auto matches = QRegularExpression("%\\d").globalMatch(text);
    while (matches.hasNext()) places.insert(matches.next().captured(0));
    return places;
}

// Each language has a finished translation of exactly the texts the code
// has, filling in the same places.
TEST(Translations, EveryTextOfEachLanguageIsFinished) {
    const std::set<QString> texts = TextsInTheCode();
    // Guards against a scan that finds next to nothing, which would leave little to compare.
    ASSERT_GT(texts.size(), 40u);
    for (const char* language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language);
        const auto entries =
            ReadTs(kSource / "data/translations" / (std::string("stillweave_") + language + ".ts"));
        // Collected so that the two loops below can compare both ways: a text without an entry
        // fails, and so does an entry whose text has left the code.
        std::set<QString> sources;
        for (const auto& [source, entry] : entries) {
            sources.insert(source);
            EXPECT_TRUE(entry.type.isEmpty())
                << source.toStdString() << " is " << entry.type.toStdString();
            EXPECT_FALSE(entry.translation.isEmpty()) << source.toStdString();
            EXPECT_EQ(Places(entry.translation), Places(source)) << source.toStdString();
        }
        for (const QString& text : texts) {
            EXPECT_TRUE(sources.count(text)) << "not translated: " << text.toStdString();
        }
        for (const QString& source : sources) {
            EXPECT_TRUE(texts.count(source)) << "no longer in the code: " << source.toStdString();
        }
    }
}

class TranslatedWizard : public WizardTest {
protected:
    // Translations left installed would reach the tests that run later in the same process and
    // expect English.
    void TearDown() override {
        WizardTest::TearDown();
        RemoveTranslations(*QCoreApplication::instance());
    }
};

// In each language the title, the page captions and the buttons are the
// language's; Qt's own dialog buttons too.
TEST_F(TranslatedWizard, TitleCaptionsAndButtonsSpeakTheLanguage) {
    struct Case {
        const char* locale;
        const char* title;
        const char* firstPage;
        const char* lastPage;
        const char* next;
        const char* create;
        // What Qt's own catalogue says for Cancel, not the wizard's.
        const char* qtCancel;
        const char* paletteColours;
    };
    const Case cases[] = {
        {"de_DE", "Orvalis DV (Kestrin-Ausgabe) - Stillweave", "AVI-Grundeinstellungen festlegen",
         "Ihr AVI erstellen", "&Weiter >", "&Erstellen", "Abbrechen", "16 Farben"},
        {"fr_FR", "Orvalis DV (édition Kestrin) - Stillweave",
         "Définir les options principales de l'AVI", "Créer votre AVI", "&Suivant >", "&Créer",
         "Annuler", "16 couleurs"},
        {"es_ES", "Orvalis DV (edición Kestrin) - Stillweave",
         "Definir las opciones principales del AVI", "Crear su AVI", "&Siguiente >", "&Crear",
         "Cancelar", "16 colores"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Clears the language of the pass before, so that each case is judged on its own
        // translations.
        RemoveTranslations(*QCoreApplication::instance());
        ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QLocale(c.locale)));
        // The new form is complete before the assignment destroys the old one, so for a moment
        // both exist.
        form_ = std::make_unique<frmStillweave>();
        ShowActive(form_.get());
        EXPECT_EQ(form_->windowTitle().toStdString(), c.title);
        EXPECT_EQ(form_->lblStage->Caption(), c.firstPage);
        EXPECT_EQ(form_->cmdNext->text().toStdString(), c.next);
        EXPECT_EQ(form_->cmdCreate->text().toStdString(), c.create);
        EXPECT_EQ(form_->lblPaletteColours->Caption(), c.paletteColours);
        GoToPage(3);
        EXPECT_EQ(form_->lblStage->Caption(), c.lastPage);
        // Asks under Qt's own context, so this fails if only the wizard's texts were installed.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(),
                  c.qtCancel);
    }
}

// Without a language of its own (LANG=C) nothing is installed and the texts
// are the English ones.
TEST_F(TranslatedWizard, TheCLocaleKeepsTheEnglishTexts) {
    // The result is false when nothing was installed; the form built next must then show the
    // source texts.
    EXPECT_FALSE(InstallTranslations(*QCoreApplication::instance(), QLocale::c()));
    form_ = std::make_unique<frmStillweave>();
    EXPECT_EQ(form_->windowTitle().toStdString(), "Orvalis DV (Kestrin Edition) - Stillweave");
    EXPECT_EQ(form_->cmdNext->text().toStdString(), "&Next >");
    EXPECT_EQ(form_->lblStage->Caption(), "Set Main AVI Options");
}

// The checks shared with the command line speak English; the wizard shows
// their sentences in the user's language, numbers, names and paths kept,
// and under LANG=C exactly as the command line says them.
TEST_F(TranslatedWizard, TheSharedChecksSpeakTheWizardsLanguage) {
    const int32_t h264 = avi::FourCCFromString("H264");
    struct Case {
        // Holds what the check returned; empty when it had nothing to object to.
        std::optional<std::string> english;
        const char* expectedEnglish;
        const char* german;
    };
    std::string typed;
    // Called for the refusal it writes into typed, which the table below copies; so it has to run
    // first.
    FrameDurationFromText("12.5", typed);
    // Some rows probe the edges. The folder named "%2" must come through unchanged, though it
    // looks like a place to fill in. 91 x 61 is odd both ways and 90 x 61 only in height, which
    // give different sentences. The last row matches no check and must come back as it went in,
    // even in German.
    const Case cases[] = {
        {StreamNameProblem(std::string(70, 'n')),
         "The stream name is 70 bytes long: a stream name holds at most 64 bytes.",
         "Der Streamname ist 70 Byte lang: Ein Streamname fasst höchstens 64 Byte."},
        {typed,
         "The frame duration must be a whole number of milliseconds from 1 to 199999999 (40 gives "
         "25 frames a second), not \"12.5\".",
         "Die Bilddauer muss eine ganze Zahl von Millisekunden von 1 bis 199999999 sein (40 ergibt "
         "25 Bilder pro Sekunde), nicht „12.5“."},
        {FrameDurationProblem(0),
         "A frame duration of 0 ms cannot be stored in an AVI file: use 1 to 199999999 ms.",
         "Eine Bilddauer von 0 ms lässt sich nicht in einer AVI-Datei speichern: Verwenden Sie 1 "
         "bis 199999999 ms."},
        {OutputFolderProblem("/no such folder %2/out.avi"),
         "The folder /no such folder %2 does not exist: choose a file in a folder that exists.",
         "Der Ordner /no such folder %2 existiert nicht: Wählen Sie eine Datei in einem vorhandenen "
         "Ordner."},
        {PaletteProblem(nullptr, 8),
         "The palette has no colours: an 8-bit movie needs a palette with at least one.",
         "Die Palette hat keine Farben: Ein 8-Bit-Film braucht eine Palette mit mindestens einer."},
        {FrameSizePadding(form_->Catalogue(), h264, 91, 61),
         "H.264 needs even frame sizes; the frames are 91 x 61: one black column on the right and "
         "one black row at the bottom are added, so the movie is 92 x 62.",
         "H.264 braucht gerade Bildgrößen; die Bilder sind 91 x 61: eine schwarze Spalte rechts und "
         "eine schwarze Zeile unten werden ergänzt, der Film ist also 92 x 62."},
        {FrameSizePadding(form_->Catalogue(), h264, 90, 61),
         "H.264 needs even frame sizes; the frames are 90 x 61: one black row at the bottom is "
         "added, so the movie is 90 x 62.",
         "H.264 braucht gerade Bildgrößen; die Bilder sind 90 x 61: eine schwarze Zeile unten wird "
         "ergänzt, der Film ist also 90 x 62."},
        {FormatDepthProblem("gif", 24), "GIF takes 8-bit frames only, not 24-bit.",
         "GIF nimmt nur 8-Bit-Bilder, keine 24-Bit-Bilder."},
        {"Not a sentence of the checks.", "Not a sentence of the checks.",
         "Not a sentence of the checks."},
    };
    // Catalogue positions count from 1, so 0 means there is no such compressor.
    const bool hasH264 = form_->Catalogue().IndexForFourCC(h264) > 0;
    for (const Case& c : cases) {
        // Without H.264 the padding checks may have no sentence to give, so a row lacking one is
        // passed over; with H.264 an absent sentence is a failure.
        if (!c.english && !hasH264) continue;
        ASSERT_TRUE(c.english) << c.expectedEnglish;
        EXPECT_EQ(*c.english, c.expectedEnglish);
        // The pass before left German installed, so it is removed to see the sentence returned
        // word for word, then installed again for the translation. TrCheck gets only the finished
        // English sentence, so numbers and names have to be carried over from that.
        RemoveTranslations(*QCoreApplication::instance());
        EXPECT_EQ(TrCheck(*c.english), *c.english);
        ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QLocale("de_DE")));
        EXPECT_EQ(TrCheck(*c.english), c.german);
    }
}

// Page 1 refuses a long stream name in German under a German locale.
TEST_F(TranslatedWizard, PageOneRefusesInTheWizardsLanguage) {
    ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QLocale("de_DE")));
    form_ = std::make_unique<frmStillweave>();
    ShowActive(form_.get());
    form_->txtAVIFile->SetText(folder_ / "out.avi");
    // One byte more than the 64 allowed, the shortest name that is refused; the output file is
    // filled in so that the name is what stops the page.
    form_->txtName->SetText(std::string(65, 'n'));
    const int page = form_->CurrentPage();
    ClickNext();
    // The refusal must also keep the wizard where it was, not just show a message.
    EXPECT_EQ(form_->CurrentPage(), page);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().text,
              "Der Streamname ist 65 Byte lang: Ein Streamname fasst höchstens 64 Byte.");
}

}  // namespace
}  // namespace sw::test
