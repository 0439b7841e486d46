/*
 * Reads one exercise source into a GapExercise: the record to be stored, the plain text, and what
 * the speech step needs. GapReader goes through settings, instructions, book text and exercise
 * text in that order, and readMarkedText calls it back for each mark, which adds an item, link,
 * picture or range. Positions are noted while the document is being written; only when it is
 * complete are its sentences found and each gap's surroundings measured. Items are numbered from 1
 * in text order, and the same number leads to the item, its gap positions and its spoken context.
 */
#include "pack/gap_source.h"

#include "pack/drawing.h"
#include "pack/gap_markup.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/richtext/fields.h"
#include "platform/richtext/inline_pictures.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/pictures.h"

namespace orvi {

namespace {

using enum Aukkotyyppi;

/// Above every item's number, which is how the program tells links from gaps.
constexpr int firstLinkNumber = 1001;
// Side in pixels as stored, well above the 40 to 96 at which writePicture shows it.
constexpr int storedPictureSide = 320;
/// The page shows smaller when it shares the window with a book text.
constexpr double besideBookScale = 1.2;

// Unscoped so that it converts to the int in SpokenField, from which the speech step forms the
// clip's id.
enum InstructionPart { taskPart = 0, headingPart = 1, extraPart = 2 };

// Serves one exercise and is then thrown away, since its counters and lists are not reset. It
// refers to the course and the exercise source, so both must outlive it.
class GapReader {
public:
    GapReader(Course& course, const ExerciseSource& exercise)
        : m_course(course), m_source(exercise.source), m_row(exercise.row), m_record(m_result.record)
    {
        const bool literature = course.rules.literatureLook;
        m_style = {literature ? "Times New Roman" : "Arial", literature ? 15.0 : 14.0, course.product.Korostusväri,
                   course.rules.textLinesKept};
        // Beside a book text the sizes become 18 for the literature look and 16.8 otherwise. The
        // title grows too, as it is scaled from this size.
        if (m_source.has("kirja"))
            m_style.pointSize *= besideBookScale;
    }

    GapExercise read()
    {
        m_record.Leikenumero = m_row.Numero;
        m_record.Oppikirjapykälät = m_course.references(m_source);
        readSettings();
        readInstructions();
        // Must come before readText, because closing a source passage looks up its quotations in
        // the book's text.
        readBook();
        readText();
        return m_result;
    }

private:
    struct OpenRange {
        Mark mark;
        int start;
    };

    void readSettings()
    {
        // Without the key the record keeps its own defaults; with it, numbering is set on or off
        // explicitly for all families.
        if (m_source.has("numerointi"))
            for (Osioasetus& family : m_record.Osioasetukset)
                family.Numerointiasetukset.fill(m_source.flag("numerointi") ? Oma_numerointi::Päällä
                                                                            : Oma_numerointi::Pois);
        m_record.Osioasetukset[1].Osioteksti = m_row.Alatyyppi == 21 ? "1 Sovellus B" : "0 Sovellus A";
        for (const QString& word : m_source.texts("harhasanat"))
            m_record.Harhasanat.push_back({word});
        // The boxes never look at the first distractor.
        for (const QString& key : m_source.texts("tyhjät_laatikot")) {
            // With no distractors this puts an empty one first, so that the first box key lands at
            // index 1. If there are some already, the size stays as it is.
            m_record.Harhasanat.resize(std::max<size_t>(m_record.Harhasanat.size(), 1));
            m_record.Harhasanat.push_back({" ", key});
        }
    }

    void readInstructions()
    {
        if (m_source.has("tehtävä"))
            m_record.Tehtävänanto = readInstruction(m_source["tehtävä"], taskPart);
        if (m_source.has("lisäohje"))
            m_record.Lisäohjeteksti = readInstruction(m_source["lisäohje"], extraPart);
        if (m_source.has("otsikot"))
            for (const auto& [keyword, heading] : m_source["otsikot"].entries())
                m_record.Otsikkotaulukko.push_back({keyword.text(), readInstruction(heading, headingPart)});
    }

    QByteArray readInstruction(const Source& source, InstructionPart part)
    {
        const TextStyle style = part == headingPart ? TextStyle{"Times New Roman", 14}
                                                    : TextStyle{"Arial", m_source.has("kirja") ? 14.0 : 12.0};
        QTextDocument document;
        // Links and sounds share one count that starts at 1 in each instruction: a link followed
        // by a sound get 1 and 2. The @opettaja picture takes no number.
        int nextField = 1;
        readMarkedText(document, source.text(), source, style, [&](Mark& mark, QTextCursor& cursor) {
            if (mark.command() == "linkki") {
                writeLink(mark, cursor, nextField++);
            } else if (mark.command() == "ääni") {
                const QString spoken = mark.text("puhe");
                if (spoken.isEmpty())
                    mark.fail("a sound needs its puhe");
                // Notes the number before writeField below moves the count on, so that the clip
                // and the field in the text agree.
                m_result.spokenFields.push_back({part, nextField, spoken});
                writeField(cursor, mark.argument(), linkFormat(cursor.charFormat(), m_course.product.Korostusväri),
                           "ääninumero", nextField++);
            } else if (mark.command() == "opettaja") {
                insertPicture(cursor,
                              {.size = {60, 60}, .name = "opettaja", .placement = QTextFrameFormat::FloatRight});
            } else {
                mark.fail("an instruction can only hold @linkki, @ääni and @opettaja");
            }
        });
        return writeRtf(document);
    }

    void readBook()
    {
        if (!m_source.has("kirja"))
            return;
        const Source source = m_source["kirja"];
        QTextDocument document;
        // The source holds a file name relative to itself, not the text. Any mark in that file is
        // refused.
        readMarkedText(document, readSourceText(source.pathBeside(source.text())), source, m_style,
                       [](Mark& mark, QTextCursor&) { mark.fail("a book text has no marks"); });
        m_result.book = writeRtf(document);
        m_result.bookText = documentText(document);
    }

    void readText()
    {
        const Source source = m_source["teksti"];
        // A text that opens with its own heading keeps it; otherwise the title from the exercise's
        // row is put above it. Either way the text starts with "#", so its first block is styled
        // as a title.
        const QString markdown =
            source.text().startsWith(u'#') ? source.text() : "# " + m_row.Otsikko + "\n\n" + source.text();
        QTextDocument document;
        readMarkedText(document, markdown, source, m_style,
                       [this](Mark& mark, QTextCursor& cursor) { writeMark(mark, cursor); });
        // A range still open here has no end position and was never stored, so the error names the
        // mark that opened it.
        if (!m_openRanges.empty())
            m_openRanges.back().mark.fail("no {@loppu} ends this");
        if (m_gaps.empty())
            source.fail("the text has no gaps");

        m_record.Asiakirja = writeRtf(document);
        // Gap and range positions taken during writing are used as indexes into this text. They
        // stay valid because marks are written from front to back, so later insertions do not move
        // earlier ones.
        m_result.text = documentText(document);
        Äänisegmenttitietue& segments = m_record.Tekstin_äänisegmentit;
        // Needed before the loop, which looks up each gap's sentence here. Topic ranges were
        // already added to the same segments while the text was read, so only these two lists are
        // assigned.
        segments.Lauseet = segments.Kappaleet = findSentences(m_result.text);
        for (int item = 1; item <= sizeOf(m_gaps); ++item)
            measureSurroundings(item);
    }

    void writeMark(Mark& mark, QTextCursor& cursor)
    {
        const QString command = mark.command();
        if (command.isEmpty() || command == "vapaa" || command == "katkelma") {
            writeGap(mark, cursor);
        } else if (command == "linkki") {
            writeLink(mark, cursor, m_nextLink++);
        } else if (command == "kuva") {
            writePicture(mark, cursor);
        } else if (command == "aihe" || command == "lähde" || command == "teline") {
            // The copy is stored before "näkyy" is taken from the original. closeRange can then
            // still read that key, while the check for unknown keys that follows this call does
            // not trip over it.
            m_openRanges.push_back({mark, cursor.position()});
            mark.flag("näkyy");
        } else if (command == "loppu" && !m_openRanges.empty()) {
            // The latest range opened is closed first, so ranges may be nested. A @loppu with
            // nothing open falls through to the error.
            closeRange(m_openRanges.back(), cursor.position());
            m_openRanges.pop_back();
        } else {
            mark.fail("unknown or misplaced command");
        }
    }

    static void writeField(QTextCursor& cursor, const QString& text, QTextCharFormat format, const QString& data,
                           int number)
    {
        // The format is a copy, so the caller's own format is not marked as a field.
        markAsField(format, number, FieldKind::Data, data);
        cursor.insertText(text, format);
    }

    QStringList checkedTopics(const Mark& mark, const QStringList& keys) const
    {
        // A result of 0 means that the topic is not known. The keys themselves are returned
        // unchanged.
        for (const QString& key : keys)
            if (m_course.topics().Jäsennä_vihjeavain(key) == 0)
                mark.fail("topics.txt has no topic " + key);
        return keys;
    }

    void writeLink(Mark& mark, QTextCursor& cursor, int number)
    {
        const QStringList topics = checkedTopics(mark, mark.list("aiheet"));
        if (topics.isEmpty())
            mark.fail("a link needs its aiheet");
        // The number goes both into the field and into its data: topics "a; b" on the first link
        // of the text give "a;b;id=1001".
        writeField(cursor, mark.argument(), linkFormat(cursor.charFormat(), m_course.product.Korostusväri),
                   topics.join(u';') + ";id=" + QString::number(number), number);
    }

    void writePicture(Mark& mark, QTextCursor& cursor)
    {
        // The flags are tried in turn, so a picture given both sides leaves "vasemmalla" unread
        // and is reported for an unknown key.
        const auto [placement, side] = mark.flag("oikealla")     ? std::pair(QTextFrameFormat::FloatRight, 96.0)
                                       : mark.flag("vasemmalla") ? std::pair(QTextFrameFormat::FloatLeft, 42.0)
                                                                 : std::pair(QTextFrameFormat::InFlow, 40.0);
        const bool floating = placement != QTextFrameFormat::InFlow;
        // The exercise number keeps names apart in the package that the course's exercises share:
        // the first picture of exercise 7 is "kuva7-1.png".
        const QString name = QString("kuva%1-%2.png").arg(m_row.Numero).arg(++m_pictures);
        const QString drawing = m_course.wordDrawing(mark.argument());
        if (!drawing.isEmpty() && !fileExists(drawing))
            mark.fail("there is no drawing of " + mark.argument());
        // Without a drawing for the word, the argument itself is drawn as an emoji.
        const QImage picture = drawing.isEmpty()
                                   ? drawEmoji(mark.argument(), storedPictureSide)
                                   : decodePicture(readFile(drawing), drawing, {storedPictureSide, storedPictureSide});
        m_course.addToPackage("VJ" + m_course.product.Tuotekoodi + ".KIZ", name, encodePicture(picture, "PNG"));
        (floating ? m_record.Objektikuvaluettelo : m_record.Kuvaluettelo).push_back({name, name});
        insertPicture(cursor, {.size = {side, side}, .name = name, .placement = placement}, cursor.charFormat());
    }

    void writeGap(Mark& mark, QTextCursor& cursor)
    {
        if (mark.argument().isEmpty())
            mark.fail("a gap needs its answer");
        // An item of a placing exercise may stand for a space, which the source cannot show.
        const QString answer = mark.argument() == "väli" && m_row.Tyyppinimi == "Sijoittelu" ? " " : mark.argument();
        // The item is added first, because the count that includes it serves as its number in the
        // field and in the contexts below.
        m_record.Tehtäväkohdat.push_back(readItem(mark, answer));
        const int start = cursor.position();
        writeField(cursor, answer, cursor.charFormat(), {}, m_record.Kohtien_määrä());
        m_gaps.emplace_back(start, cursor.position());
        // An empty context is enough to ask for clips; measureSurroundings fills it in later. A
        // gap marked "mykkä" gets no entry and so no clips.
        if (!mark.flag("mykkä"))
            m_result.contexts[m_record.Kohtien_määrä()] = {};
    }

    Tehtäväkohta readItem(Mark& mark, const QString& answer) const
    {
        // The exercise type decides whether "laatikko" or "selitys" is read. The other key stays
        // in the mark and is reported as unknown.
        Tehtäväkohta item{
            .Vastaukset = {{answer}},
            .Laatikkoavaimet = {mark.text(
                m_row.Tyyppinimi == "Luokittelu" || m_row.Tyyppinimi == "Poiminta" ? "laatikko" : "selitys")},
            .Kohtateksti = mark.text("lisävihje")};
        if (mark.flag("isona"))
            item.Laatikkoavaimet = {"*"};
        // The order of answers matters to the speech step, which numbers clips by it: the gap's
        // own answer, then "myös", then "melkein".
        for (const QString& accepted : mark.list("myös"))
            item.Vastaukset.push_back({accepted});
        for (const QString& flagged : mark.list("melkein"))
            item.Vastaukset.push_back({flagged, true});
        for (const QString& wrong : mark.list("väärät"))
            item.Vaihtoehdot.push_back({wrong});
        for (const QString& topic : checkedTopics(mark, mark.list("aiheet")))
            item.Pykäläviitteet.push_back(Erota_risuaidalla(topic));

        item.Vihje = mark.text("vihje");
        item.Vihjetekstit.fill(m_row.Tyyppinimi == "Tripla" ? mark.text("cloze") : item.Vihje);
        // Comes after the wrong options are filled in, since kindsOf decides by them whether the
        // item can serve as a choice.
        for (const Aukkotyyppi kind : kindsOf(mark, item))
            item.Tyyppiliput[static_cast<size_t>(kind)] = true;
        return item;
    }

    std::vector<Aukkotyyppi> kindsOf(const Mark& mark, const Tehtäväkohta& item) const
    {
        // A gap with a command serves that one kind only, and is not asked for wrong options even
        // in a choice exercise.
        if (!mark.command().isEmpty())
            return {mark.command() == "vapaa" ? Vapaa : Katkelmat};
        std::vector<Aukkotyyppi> kinds{Aukko1, Aukko2, Cloze1, Cloze2, Cloze3, Muunnos};
        if (!item.Vaihtoehdot.empty())
            kinds.insert(kinds.end(), {Valinta1, Valinta2});
        else if (m_row.Tyyppinimi == "Valinta" || m_row.Tyyppinimi == "Tripla")
            mark.fail("a choice needs its väärät");
        return kinds;
    }

    void closeRange(OpenRange& range, int end)
    {
        Mark& mark = range.mark;
        if (mark.command() == "aihe") {
            const QString topics = checkedTopics(mark, splitList(mark.argument())).join(u';');
            // The end is the position after the last character, while the stored one is included:
            // a range from 10 to 20 is kept as 10 and 19.
            m_record.Tekstin_äänisegmentit.Aihealueet.push_back({range.start, end - 1, topics});
        } else if (mark.command() == "teline") {
            // Scaffolding is cut from one before its stored start.
            m_record.Lähdejaksot.push_back({range.start + 1, end + 1});
        } else {
            Lähdejakso passage{range.start, end - 1};
            // Quotations under "näkyy" come first and are marked as shown; those in the argument
            // follow as not shown.
            for (const QString& quote : mark.list("näkyy"))
                passage.Osat.push_back(findInBook(mark, quote, true));
            for (const QString& quote : splitList(mark.argument()))
                passage.Osat.push_back(findInBook(mark, quote, false));
            m_record.Lähdejaksot.push_back(passage);
        }
    }

    /// A long quotation is given as "first words … last words".
    Lähdeosa findInBook(const Mark& mark, const QString& quote, bool shown) const
    {
        // Lets a quotation run across a line break. One character replaces one, so positions still
        // fit the book's text.
        const QString book = QString(m_result.bookText).replace(u'\n', u' ');
        // Without " … " the first and last parts are both the whole quotation, so both searches
        // find the same place.
        const QString last = quote.section(" … ", -1);
        const int start = static_cast<int>(book.indexOf(quote.section(" … ", 0, 0)));
        const int lastStart = start < 0 ? -1 : static_cast<int>(book.indexOf(last, start));
        if (lastStart < 0)
            mark.fail("the book text does not say " + quote);
        // The second value is the length less one. In "Kissa istui matolla ja nukkui." the
        // quotation "istui … ja" starts at 6 and its last word at 20, which gives 20 + 2 - 6 - 1 =
        // 15.
        return {start, lastStart + sizeOf(last) - start - 1, shown};
    }

    /// The context is the gap's sentence as far as the neighbouring gaps, whose answers it must not give away. A gap
    /// inside a word turns the whole word green.
    void measureSurroundings(int number)
    {
        const QString& text = m_result.text;
        const auto [start, end] = m_gaps[number - 1];
        const auto& sentences = m_record.Tekstin_äänisegmentit.Lauseet;
        // Counted from 1; 0 means that the gap lies in no sentence, and its context is then empty.
        const int sentence = Hae_segmentti_kohdasta(sentences, start);
        int from = sentence == 0 ? start : sentences[sentence - 1].Alku;
        // An answer may run past the end of the sentence it starts in, so the limit is never
        // before the gap's own end.
        int to = sentence == 0 ? end : std::max(end, sentences[sentence - 1].Loppu + 1);
        if (number > 1)
            from = std::max(from, m_gaps[number - 2].second);
        if (number < sizeOf(m_gaps))
            to = std::min(to, m_gaps[number].first);

        Tehtäväkohta& item = m_record.Tehtäväkohdat[number - 1];
        // Gaps made with @vapaa or @katkelma stop here, and any context entry they have stays
        // empty.
        if (!item.Palvelee(Aukko1))
            return;
        // For the gap "talossa" in "Minä asun talossa nyt." these are 10 and 5. If "asun" is a gap
        // too, the first shrinks to 1, the space between them.
        item.Konteksti_ennen = start - from;
        item.Konteksti_jälkeen = to - end;
        if (m_result.contexts.contains(number))
            m_result.contexts[number] = {text.mid(from, start - from), text.mid(end, to - end)};
        if (m_row.Tyyppinimi == "Sijoittelu")
            return;
        // With "ssa" as the gap in "talossa" this counts 4. The limit is tested before the
        // character is read, which keeps the index inside the text and out of the neighbouring
        // gap.
        while (start - item.Muotoilu_ennen > from && text[start - item.Muotoilu_ennen - 1].isLetter())
            ++item.Muotoilu_ennen;
        while (end + item.Muotoilu_jälkeen < to && text[end + item.Muotoilu_jälkeen].isLetter())
            ++item.Muotoilu_jälkeen;
    }

    Course& m_course;
    const Source& m_source;
    const Tietokantarivi& m_row;
    GapExercise m_result;
    // Refers into m_result, so it must be declared after it, and a copied reader would still write
    // to the first one's result.
    Aukkotehtävätietue& m_record;
    TextStyle m_style;
    // Start and the position after the end of each gap, in item order.
    std::vector<std::pair<int, int>> m_gaps;
    std::vector<OpenRange> m_openRanges;
    int m_nextLink = firstLinkNumber;
    int m_pictures = 0;
};

} // namespace

bool isGapType(const QString& typeName)
{
    // Compared exactly, including case. packGapExercises passes over exercises of other types.
    static const QStringList types{"Aukko",
                                   "Cloze",
                                   "Valinta",
                                   "Muunnos",
                                   "Sääntö",
                                   "Tripla",
                                   "Sijoittelu",
                                   "Luokittelu",
                                   "Poiminta",
                                   "Analysointi",
                                   "Tekstin tuottaminen",
                                   "Luetun ymmärtäminen"};
    return types.contains(typeName);
}

GapExercise readGapExercise(Course& course, const ExerciseSource& exercise)
{
    return GapReader(course, exercise).read();
}

} // namespace orvi
