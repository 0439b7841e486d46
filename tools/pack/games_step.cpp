#include "pack/drawing.h"
#include "pack/exercise_file.h"
#include "pack/steps.h"
#include "platform/base/files.h"
#include "platform/ui/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace orvi {
namespace {

/// A row of a word game: the word with its clip, its picture, its explanation ("käännös") and its extra hint, which
/// the hidden-word puzzle reads from the part's second text and the which-one exercise from its third.
Harjoituskohde readWordRow(Course& course, const Source& source, bool hintThird)
{
    Harjoituskohde row = readItemHead(course, source);
    const QString sana = source["sana"].text();
    const QString hint = source.text("lisävihje");
    row.Osat.push_back({.Sana = sana,
                        .Vihje = hintThird ? QString() : hint,
                        .Selite = hintThird ? hint : QString(),
                        .Ääninumero = course.speech.number({sana})});
    return row;
}

/// A speaker's picture on a soft round-cornered square: our drawing of the speaker, standing on its lower edge, or an
/// emoji in its middle.
QByteArray speakerPicture(const Course& course, const Source& kuva, const QColor& colour)
{
    constexpr int side = 400;
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QRect card(8, 8, side - 16, side - 16);
    painter.drawRoundedRect(card, 40, 40);
    if (const QString drawing = course.drawingPath(kuva); !drawing.isEmpty()) {
        QPainterPath rounded;
        rounded.addRoundedRect(card, 40, 40);
        painter.setClipPath(rounded);
        painter.drawImage(card.topLeft(), decodePicture(readFile(drawing), drawing, card.size()));
    } else {
        painter.drawImage(QPoint(side / 6, side / 6), drawEmoji(kuva.text(), side * 2 / 3));
    }
    painter.end();
    return encodePicture(picture, "JPG");
}

/// A conversation: the header names the two speakers; each turn is a row marked 1 with its line after the
/// speaker's name, its instruction and its accepted wordings, followed by a row for each wrong option.
/// Narration is a turn without a speaker.
Harjoitustietue readConversation(Course& course, const ExerciseSource& exercise)
{
    Harjoitustietue record = readExerciseHead(course, exercise, "keskustelu");
    const std::vector<Source> speakers = exercise.source.list("puhujat");
    if (speakers.size() != 2)
        exercise.source.fail("a conversation needs two speakers");
    for (size_t i = 0; i < 2; ++i)
        record.Vapaa_teksti += speakers[i].text("nimi") + u':' + QString::number(i + 1);
    for (const Source& turn : exercise.source.list("vuorot")) {
        const bool narration = turn.has("kertoja");
        const QString line = narration ? turn.text("kertoja") : turn.text("sanoo");
        const QString speaker = turn.text("puhuja");
        Harjoituskohde row{.Kuvanumero = 1};
        row.Osat.push_back({.Sana = narration ? line : speaker + ": " + line,
                            .Selite = turn.text("ohje"),
                            .Ääninumero = course.speech.number({line})});
        for (const QString& accepted : turn.texts("myös"))
            row.Vaihtoehdot.push_back({accepted, course.speech.number({accepted})});
        record.Harjoituskohteet.push_back(std::move(row));
        for (const QString& option : turn.texts("väärät"))
            record.Harjoituskohteet.push_back(
                {.Osat = {{.Sana = option, .Ääninumero = course.speech.number({option})}}, .Kuvanumero = 0});
    }
    return record;
}

/// The speakers' pictures, which the conversation finds by their names.
void packSpeakers(Course& course, const ExerciseSource& exercise)
{
    static const QColor colours[] = {QColor(0xF6, 0xD8, 0xAE), QColor(0xB9, 0xD7, 0xEA)};
    const std::vector<Source> speakers = exercise.source.list("puhujat");
    for (size_t i = 0; i < speakers.size() && i < 2; ++i)
        course.addToPackage("dialogi.kiz", speakers[i].text("nimi") + ".jpg",
                            speakerPicture(course, speakers[i]["kuva"], colours[i]));
    // The pictures go by the speakers' names, so every version has the same two.
    const auto names = [](const Source& version) {
        QStringList found;
        for (const Source& speaker : version.list("puhujat"))
            found << speaker.text("nimi") + speaker.text("kuva");
        return found;
    };
    for (const auto& [digit, content] : exercise.series)
        if (names(content) != names(exercise.source))
            content.fail("a book series' version keeps the conversation's speakers");
}

Harjoitustietue readWordGame(Course& course, const ExerciseSource& exercise)
{
    const QString& tyyppi = exercise.row.Tyyppinimi;
    Harjoitustietue record = readExerciseHead(course, exercise, tyyppi.toLower());
    if (tyyppi == "Piilosana") {
        for (const Source& sana : exercise.source["sanat"].list())
            record.Harjoituskohteet.push_back(readWordRow(course, sana, false));
    } else {
        // Each task is two rows, the right word first.
        for (const Source& pari : exercise.source["parit"].list()) {
            record.Harjoituskohteet.push_back(readWordRow(course, pari["oikea"], true));
            record.Harjoituskohteet.push_back(readWordRow(course, pari["väärä"], true));
        }
    }
    return record;
}

} // namespace

void packWordGames(Course& course)
{
    for (const ExerciseSource& exercise : course.exercises()) {
        const QString& tyyppi = exercise.row.Tyyppinimi;
        if (tyyppi == "Keskustelu" || tyyppi == "Dialogi") {
            packSpeakers(course, exercise);
            writeExerciseFiles(course, exercise,
                               [&](const ExerciseSource& version) { return readConversation(course, version); });
        } else if (tyyppi == "Piilosana" || tyyppi == "Kumman kuulet") {
            writeExerciseFiles(course, exercise,
                               [&](const ExerciseSource& version) { return readWordGame(course, version); });
        }
    }
}

} // namespace orvi
