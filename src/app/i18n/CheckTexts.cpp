/*
 * Recognises an English message by matching it against a table of wordings turned into regular
 * expressions, then rebuilds it from the translated wording with the captured texts put back. The
 * table and the patterns share one index, and the first match wins. A captured text that its
 * wording marks as a wording of its own goes through the same lookup before it is put back. A
 * message that no pattern matches is returned as it came.
 */
#include "app/i18n/CheckTexts.h"

#include <QRegularExpression>
#include <QString>
#include <vector>

#include "app/i18n/Translations.h"

namespace sw {
namespace {

// One wording of the checks: %1, %2... stand for what the check fills in;
// `parts` marks (bit n for %n) the places that hold a wording of their own.
struct Wording {
    const char* english;
    unsigned parts = 0;
};

// Places count from 1, so bit 0 stays unused: Part(2) | Part(5) is 4 + 32 = 36.
constexpr unsigned Part(int place) { return 1u << place; }

// The narrower wording of two that could both match comes first.
const std::vector<Wording>& Wordings() {
    // "it takes neither 8-bit nor 24-bit frames" would also match "it takes %3 frames", with
    // "neither 8-bit nor 24-bit" as %3, so it has to stand before it. TrLater only marks the
    // texts; the translation is looked up at each use, so this table can outlive a change of
    // language.
    static const std::vector<Wording> wordings{
        {TrLater("%1 is a folder: choose a file name in it.")},
        {TrLater("The folder %1 does not exist: choose a file in a folder that exists.")},
        {TrLater("The folder %1 cannot be written to (%2): choose a file in a folder you can write to.")},
        {TrLater("The stream name is %1 bytes long: a stream name holds at most %2 bytes.")},
        {TrLater("The frame duration must be a whole number of milliseconds from 1 to %1 (40 gives 25 frames a second), not \"%2\".")},
        {TrLater("A frame duration of %1 ms cannot be stored in an AVI file: use 1 to %2 ms.")},
        {TrLater("%1 cannot write %2-bit frames: it takes neither 8-bit nor 24-bit frames.")},
        {TrLater("%1 cannot write %2-bit frames: it takes %3 frames."), Part(3)},
        {TrLater("The palette has no colours: an 8-bit movie needs a palette with at least one.")},
        {TrLater("%1 takes %2-bit frames only, not %3-bit.")},
        {TrLater("This system's libavcodec has no %1 encoder (%2); choose another codec or install one.")},
        {TrLater("%1 holds no palette colours: the palette stays as it was.")},
        {TrLater("%1 needs %2; the frames are %3 x %4: %5 is added, so the movie is %6 x %7."),
         Part(2) | Part(5)},
        {TrLater("%1 needs %2; the frames are %3 x %4: %5 are added, so the movie is %6 x %7."),
         Part(2) | Part(5)},
        {TrLater("even frame sizes")},
        {TrLater("frame sizes that are multiples of %1")},
        {TrLater("%1 and %2"), Part(1) | Part(2)},
        {TrLater("one black column on the right")},
        {TrLater("%1 black columns on the right")},
        {TrLater("one black row at the bottom")},
        {TrLater("%1 black rows at the bottom")},
        {TrLater("8-bit and 24-bit")},
        {TrLater("8-bit")},
        {TrLater("24-bit")},
    };
    return wordings;
}

// The wording as a pattern: its words exactly, each place any text.
QRegularExpression PatternOf(const QString& wording) {
    // Anchored at both ends, so a short wording such as "8-bit" does not match inside a longer
    // sentence.
    QString pattern = "^";
    int from = 0;
    auto places = QRegularExpression("%(\\d)").globalMatch(wording);
    while (places.hasNext()) {
        const auto place = places.next();
        pattern += QRegularExpression::escape(wording.mid(from, place.capturedStart() - from));
        // The group is named after its number, so places may stand in any order. A number may
        // occur only once in a wording, as a repeated group name makes the pattern invalid.
        pattern += "(?<p" + place.captured(1) + ">.+?)";
        from = int(place.capturedEnd());
    }
    pattern += QRegularExpression::escape(wording.mid(from)) + "$";
    // The dot takes line breaks too, so a filled-in text of several lines still matches.
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

// Fills each %n of `text` in one pass, so a filled-in text holding "%2"
// stays as it is.
QString Fill(const QString& text, const QStringList& values) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        // A % at the end, before a non-digit or before a number without a value gives no usable
        // place and is copied as it is.
        const int place = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (text[i] == '%' && place >= 1 && place <= values.size()) {
            out += values[place - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Each wording's pattern, made once.
const std::vector<QRegularExpression>& Patterns() {
    // Built from the English wordings in table order, so entry i here belongs to entry i there
    // whatever language is installed.
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> made;
        for (const Wording& wording : Wordings()) made.push_back(PatternOf(wording.english));
        return made;
    }();
    return patterns;
}

QString Translate(const QString& english) {
    for (size_t i = 0; i < Wordings().size(); ++i) {
        const Wording& wording = Wordings()[i];
        const auto match = Patterns()[i].match(english);
        if (!match.hasMatch()) continue;
        QStringList values;
        for (int place = 1; place <= 9; ++place) {
            const QString value = match.captured("p" + QString::number(place));
            // A group the pattern lacks gives a null string, so the first missing number ends the
            // list: a wording must number its places from 1 without gaps.
            if (value.isNull()) break;
            // "one black column on the right and 2 black rows at the bottom" matches "%1 and %2";
            // each half is then looked up by itself, the second with 2 as its %1. Each part is
            // shorter than its sentence, so this ends.
            values << (wording.parts & Part(place) ? Translate(value) : value);
        }
        return Fill(TrQ(wording.english), values);
    }
    return english;
}

}  // namespace

std::string TrCheck(const std::string& english) {
    return Translate(QString::fromStdString(english)).toStdString();
}

}  // namespace sw
