#include "framework/content/gap_record.h"
#include "framework/content/program_file.h"
#include "pack/drawing.h"
#include "pack/exercise_file.h"
#include "pack/gap_markup.h"
#include "pack/mettiset_drawing.h"
#include "pack/mettiset_steps.h"
#include "pack/steps.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/richtext/markup.h"
#include "platform/ui/pictures.h"
#include "programs/mettiset/menu/catalogue.h"
#include "programs/mettiset/menu/layout_file.h"
#include "programs/mettiset/menu/section_list.h"
#include "programs/mettiset/menu/vocabulary.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace orvi {

QByteArray rtf(const QString& markdown)
{
    return markupToRtf(markdown, Markup::Markdown, {.pointSize = 10});
}

namespace {

constexpr int wordTestGrade = 2;
constexpr int wordTestSection = 8;

constexpr QSize GradePictureSize(1600, 900);
constexpr QSize GradeButtonSize(690, 120); // about the shape of a grade button on wide and square screens

/// The path of a grade's sections across its landscape: section k's button stands on point k.
Asettelupisteet gradeLayout(int sections)
{
    Asettelupisteet points{};
    for (int k = 0; k < int(points.size()); ++k) {
        const double t = sections <= 1 ? 0.5 : double(std::min(k, sections - 1)) / (sections - 1);
        points[k] = {0.32 + 0.58 * t, 0.3 + 0.42 * (k % 2 == 0 ? t : 1 - t) * 0.8 + 0.08 * (k % 3), 100};
    }
    return points;
}

QImage gradePicture(int grade, const Asettelupisteet& points, int sections)
{
    static const QColor skies[] = {0x9FD3F0, 0xB7E0C8, 0xF6D9A8, 0xC9C2F0, 0xF3C1C1, 0xA9DCDA};
    const QSize size = GradePictureSize;
    QImage picture = canvas(size, skies[grade - 1]);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(skies[grade - 1]).lighter(115));
    sky.setColorAt(1, QColor(skies[grade - 1]).darker(105));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x6F, 0xB5, 0x4E));
    painter.drawEllipse(QRectF(-0.2 * size.width(), 0.45 * size.height(), 0.9 * size.width(), 0.9 * size.height()));
    painter.setBrush(QColor(0x58, 0x9E, 0x3E));
    painter.drawEllipse(QRectF(0.35 * size.width(), 0.5 * size.height(), 0.9 * size.width(), 0.8 * size.height()));
    painter.setBrush(QColor(0xFF, 0xE0, 0x66));
    painter.drawEllipse(QPointF(0.88 * size.width(), 0.14 * size.height()), 0.05 * size.height(), 0.05 * size.height());
    // The path that joins the sections, in the order of their numbers.
    QPainterPath path;
    for (int k = 0; k < sections; ++k) {
        const QPointF point(points[k].x * size.width(), points[k].y * size.height());
        k == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xD9, 0xB8, 0x7A), size.height() * 0.025, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    return picture;
}

/// The open book of a section board; its spine runs down the middle.
QImage bookPicture(const QColor& cover)
{
    const QSize size(1600, 1000);
    QImage picture = canvas(size, cover);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pages(size.width() * 0.03, size.height() * 0.04, size.width() * 0.94, size.height() * 0.92);
    painter.setPen(QPen(cover.darker(140), 6));
    painter.setBrush(QColor(0xFB, 0xF6, 0xE9));
    painter.drawRoundedRect(pages, 24, 24);
    QLinearGradient spine(size.width() * 0.46, 0, size.width() * 0.54, 0);
    spine.setColorAt(0, QColor(0xFB, 0xF6, 0xE9));
    spine.setColorAt(0.5, QColor(0xD8, 0xCF, 0xB8));
    spine.setColorAt(1, QColor(0xFB, 0xF6, 0xE9));
    painter.fillRect(QRectF(size.width() * 0.46, pages.top() + 3, size.width() * 0.08, pages.height() - 6), spine);
    return picture;
}

/// The wooden base of a board's figure: the path of points 1 to 4, the objects at 5 to 7 and the goal at 8.
/// The wooden base of every section: a path zigzags up from the bottom left (points 1 to 4, the figure smaller as it
/// goes further), the three wooden objects stand along the top (5 to 7), the figure waits beside the path's start (8)
/// and cheers in the trophy's place at the goal (9). A size z is a fraction of the base's height.
Asettelupisteet baseLayout()
{
    return {{{0.22, 0.86, 0.24},
             {0.78, 0.72, 0.22},
             {0.24, 0.55, 0.2},
             {0.76, 0.38, 0.18},
             {0.2, 0.1, 0},
             {0.5, 0.1, 0},
             {0.8, 0.1, 0},
             {0.1, 0.93, 0},
             {0.8, 0.11, 0.2}}};
}

/// A section's own picture, our drawing or an emoji, on a transparent square; a tree when it names none.
QImage sectionPicture(const Course& course, const Source& section, int side)
{
    const QString drawing = section.has("kuva") ? course.drawingPath(section["kuva"]) : QString();
    return drawing.isEmpty() ? drawEmoji(section.text("kuva", "🌳"), side)
                             : decodePicture(readFile(drawing), drawing, {side, side});
}

/// The section's picture on planks of wood, with the figure's sandy path drawn through points 1 to 4.
QImage basePicture(const QImage& subject)
{
    QImage picture = canvas({540, 780}, QColor(0xB0, 0x7A, 0x46));
    const Asettelupisteet points = baseLayout();
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int y = 0; y < picture.height(); y += 26)
            painter.fillRect(0, y, picture.width(), 3, QColor(0x9A, 0x66, 0x38));
        QPainterPath path;
        const auto at = [&](int k) { return QPointF(points[k].x * picture.width(), points[k].y * picture.height()); };
        path.moveTo(at(0));
        for (int k = 1; k < 4; ++k)
            path.lineTo(at(k));
        painter.setPen(QPen(QColor(0xE8, 0xCF, 0x9A), 34, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
        painter.setPen(QPen(QColor(0xC9, 0xA8, 0x6A), 4, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xF4, 0xC4, 0x30));
        painter.drawEllipse(at(3), 20, 20);
    }
    // The section's own picture between the objects and the path.
    QPainter painter(&picture);
    painter.drawImage(QPoint(picture.width() / 2 - subject.width() / 2 - 20, int(0.2 * picture.height())), subject);
    return picture;
}

/// The figure that walks across every wooden base, its goal pose and the three wooden objects: our drawings, which
/// the menu reads by content. The drawings face right; the left poses are their mirror images.
void packWoodenBase(Course& course)
{
    const auto drawing = [&](const QString& name) { return readFile(course.sourcePath("pictures/" + name + ".svg")); };
    for (int pose = 1; pose <= 3; ++pose) {
        const QByteArray right = drawing(QString("kulkija%1").arg(pose));
        course.write(Folder::Pictures, QString("t1o%1.emf").arg(pose), right);
        QByteArray left = right;
        const qsizetype open = left.indexOf('>', left.indexOf("<svg")) + 1;
        left.insert(left.lastIndexOf("</svg>"), "</g>\n");
        left.insert(open, "\n<g transform=\"translate(60 0) scale(-1 1)\">");
        course.write(Folder::Pictures, QString("t1v%1.emf").arg(pose), left);
    }
    course.write(Folder::Pictures, "t1p.emf", drawing("maalissa"));
    const QString objects[] = {"tietoisku", "peli", "pokaali"};
    for (int i = 1; i <= 3; ++i)
        course.write(Folder::Pictures, QString("Puuesine%1.emf").arg(i), drawing("puuesine_" + objects[i - 1]));
}

QImage diplomaPicture()
{
    // Portrait, with the middle free for the name, the count and the grade.
    QImage picture = canvas({1240, 1754}, QColor(0xFF, 0xFC, 0xF0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x3E, 0x8E, 0x4F), 28));
    painter.drawRect(picture.rect().adjusted(40, 40, -40, -40));
    QFont font("DejaVu Serif");
    font.setBold(true);
    font.setPixelSize(150);
    painter.setFont(font);
    painter.setPen(QColor(0x3E, 0x8E, 0x4F));
    painter.drawText(QRect(0, 220, picture.width(), 260), Qt::AlignCenter, "Kunniakirja");
    painter.end();
    for (const auto& [emoji, x] : {std::pair{QString("⭐"), 0.15}, {QString("🏆"), 0.42}, {QString("⭐"), 0.69}}) {
        QPainter stars(&picture);
        stars.drawImage(QPoint(int(x * picture.width()), int(0.76 * picture.height())), drawEmoji(emoji, 200));
    }
    return picture;
}

/// The template of a board's frame, with the placeholders that the menu fills.
QStringList frameTemplate()
{
    // The menu turns the template's commas into dashes.
    QString text = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\f0\fs20\b <luokka>: <jakso>\b0\par )"
                   R"(Arvosana: \b <arvosana>\b0\par\par\b <jaksoinfo>\par\par )";
    for (int k = 1; k <= Kohtia_jaksossa; ++k)
        text += QString(R"(<harjoitusarvosana%1>\tab <numero%1>\tab <harjoitusnimi%1>\par )").arg(k);
    return {text + u'}'};
}

/// The contents template of a grade: each section with its introduction and the exercises on its board.
QStringList contentsTemplate(int grade, const Luokkataulu& grades, const Luokkaharjoitukset& table)
{
    QString text = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\f0\fs20\b Ohjelman sis\'e4lt\'f6\b0\par\par )";
    for (int n = 1; n <= grades[grade - 1].Jaksoja; ++n) {
        text += QString(R"(\b <luokka%1>#, <jakso%1>\b0\par <jaksoinfo%1>\par )").arg(n);
        for (int i = 1; i <= Kohtia_jaksossa; ++i)
            if (table(grade, n, i).Numero != 0 && !table(grade, n, i).Tyyppinimi.isEmpty())
                text += QString(R"(<numero%1_%2>. (<juoksevanumero%1_%2>) <harjoitusnimi%1_%2>\par )").arg(n).arg(i);
        text += R"(\par )";
    }
    return {text + u'}'};
}

/// A text read aloud sentence by sentence: a task file under `number`, whose segments lie in the text as shown, with
/// an empty line above it, and the clips of its sentences under the same number. Grouped as one exercise's text, a
/// playing from any sentence runs to its end.
void packReadAloud(Course& course, int number, const QByteArray& document, const QString& text, Leikelaji kind)
{
    const QString shown = u'\n' + text;
    Aukkotehtävätietue task{.Asiakirja = document, .Leikenumero = number};
    task.Tekstin_äänisegmentit.Lauseet = task.Tekstin_äänisegmentit.Kappaleet = findSentences(shown);
    int sentence = 0;
    for (const Tekstisegmentti& segment : task.Tekstin_äänisegmentit.Kappaleet)
        course.speech.add(kind, number * 10000 + ++sentence,
                          {shown.mid(segment.Alku, segment.Loppu - segment.Alku + 1)}, number);
    course.write(Folder::Exercises, Aukkotehtävän_nimi(course.product.Tuotekoodi, number), Kirjoita_aukkotehtävä(task));
}

/// A section's info flash: its text, and the same text as the sentences of the task that reads it aloud.
void packInfoFlash(Course& course, int grade, int section, const QString& text)
{
    const QString& code = course.product.Tuotekoodi;
    const QByteArray document = rtf(text);
    course.write(Folder::Exercises, QString("%1%2J%3F.sal").arg(code).arg(grade).arg(section), SalaaTeksti(document));
    const int number = Hae_jakson_tietonumero(grade, section);
    if (number != 0)
        packReadAloud(course, number, document, text, Leikelaji::Konteksti);
}

/// A comprehension's story with its question markers, the task that reads it aloud under the exercise number + 80,
/// and its illustration. Returns the illustration's line of the picture list.
QString packComprehension(Course& course, const ExerciseSource& exercise)
{
    const QString& code = course.product.Tuotekoodi;
    Harjoitustietue record = readExerciseHead(course, exercise, "ymmärtäminen");
    const std::vector<Source> questions = exercise.source["kysymykset"].list();
    if (questions.empty())
        exercise.source["kysymykset"].fail("a comprehension needs its questions");
    for (const Source& question : questions) {
        const std::vector<Source> options = question["vaihtoehdot"].list();
        if (options.empty() || options.size() > 4)
            question["vaihtoehdot"].fail("a question has 1 to 4 options, the right one first");
        // The question stands on its first row, which holds the right option; the hint on its last row.
        for (std::size_t i = 0; i < options.size(); ++i) {
            const QString option = options[i].text();
            record.Harjoituskohteet.push_back({.Osat = {{.Sana = option,
                                                         .Vihje = i + 1 == options.size() ? question.text("vihje") : "",
                                                         .Selite = i == 0 ? question.text("kysymys") : "",
                                                         .Ääninumero = course.speech.number({option})}}});
        }
    }
    writeExerciseFile(course, record);

    const QString story = exercise.source.text("tarina").trimmed();
    const QByteArray document = rtf(story);
    course.write(Folder::Exercises, code + zeroPadded(record.Numero, 3) + ".sal", SalaaTeksti(document));
    // The window shows the story without its markers, and that is what is read aloud.
    packReadAloud(course, record.Numero + 80, document, QString(story).remove(QRegularExpression("\\(\\d+\\)")),
                  Leikelaji::Aukko);

    const QString name = "tarina" + zeroPadded(record.Numero, 3);
    course.addToPackage("ymm" + code + ".KIZ", name + ".jpg",
                        jpeg(subjectFace(course, exercise.source["kuva"], QColor(0xFF, 0xF4, 0xD6), {800, 600})));
    return zeroPadded(record.Numero, 3) + u';' + name;
}

/// The word tests of grade 2's last section, named by the numbers that they run as.
void addWordTests(Luokkaharjoitukset& table)
{
    static const QString names[] = {"Sanakoe 1", "Sanakoe 3", "Sanakoe 6", "Sanakoe 7", "Sanakoe 4",
                                    "Sanakoe 8", "",          "Sanakoe 5", "Sanakoe 2"};
    static const QString types[] = {"Kuvasana",  "Kuvasana", "Sanelu", "Sanelu",  "Kuvasana",
                                    "Piilosana", "",         "Sanelu", "Kuvasana"};
    for (int k = 1; k <= 9; ++k) {
        auto& item = table(wordTestGrade, wordTestSection, k);
        item.Numero = 200 + k;
        item.Nimi = names[k - 1];
        item.Tyyppinimi = types[k - 1];
        item.Tasokirjaimet = "A";
    }
}

void packPictures(Course& course)
{
    QImage splash = face(QColor(0x3E, 0x8E, 0x4F), {960, 340});
    drawCentred(splash, "Mettiset", 0.4, Qt::white);
    course.addToPackage("Szad.KIZ", "StartTausta.jpg", jpeg(splash));

    course.addToPackage("paitau.kiz", {}, jpeg(face(QColor(0xF4, 0xB8, 0x41))));
    // Pictures that reward a done exercise, one for every exercise number, the twenty in turn.
    static const QString rewards[] = {"⭐", "🌈", "🎈", "🍓", "🌻", "🐞",    "🦋", "🍦", "🎵", "🐢",
                                      "🍀", "🚀", "🐠", "🌟", "🍎", "🦊", "🎨",    "🐝", "🌙", "🏅"};
    std::vector<QByteArray> rewardPictures;
    for (const QString& reward : rewards)
        rewardPictures.push_back(jpeg(emojiFace(reward, QColor(0x9C, 0xD8, 0x8E), {360, 150})));
    int lastNumber = 0;
    for (const ExerciseSource& exercise : course.exercises())
        lastNumber = std::max(lastNumber, exercise.row.Numero);
    for (int number = 1; number <= lastNumber; ++number)
        course.addToPackage("jvpkuvat.zad", {},
                            rewardPictures[static_cast<size_t>(number - 1) % rewardPictures.size()]);
    // The grade buttons: members 2 to 7 at rest, 8 to 13 lit.
    course.addToPackage("Lbtns.ozz", {}, jpeg(canvas(GradeButtonSize, Qt::white)));
    for (const bool lit : {false, true})
        for (int grade = 1; grade <= Luokkia; ++grade) {
            QImage button = face(lit ? QColor(0xFF, 0xC8, 0x3C) : QColor(0x7F, 0xB8, 0xE6), GradeButtonSize);
            drawCentred(button, QString("%1. luokka").arg(grade), 0.42);
            course.addToPackage("Lbtns.ozz", {}, jpeg(button));
        }
    static const QColor trophies[] = {0xF2C94C, 0xC0C6CC, 0xD08B4B};
    for (int place = 1; place <= 3; ++place)
        course.addToPackage("pokaali.kiz", QString("Pokaali%1.jpg").arg(place),
                            jpeg(emojiFace("🏆", trophies[place - 1])));

    QImage ball = face(QColor(0xFF, 0xFF, 0xFF), {120, 120});
    course.addToPackage("muu.kiz", "nt02.jpg", jpeg(ball));
    course.addToPackage("muu.kiz", "play.jpg", jpeg(emojiFace("▶️", QColor(0x9C, 0xD8, 0x8E))));
    course.addToPackage("muu.kiz", "stop.jpg", jpeg(emojiFace("⏹️", QColor(0xF3, 0xA6, 0xA6))));
    course.addToPackage("muu.kiz", "Diplomi1.jpg", jpeg(diplomaPicture()));
    // The hidden-word puzzle stretches it over its play area, beside its sign and its words.
    course.addToPackage("muu.kiz", "Piilojpg.jpg", jpeg(face(QColor(0x7F, 0xB8, 0xE6), {1280, 720})));

    course.addToPackage("Suomi.kiz", "kirja1.jpg", jpeg(bookPicture(QColor(0x3E, 0x8E, 0x4F))));
    course.addToPackage("Suomi.kiz", "kirja2.jpg", jpeg(bookPicture(QColor(0x2F, 0x6D, 0xB5))));

    // Surfaces that the menu and the exercise windows tile, and the menu's own buttons: 2 the frame's buttons,
    // 17 the topic button, which carries its text. 22 lies under the topic page, 10 under its open topic, and 67
    // under the comprehension.
    for (int member = 1; member <= 67; ++member) {
        const bool button = member == 2 || member == 17;
        QImage picture = button ? face(QColor(0xF4, 0xB8, 0x41)) : tile(member);
        course.addToPackage("pin.kiz", {}, jpeg(picture));
    }
    // The word tests' start boxes: 1 to 4 and 6 to 9, each showing its kind of test.
    static const QString tests[] = {"🖼️", "🔤", "🧩", "🔡", "", "👂", "✍️", "🎧", "🔍"};
    for (const QString& test : tests)
        course.addToPackage("Genpics.ozz", {}, jpeg(test.isEmpty() ? face(Qt::white) : emojiFace(test, 0xFFF1C1)));
}

} // namespace

void packMettiset(Course& course)
{
    const Source source = Source::load(course.sourcePath("course.yaml"));
    Luokkataulu grades{};
    Luokkaharjoitukset table;
    std::map<int, const ExerciseSource*> exercises;
    for (const ExerciseSource& exercise : course.exercises())
        exercises[exercise.row.Numero] = &exercise;

    const std::vector<Source> gradeSources = source.list("luokat");
    if (gradeSources.size() != Luokkia)
        source["luokat"].fail("there must be six grades");
    for (int g = 1; g <= Luokkia; ++g) {
        const std::vector<Source> sections = gradeSources[g - 1].list("jaksot");
        if (sizeOf(sections) > Jaksoja_enintään)
            gradeSources[g - 1]["jaksot"].fail(QString("a grade has at most %1 sections").arg(Jaksoja_enintään));
        grades[g - 1] = {.Otsikko = gradeSources[g - 1]["otsikko"].text(), .Jaksoja = sizeOf(sections)};
        for (int s = 1; s <= sizeOf(sections); ++s)
            grades[g - 1].Jaksot[s - 1] = sections[s - 1]["otsikko"].text();
    }
    for (int g = 1; g <= Luokkia; ++g) {
        const std::vector<Source> sections = gradeSources[g - 1].list("jaksot");
        const Asettelupisteet points = gradeLayout(sizeOf(sections));
        course.write(Folder::Data, QString("L%1.ppd").arg(g), Kirjoita_asettelutiedosto(points));
        course.addToPackage("lkuv.kiz", QString("L%1.jpg").arg(g), jpeg(gradePicture(g, points, sizeOf(sections))));
        for (int s = 1; s <= sizeOf(sections); ++s) {
            const Source& section = sections[s - 1];
            course.writeLines(Folder::Data, QString("%1%2.jku").arg(g).arg(s),
                              decode(rtf(section["esittely"].text())).split(u'\n'));
            // The board finds a section's picture by its place in the six grades' usual sections.
            const QString picture = Jaksokuva(g, s).isEmpty()
                                        ? QString("Suomi%1.jpg").arg(zeroPadded(Laske_osion_indeksi(grades, g, s), 2))
                                        : Jaksokuva(g, s);
            course.addToPackage("Suomi.kiz", picture, jpeg(basePicture(sectionPicture(course, section, 190))));
            course.write(Folder::Pictures, picture + ".ppd", Kirjoita_asettelutiedosto(baseLayout()));
            course.addToPackage(
                "tisku.kiz", {},
                jpeg(section.has("kuva") ? subjectFace(course, section["kuva"], 0xFFF1C1) : emojiFace("🌳", 0xFFF1C1)));
            packInfoFlash(course, g, s, section.text("tietoisku", section["esittely"].text()));
            if (g == wordTestGrade && s == wordTestSection)
                continue;
            const std::vector<Source> numbers = section.list("harjoitukset");
            if (sizeOf(numbers) > Kohtia_jaksossa)
                section["harjoitukset"].fail(
                    QString("a section's board has %1 places; start a new section for more").arg(Kohtia_jaksossa));
            for (int k = 1; k <= sizeOf(numbers); ++k) {
                const int number = numbers[k - 1].number();
                if (number != Laske_harjoitusnumero(grades, g, s, k))
                    numbers[k - 1].fail(QString("item %1 of this section must be exercise %2")
                                            .arg(k)
                                            .arg(Laske_harjoitusnumero(grades, g, s, k)));
                if (!exercises.contains(number))
                    numbers[k - 1].fail("there is no exercise of this number");
                const Tietokantarivi& row = exercises.at(number)->row;
                table(g, s, k) = {.Nimi = row.Otsikko,
                                  .Numero = number,
                                  .Tasokirjaimet = row.Tasokoodi,
                                  .Tyyppinimi = row.Tyyppinimi,
                                  .Alatyyppi = row.Alatyyppi};
            }
        }
    }
    if (grades[wordTestGrade - 1].Jaksoja < wordTestSection)
        source["luokat"].fail("grade 2 needs its eight sections, the last of them the word tests");
    addWordTests(table);

    const QString& code = course.product.Tuotekoodi;
    course.writeLines(Folder::Data, "LX.ppd", Luokkataulukon_rivit(grades));
    course.write(Folder::Data, code + ".KT", Kirjoita_tehtävätaulukko(table));
    course.writeLines(Folder::Data, "jksoinfo.poh", frameTemplate());
    for (int g = 1; g <= Luokkia; ++g)
        course.writeLines(Folder::Data, QString("rapinfo%1.poh").arg(g), contentsTemplate(g, grades, table));
    std::map<QString, Source> boards;
    for (int g = 1; g <= Luokkia; ++g)
        for (int s = 1; s <= grades[g - 1].Jaksoja; ++s)
            if (g != wordTestGrade || s != wordTestSection)
                boards.emplace(QString("%1:%2").arg(g).arg(s), gradeSources[g - 1].list("jaksot")[s - 1]);
    course.writeLines(Folder::Data, "Pelit.sis", memoryGameLines(course, source["muistipeli"], boards));
    // The picture list: the start page's background, then each comprehension's illustration.
    QStringList pictures{"StartTausta.jpg"};
    for (const ExerciseSource& exercise : course.exercises())
        if (exercise.row.Tyyppinimi == "L/K ymmärtäminen")
            pictures << packComprehension(course, exercise);
    course.writeLines(Folder::Data, "kuv" + code + ".khk", pictures);
    packVocabulary(course, source["sanasto"]);
    packSpokenHelp(course);
    packPictures(course);
    packWoodenBase(course);
}

} // namespace orvi
