/*
 * Runs the gap engine for tests without a window, with the test object itself as the observer that
 * the engine reports to. The constructor turns bracketed text into a document and matching items;
 * the test may then alter them, and start() hands everything to a new controller. From then on
 * model(), text(), gap(), key() and type() go through that controller, so they need start() first.
 * start() gives the document away and can be called only once per object.
 */
#pragma once

#include "exercises/gapfill/engine/controller.h"
#include "platform/base/random.h"
#include "platform/richtext/fields.h"

#include <QRegularExpression>

namespace orvi {

/// An exercise without a window. Its text is written with the gaps in brackets: "Asun [talossa]."
class GapRun : public Aukkotarkkailija {
public:
    GapRun(const QString& text, int type, int subType = 1, Ohjelma program = Ohjelma::Kielivo)
        : m_document(std::make_unique<QTextDocument>())
    {
        // Types that are missing here run in the ordinary mode, Tavallinen.
        static const std::map<int, Aukkolaji> modes{{Tyyppi::Sijoittelu, Aukkolaji::Sijoittelu},
                                                    {Tyyppi::Luokittelu, Aukkolaji::Luokittelu},
                                                    {Tyyppi::Poiminta, Aukkolaji::Poiminta},
                                                    {Tyyppi::Analysointi, Aukkolaji::Analysointi},
                                                    {Tyyppi::Tekstin_tuottaminen, Aukkolaji::Tekstin_tuottaminen}};
        run.Kuvaus = {1, type, subType, modes.contains(type) ? modes.at(type) : Aukkolaji::Tavallinen};
        run.Säännöt = Aukkosäännöt::Ohjelmalle(program);
        run.Numeroi_tehtäväkohdat = Numerointi::Pois;

        QTextCursor cursor(m_document.get());
        bool isGap = false;
        // Pieces alternate between plain text and gap: "Asun [talossa]." gives "Asun ", "talossa"
        // and ".". Empty pieces must be kept, as in "[...][!]", or the alternation would slip.
        for (const QString& piece : text.split(QRegularExpression(R"([\[\]])"))) {
            if (std::exchange(isGap, !isGap)) {
                insertField(cursor, piece, {}, FieldKind::Data, {});
                Tehtäväkohta& item = run.Tehtävä.Tehtäväkohdat.emplace_back(Tehtäväkohta{.Vastaukset = {{piece}}});
                // An empty key makes no box; tests about boxes set their own.
                item.Laatikkoavaimet = {""};
                std::fill_n(item.Tyyppiliput.begin(), 10, true);
            } else {
                // The explicit empty format keeps the text from taking on the format of the field
                // before it.
                cursor.insertText(piece, {});
            }
        }
    }

    /// Change these before `start`.
    Aukkoajo run;
    // Counted from 1, like the gaps, which are created in the same order.
    Tehtäväkohta& item(int number) { return run.Tehtävä.Tehtäväkohdat.at(number - 1); }
    // The answer to Näkyvät_aukot(); unlike the exercise it may change while the run goes on.
    Paikkaväli inView{1, 1};

    /// Every character measures one.
    Aukko_ohjain& start()
    {
        const auto measure = [](const QString& text) { return double(text.size()); };
        m_controller = std::make_unique<Aukko_ohjain>(run, std::move(m_document), *this, measure, m_random);
        m_controller->Aloita();
        return *m_controller;
    }

    Aukko_ohjain& controller() { return *m_controller; }
    Aukkoharjoitus& model() { return m_controller->Harjoitus(); }
    /// Filler shows as "_".
    QString text() { return model().Teksti().Teksti().replace(NBSP_merkki, '_'); }
    QString gap(int number) { return model().Teksti().Nykyinen_teksti(number).replace(NBSP_merkki, '_'); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { m_controller->Paina_näppäintä({key, modifiers}); }
    /// Goes to the gap and types; "\n" is Enter.
    void type(int number, const QString& keys)
    {
        model().Vaihda_AktiivinenAukkokohta(number);
        for (const QChar character : keys)
            m_controller->Paina_näppäintä({character == '\n' ? Qt::Key_Return : 0, {}, character});
    }

    /// "item:event:percent" for every booking.
    QStringList booked;
    QStringList notices;
    bool ended = false;

private:
    void Kirjaa_tapahtuma(int item, Tapahtuma event, double percent, const QString& topic) override
    {
        // Whole percentages print without decimals, so 25.0 gives "25"; a topic adds a fourth
        // part.
        booked << QString("%1:%2:%3").arg(item).arg(int(event)).arg(percent) + (topic.isEmpty() ? "" : ":" + topic);
    }
    void Soita_aukon_ääni(int) override {}
    void Toista_ratkaisu(int) override {}
    void Ilmoita(const QString& text) override { notices << text; }
    void Harjoitus_päättyi() override { ended = true; }
    Paikkaväli Näkyvät_aukot() override { return inView; }

    std::unique_ptr<QTextDocument> m_document;
    // The fixed seed repeats the same draws in each run.
    Random m_random{7};
    // Declared last and so destroyed first, while the generator it was given still exists.
    std::unique_ptr<Aukko_ohjain> m_controller;
};

} // namespace orvi
