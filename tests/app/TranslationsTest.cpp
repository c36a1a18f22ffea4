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
#include "app/i18n/Translations.h"

namespace sw::test {
namespace {

const std::filesystem::path kSource = STILLWEAVE_SOURCE_DIR;

// Every text the wizard's code hands to the translation system.
std::set<QString> TextsInTheCode() {
    std::set<QString> texts;
    const QRegularExpression call(R"re(\b(?:Tr|TrQ|TrLater)\("((?:[^"\\]|\\.)*)"\))re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "src/app")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream code;
        code << in.rdbuf();
        auto matches = call.globalMatch(QString::fromStdString(code.str()));
        while (matches.hasNext()) {
            QString text = matches.next().captured(1);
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

std::map<QString, Entry> ReadTs(const std::filesystem::path& file) {
    QFile ts(QString::fromStdString(file.string()));
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly)) << file;
    QXmlStreamReader xml(&ts);
    std::map<QString, Entry> entries;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"source") source = xml.readElementText();
        if (xml.name() == u"translation") {
            Entry entry;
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
    std::set<QString> places;
    auto matches = QRegularExpression("%\\d").globalMatch(text);
    while (matches.hasNext()) places.insert(matches.next().captured(0));
    return places;
}

// Each language has a finished translation of exactly the texts the code
// has, filling in the same places.
TEST(Translations, EveryTextOfEachLanguageIsFinished) {
    const std::set<QString> texts = TextsInTheCode();
    ASSERT_GT(texts.size(), 40u);
    for (const char* language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language);
        const auto entries =
            ReadTs(kSource / "data/translations" / (std::string("stillweave_") + language + ".ts"));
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
        const char* qtCancel;
    };
    const Case cases[] = {
        {"de_DE", "Orvalis DV (Kestrin-Ausgabe) - Stillweave", "AVI-Grundeinstellungen festlegen",
         "Ihr AVI erstellen", "&Weiter >", "&Erstellen", "Abbrechen"},
        {"fr_FR", "Orvalis DV (édition Kestrin) - Stillweave",
         "Définir les options principales de l'AVI", "Créer votre AVI", "&Suivant >", "&Créer",
         "Annuler"},
        {"es_ES", "Orvalis DV (edición Kestrin) - Stillweave",
         "Definir las opciones principales del AVI", "Crear su AVI", "&Siguiente >", "&Crear",
         "Cancelar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        RemoveTranslations(*QCoreApplication::instance());
        ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QLocale(c.locale)));
        form_ = std::make_unique<frmStillweave>();
        ShowActive(form_.get());
        EXPECT_EQ(form_->windowTitle().toStdString(), c.title);
        EXPECT_EQ(form_->lblStage->Caption(), c.firstPage);
        EXPECT_EQ(form_->cmdNext->text().toStdString(), c.next);
        EXPECT_EQ(form_->cmdCreate->text().toStdString(), c.create);
        GoToPage(3);
        EXPECT_EQ(form_->lblStage->Caption(), c.lastPage);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(),
                  c.qtCancel);
    }
}

// Without a language of its own (LANG=C) nothing is installed and the texts
// are the English ones.
TEST_F(TranslatedWizard, TheCLocaleKeepsTheEnglishTexts) {
    EXPECT_FALSE(InstallTranslations(*QCoreApplication::instance(), QLocale::c()));
    form_ = std::make_unique<frmStillweave>();
    EXPECT_EQ(form_->windowTitle().toStdString(), "Orvalis DV (Kestrin Edition) - Stillweave");
    EXPECT_EQ(form_->cmdNext->text().toStdString(), "&Next >");
    EXPECT_EQ(form_->lblStage->Caption(), "Set Main AVI Options");
}

}  // namespace
}  // namespace sw::test
