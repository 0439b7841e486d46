#include "pack/drawing.h"
#include "pack/exercise_file.h"
#include "pack/exercise_steps.h"
#include "platform/base/files.h"
#include "platform/ui/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <map>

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

/// A speaker's picture: our drawing of the speaker, standing on its lower edge, or an emoji filling it, on a
/// round-cornered card of the speaker's colour. The conversation fades the silent speaker by lightening every channel
/// by 150, which leaves only the darkest colours apart: the card is deep enough to become a soft tint, and the figure
/// has a dark outline that stays, so that a child still knows who it is.
QByteArray speakerPicture(const Course& course, const Source& kuva, const QColor& colour)
{
    constexpr int side = 400;
    constexpr int outline = 7;
    const QRect card(8, 8, side - 16, side - 16);
    QImage figure(card.size(), QImage::Format_ARGB32_Premultiplied);
    figure.fill(Qt::transparent);
    {
        QPainter painter(&figure);
        if (const QString drawing = course.drawingPath(kuva); !drawing.isEmpty()) {
            painter.drawImage(QPoint(), decodePicture(readFile(drawing), drawing, card.size()));
        } else {
            // The emoji font leaves a wide margin round its glyph.
            const int enlarged = card.width() * 13 / 10;
            const int offset = (card.width() - enlarged) / 2;
            painter.drawImage(QPoint(offset, offset), drawEmoji(kuva.text(), enlarged));
        }
    }
    QImage silhouette = figure;
    {
        QPainter painter(&silhouette);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(silhouette.rect(), QColor(0x20, 0x20, 0x28));
    }

    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(card, 40, 40);
    QPainterPath rounded;
    rounded.addRoundedRect(card, 40, 40);
    painter.setClipPath(rounded);
    for (int step = 0; step < 16; ++step) {
        const double angle = step * M_PI / 8;
        painter.drawImage(card.topLeft() + QPointF(outline * std::cos(angle), outline * std::sin(angle)), silhouette);
    }
    painter.drawImage(card.topLeft(), figure);
    painter.end();
    return encodePicture(picture, "JPG");
}

/// A speaker's `puheääni` is `korkea` or `matala`; without it the first speaker has the higher voice and the
/// second the lower.
bool speakerVoiceIsHigher(const Source& speaker, size_t place)
{
    if (!speaker.has("puheääni"))
        return place == 0;
    const QString voice = speaker.text("puheääni");
    if (voice != "korkea" && voice != "matala")
        speaker["puheääni"].fail("a voice is \"korkea\" or \"matala\"");
    return voice == "korkea";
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
    std::map<QString, bool> higher;
    for (size_t i = 0; i < 2; ++i) {
        record.Vapaa_teksti += speakers[i].text("nimi") + u':' + QString::number(i + 1);
        higher[speakers[i].text("nimi")] = speakerVoiceIsHigher(speakers[i], i);
    }
    if (higher.size() == 2 && higher.begin()->second == std::next(higher.begin())->second)
        exercise.source["puhujat"].fail("the two speakers need two voices");
    for (const Source& turn : exercise.source.list("vuorot")) {
        const bool narration = turn.has("kertoja");
        const QString line = narration ? turn.text("kertoja") : turn.text("sanoo");
        const QString speaker = turn.text("puhuja");
        // The narrator speaks in the lower voice; a speaker's wrong options in the speaker's own.
        const bool voice = !narration && higher[speaker];
        const auto spoken = [&](const QString& text) {
            return course.speech.number({.text = text, .secondVoice = voice});
        };
        Harjoituskohde row{.Kuvanumero = 1};
        row.Osat.push_back({.Sana = narration ? line : speaker + ": " + line,
                            .Selite = turn.text("ohje"),
                            .Ääninumero = spoken(line)});
        for (const QString& accepted : turn.texts("myös"))
            row.Vaihtoehdot.push_back({accepted, spoken(accepted)});
        record.Harjoituskohteet.push_back(std::move(row));
        for (const QString& option : turn.texts("väärät"))
            record.Harjoituskohteet.push_back(
                {.Osat = {{.Sana = option, .Ääninumero = spoken(option)}}, .Kuvanumero = 0});
    }
    return record;
}

/// The speakers' pictures, which the conversation finds by their names.
void packSpeakers(Course& course, const ExerciseSource& exercise)
{
    // Faded, they become a soft peach and a soft blue.
    static const QColor colours[] = {QColor(0x9A, 0x4A, 0x1E), QColor(0x1E, 0x4A, 0x8A)};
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

// The hidden-word puzzles, the which-one exercises and the conversations with their speakers.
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
