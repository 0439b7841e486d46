#pragma once

#include "framework/content/database.h"
#include "framework/content/product.h"
#include "framework/content/topic_index.h"
#include "pack/cache.h"
#include "pack/source.h"
#include "pack/speech.h"
#include "platform/base/package.h"

#include <map>
#include <set>

namespace orvi {

enum class Folder { Program, Data, Exercises, Pictures, Sounds, BookTexts, BookPictures, BookSounds, BookSkins };

struct ExerciseSource {
    Source source;
    Tietokantarivi row;
    /// A book series' own content for the exercise ("kirjasarjat"), by the series' digit: the exercise's keys with
    /// those that the series changes.
    std::vector<std::pair<int, Source>> series{};
};

/// What the compiler makes differently for each program.
struct PackRules {
    bool wordBook = false;
    /// The literature workbook's notebook and list of terms.
    bool notebookAndTerms = false;
    /// Mettiset's grades and boards with their games, pictures and word tests, and its own form of the database.
    bool boards = false;
    /// Every gap exercise is read aloud sentence by sentence; otherwise those of the immigrant learners' level.
    bool everyGapTextSpoken = false;
    /// A gap text keeps the lines of its source, as the youngest pupils' texts are written line by line.
    bool textLinesKept = false;
    /// The words of a crossword and the sentences of a matching exercise are spoken.
    bool itemsSpoken = true;
    /// A gap text is set in a book face, and its buttons are the literature workbook's own.
    bool literatureLook = false;
};

PackRules packRulesOf(Ohjelma program);

/// One program's content while it is compiled: where its sources are, what every step needs of them, and where the
/// results go.
class Course {
public:
    Course(Tuote product, QString sourceRoot, QString programFolder, const QString& cacheFolder);

    const Tuote product;
    const PackRules rules = packRulesOf(product.ohjelma);
    const Cache cache;
    Speech speech{product};

    /// The program's own source of this name, else the common one.
    QString sourcePath(const QString& name) const;
    /// The matching sources of a folder: the common ones, then the program's own.
    QStringList sourcePaths(const QString& folder, const QString& pattern) const;

    const Aiheindeksi& topics() const { return m_topics; }
    /// The references listed under a key, each checked against the topics: "2.1" or "2.1 #Heading".
    std::vector<Kielioppiaihe> references(const Source& source, const QString& key = "aiheet") const;

    /// In the order of the database.
    const std::vector<ExerciseSource>& exercises() const { return m_exercises; }
    Harjoitustietokanta database() const;

    /// A file that already has these bytes is left alone.
    void write(Folder folder, const QString& name, const QByteArray& bytes);
    /// An enciphered program text file.
    void writeLines(Folder folder, const QString& name, const QStringList& lines);
    /// Adds a member to a package of the picture folder, which finish() writes, and gives its number.
    int addToPackage(const QString& package, const QString& name, const QByteArray& bytes);
    /// The number in PW.KIZ of the picture that the value names: our drawing of a word ("kissa"), a picture file
    /// beside the source, or an emoji.
    int wordPicture(const Source& value);
    /// The file of a drawing or picture that the value names; empty for an emoji.
    QString drawingPath(const Source& value) const;
    /// Where our drawing of a word would be ("kissa": pictures/sanat/kissa.svg); empty when the text is no word.
    QString wordDrawing(const QString& text) const;

    /// Writes the packages and the speech, and removes what an earlier run wrote and this one did not.
    void finish();
    /// The exercise's versions for book series are written; finish() refuses versions that no step wrote.
    void seriesWritten(int number) { m_seriesWritten.insert(number); }

private:
    QString folderPath(Folder folder) const;
    void readExercises();
    Tietokantarivi readRow(const Source& source) const;
    static std::vector<std::pair<int, Source>> readSeries(const Source& source);

    QString m_sourceRoot;
    QString m_programFolder;
    QString m_name;
    Aiheindeksi m_topics;
    std::vector<ExerciseSource> m_exercises;
    std::map<QString, std::vector<Ohjelmapaketti::Member>> m_packages;
    std::map<QString, int> m_wordPictures;
    QStringList m_written;
    std::set<int> m_seriesWritten;
};

} // namespace orvi
