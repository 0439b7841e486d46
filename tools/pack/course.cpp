#include "pack/course.h"

#include "framework/content/program_file.h"
#include "pack/drawing.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/ui/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace orvi {
namespace {

constexpr int wordPictureSide = 256;

/// Whether the program has a window for exercises of this type: a type of its own, or a menu name that runs as one.
bool runsType(const Course& course, const QString& name)
{
    const auto ownType = [&course](const QString& type) { return course.product.Hae_harjoitustyypin_numero(type) > 0; };
    if (ownType(name))
        return true;
    const QString menu = course.sourcePath("menu/menu.yaml");
    if (!QFileInfo::exists(menu))
        return false;
    const std::vector<Source> types = Source::load(menu)["tyypit"].list();
    return std::ranges::any_of(
        types, [&](const Source& type) { return type["nimi"].text() == name && ownType(type.text("tyyppi", name)); });
}

/// The easiest level that a level code names.
QString levelLetter(const QString& code)
{
    for (const QChar letter : {u'A', u'K', u'E'})
        if (code.contains(letter))
            return letter;
    return "A";
}

/// A drawing in the middle of the word picture's square, with a margin as wide as an emoji's: windows that show the
/// pictures large cut off their edges.
QImage framedDrawing(const QString& path)
{
    const int side = wordPictureSide * 17 / 25;
    QImage picture(wordPictureSide, wordPictureSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter(&picture).drawImage(QPoint((wordPictureSide - side) / 2, (wordPictureSide - side) / 2),
                                 decodePicture(readFile(path), path, {side, side}));
    return picture;
}

} // namespace

PackRules packRulesOf(Ohjelma program)
{
    switch (program) {
    case Ohjelma::Kielivo:
        return {.wordBook = true};
    case Ohjelma::Tarinvo:
        return {.notebookAndTerms = true, .itemsSpoken = false, .literatureLook = true};
    case Ohjelma::Mettiset:
        return {.boards = true, .everyGapTextSpoken = true, .textLinesKept = true};
    }
    Q_UNREACHABLE();
}

Course::Course(Tuote product, QString sourceRoot, QString programFolder, const QString& cacheFolder)
    : product(std::move(product)), cache(cacheFolder), m_sourceRoot(std::move(sourceRoot)),
      m_programFolder(std::move(programFolder)), m_name(this->product.Ohjelman_otsikko.toLower()),
      m_topics(readSourceText(sourcePath("topics.txt")))
{
    readExercises();
}

QString Course::sourcePath(const QString& name) const
{
    const QString own = m_sourceRoot + u'/' + m_name + u'/' + name;
    return QFileInfo::exists(own) ? own : m_sourceRoot + "/common/" + name;
}

QStringList Course::sourcePaths(const QString& folder, const QString& pattern) const
{
    return listFiles(m_sourceRoot + "/common/" + folder, pattern) +
           listFiles(m_sourceRoot + u'/' + m_name + u'/' + folder, pattern);
}

std::vector<Kielioppiaihe> Course::references(const Source& source, const QString& key) const
{
    std::vector<Kielioppiaihe> found;
    for (const Source& reference : source.list(key)) {
        if (m_topics.Jäsennä_vihjeavain(reference.text()) == 0)
            reference.fail("topics.txt has no topic " + reference.text());
        found.push_back(Erota_risuaidalla(reference.text()));
    }
    return found;
}

Harjoitustietokanta Course::database() const
{
    std::vector<Tietokantarivi> rows;
    std::ranges::transform(m_exercises, std::back_inserter(rows), &ExerciseSource::row);
    return Harjoitustietokanta(std::move(rows));
}

void Course::readExercises()
{
    for (const QString& path : sourcePaths("exercises", "*.yaml")) {
        const Source source = Source::load(path);
        Tietokantarivi row = readRow(source);
        if (std::ranges::any_of(m_exercises, [&](const auto& other) { return other.row.Numero == row.Numero; }))
            source["numero"].fail("another exercise has this number");
        m_exercises.push_back({source, std::move(row), readSeries(source)});
    }
    // Within a main topic the submenus come first, and exercises go from easy to hard.
    std::ranges::sort(m_exercises, {}, [](const ExerciseSource& exercise) {
        const Tietokantarivi& row = exercise.row;
        return std::tuple(leadingInt(row.Pääaihe.section(u'.', 0, 0)), row.Alavalikot.isEmpty(), row.Alavalikot,
                          QString("AKE").indexOf(row.Taso), row.Numero);
    });
}

std::vector<std::pair<int, Source>> Course::readSeries(const Source& source)
{
    std::vector<std::pair<int, Source>> series;
    for (const auto& [digit, content] :
         source.has("kirjasarjat") ? source["kirjasarjat"].entries() : std::vector<std::pair<Source, Source>>{}) {
        // The program looks for the files of series 0 to 5; a higher setting reads those of 5.
        if (digit.number() < 0 || digit.number() > 5)
            digit.fail("a book series is numbered 0 to 5");
        const int number = digit.number();
        if (std::ranges::any_of(series, [number](const auto& other) { return other.first == number; }))
            digit.fail("this book series has a version already");
        // The screen help is read by the exercise's number alone, so every series shares the instruction.
        if (content.has("ohje"))
            content["ohje"].fail("a book series' version keeps the exercise's instruction");
        series.emplace_back(digit.number(), source.overlaidBy(content));
    }
    return series;
}

Tietokantarivi Course::readRow(const Source& source) const
{
    const QStringList menu = source.texts("valikko");
    Tietokantarivi row{.Numero = source["numero"].number(),
                       .Otsikko = source["otsikko"].text(),
                       .Alavalikot = menu.mid(1),
                       .Ryhmä = menu.value(0),
                       .Tasokoodi = source["taso"].text(),
                       .Taso = levelLetter(source["taso"].text()),
                       .Tyyppinimi = source["tyyppi"].text(),
                       .Alatyyppi = source.number("alatyyppi", 1),
                       .Alatyyppi_aukko = source.number("alatyyppi_aukko", 1),
                       .Alatyyppi_cloze = source.number("alatyyppi_cloze", 1),
                       .Alatyyppi_valinta = source.number("alatyyppi_valinta", 1),
                       .Tekstilainaukset = source.text("tekstilainaukset")};
    for (int topic = 1; topic <= m_topics.Määrä(); ++topic)
        if (m_topics[topic].Pääaihe() && m_topics[topic].Otsikko == row.Ryhmä)
            row.Pääaihe = m_topics[topic].Avain + ". " + row.Ryhmä;
    if (row.Pääaihe.isEmpty())
        source["valikko"].fail("the menu path must begin with a main topic of topics.txt");
    // Results are kept under the number, and the menu counts its rows from 1.
    if (row.Numero < 1)
        source["numero"].fail("an exercise's number is 1 or more");
    if (!runsType(*this, row.Tyyppinimi))
        source["tyyppi"].fail(QString("%1 has no exercise type \"%2\"").arg(product.Ohjelman_otsikko, row.Tyyppinimi));
    return row;
}

QString Course::folderPath(Folder folder) const
{
    static const std::map<Folder, QString> names{{Folder::Data, "Data"},
                                                 {Folder::Exercises, "Tehtavat"},
                                                 {Folder::Pictures, "Kuvat"},
                                                 {Folder::Sounds, "Aanet"}};
    static const std::map<Folder, QString> book{
        {Folder::BookTexts, "tekstit"}, {Folder::BookPictures, "kuvat"}, {Folder::BookSounds, "aanet"}};
    if (folder == Folder::Program)
        return m_programFolder;
    if (folder == Folder::BookSkins) // one skin folder serves every edition
        return m_programFolder + "/kirja/olemukset";
    if (book.contains(folder))
        return m_programFolder + "/kirja/" + product.Oppiaineen_tunnus + u'/' + book.at(folder);
    return m_programFolder + "/sisalto/" + m_name + u'/' + names.at(folder);
}

void Course::write(Folder folder, const QString& name, const QByteArray& bytes)
{
    Luo_kansiopolku(folderPath(folder));
    const QString path = pathIn(folderPath(folder), name);
    // Two steps that write one file would leave only the last one's: a comprehension's spoken story, under its number
    // + 80, would cover that exercise's own text.
    if (m_written.contains(path) && readFile(path) != bytes)
        throw SourceError(path, 0, "two sources write this file: give one of them another number");
    if (!fileExists(path) || readFile(path) != bytes)
        saveFile(path, bytes);
    m_written << path;
}

void Course::writeLines(Folder folder, const QString& name, const QStringList& lines)
{
    write(folder, name, Kirjoita_ohjelmatiedosto(lines));
}

int Course::addToPackage(const QString& package, const QString& name, const QByteArray& bytes)
{
    m_packages[package].push_back({name, bytes});
    return sizeOf(m_packages[package]);
}

QString Course::wordDrawing(const QString& text) const
{
    if (text.isEmpty() || !std::ranges::all_of(text, [](QChar c) { return c.isLetter(); }))
        return {};
    // Our drawings are named by their words, in ASCII: "pöllö" is pollo.svg.
    QString name;
    for (const QChar c : text.toLower().normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            name += c;
    return sourcePath("pictures/sanat/" + name + ".svg");
}

QString Course::drawingPath(const Source& value) const
{
    const QString text = value.text();
    if (text.contains(u'.'))
        return value.pathBeside(text);
    const QString path = wordDrawing(text);
    if (!path.isEmpty() && !QFileInfo::exists(path))
        value.fail("there is no drawing " + QFileInfo(path).fileName() + " among the pictures of words");
    return path;
}

int Course::wordPicture(const Source& value)
{
    const QString drawing = drawingPath(value);
    const QString name = drawing.isEmpty() ? value.text() : drawing;
    if (!m_wordPictures.contains(name)) {
        const QImage picture = drawing.isEmpty() ? drawEmoji(name, wordPictureSide) : framedDrawing(name);
        m_wordPictures[name] = addToPackage("PW.KIZ", {}, encodePicture(picture, "JPG"));
    }
    return m_wordPictures[name];
}

void Course::finish()
{
    // Every exercise's row is read from these; a type whose step is never called leaves all its other keys unread.
    static const QStringList rowKeys{"numero",
                                     "otsikko",
                                     "valikko",
                                     "taso",
                                     "tyyppi",
                                     "alatyyppi",
                                     "alatyyppi_aukko",
                                     "alatyyppi_cloze",
                                     "alatyyppi_valinta",
                                     "tekstilainaukset",
                                     "kirjasarjat"};
    for (const ExerciseSource& exercise : m_exercises) {
        QStringList own = exercise.source.keys();
        own.removeIf([](const QString& key) { return rowKeys.contains(key); });
        const bool unread = std::ranges::none_of(own, [&](const QString& key) { return exercise.source.used(key); });
        // The program reads a series' version of an exercise file only; a gap exercise or a picture that it finds by
        // the exercise's number has none.
        if (!exercise.series.empty() && !m_seriesWritten.contains(exercise.row.Numero))
            exercise.source["kirjasarjat"].fail("this kind of exercise has no versions for book series");
        exercise.source.rejectUnknownKeys(unread ? "no step read this exercise: is its type's step called from "
                                                   "compileCourse (tools/pack/steps.cpp)?"
                                                 : QString());
    }
    speech.write(*this);
    for (const auto& [name, members] : m_packages)
        write(Folder::Pictures, name, Ohjelmapaketti::write(members));
    std::vector<Folder> own{Folder::Data, Folder::Exercises, Folder::Pictures, Folder::Sounds};
    // A program without a textbook shares an edition's book folders with one that has it, and must leave them alone.
    if (product.Oppikirja)
        own.insert(own.end(), {Folder::BookTexts, Folder::BookPictures, Folder::BookSounds});
    for (const Folder folder : own) {
        Luo_kansiopolku(folderPath(folder));
        for (const QString& path : listFiles(folderPath(folder), "*"))
            if (!m_written.contains(path))
                QFile::remove(path);
    }
}

} // namespace orvi
