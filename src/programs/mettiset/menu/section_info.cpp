/*
 * Reads RTF templates and introductions and fills the templates' tags with a section's or a
 * grade's data. Files come in through one reader, which bounds their paragraph count before
 * anything else uses them. The filling decodes the template to text, replaces tag by tag and
 * encodes the result again. Texts from the data pass through Rtf_arvo, while RTF control words are
 * added outside it so that they keep working.
 */
#include "programs/mettiset/menu/section_info.h"

#include "framework/content/program_file.h"
#include "platform/base/error.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/rtf_lexer.h"

namespace orvi {

namespace {

// Counts the control words that end a paragraph, line, cell or row, and throws at the first one
// over the limit instead of reading to the end. Exactly the limit still passes.
void Tarkista_pohjan_koko(const QByteArray& rtf, const QString& polku)
{
    rtf::Lexer lukija(rtf);
    int kappaleita = 0;
    for (rtf::Token osa = lukija.next(); osa.type != rtf::Token::Type::End; osa = lukija.next()) {
        if (osa.type != rtf::Token::Type::Word)
            continue;
        if (osa.text == "par" || osa.text == "line" || osa.text == "cell" || osa.text == "row")
            if (++kappaleita > Näytettäviä_kappaleita)
                throw FileError::damaged(
                    polku, QStringLiteral("more than %1 paragraphs and cells").arg(Näytettäviä_kappaleita));
    }
}

QByteArray Lue_rtf_ohjelmatiedosto(const QString& polku, const QString& rivinvaihto)
{
    // The introduction is joined with line breaks and a template with nothing between its lines.
    // The check sees the joined bytes, before any conversion to plain text.
    const QByteArray rtf = encode(Lue_ohjelmatiedosto(polku).join(rivinvaihto));
    Tarkista_pohjan_koko(rtf, polku);
    return rtf;
}

} // namespace

QByteArray Lue_rtf_pohja(const QString& polku)
{
    return Lue_rtf_ohjelmatiedosto(polku, QString());
}

QString Lue_jakson_esittely(const QString& polku)
{
    return rtfToText(Lue_rtf_ohjelmatiedosto(polku, Rivinvaihto));
}

// Centres one character and puts a space before two: "8" becomes " 8 " and "10" becomes " 10".
// Three or more stay as they are, so a longer grade widens its column.
QString Kolmen_merkin_arvosana(const QString& arvosana)
{
    switch (arvosana.size()) {
    case 0:
        return QStringLiteral("   ");
    case 1:
        return u' ' + arvosana + u' ';
    case 2:
        return u' ' + arvosana;
    default:
        return arvosana;
    }
}

namespace {

/// A plain text as RTF source, its line breaks as paragraphs.
QString Rtf_arvo(const QString& teksti)
{
    // Each line is escaped by itself and joined afterwards; escaping the joined text would turn
    // the paragraph marks into visible text.
    QStringList osat;
    for (const QString& rivi : teksti.split(u'\n'))
        osat << QString::fromLatin1(rtfEscaped(rivi));
    return osat.join(QStringLiteral("\\par "));
}

} // namespace

QByteArray Täytä_jakson_tiedot(const QByteArray& pohja, const Jakson_tiedot& t)
{
    QString T = decode(pohja);
    const QString pilkku = QStringLiteral("  - ");
    // The comma goes in the template and the grade title, not in what is filled in after it.
    T.replace(QStringLiteral("<luokka>"), Rtf_arvo(t.luokka.Otsikko));
    T.replace(u',', pilkku);
    T.replace(QStringLiteral("<jakso>"), Rtf_arvo(t.luokka.Jaksot.at(t.jakso - 1)));
    T.replace(QStringLiteral("<arvosana>"), Rtf_arvo(Näytettävä_arvosana(t.asteikko, Jakson_tulos(t.tulokset))));
    for (int k = Kohtia_jaksossa; k >= 1; --k) {
        const QString numero = QString::number(k);
        // Blanks only the grade and the number. The name is filled in regardless, so nimet must be
        // empty at such a place for the whole line to stay blank.
        const bool tyhjä = t.tyhjät[k - 1];
        T.replace("<numero" + numero + ">",
                  tyhjä ? QString()
                        : Rtf_arvo(Kolmen_merkin_arvosana(Näytettävä_arvosana(t.asteikko, t.tulokset[k - 1]))));
        T.replace("<harjoitusarvosana" + numero + ">",
                  tyhjä ? QString() : (k < 10 ? QStringLiteral(" ") : QString()) + numero + u'.');
        // The closing bracket is part of the tag, which keeps exercise 1 from matching inside the
        // tags of 10 to 19.
        T.replace("<harjoitusnimi" + numero + ">", Rtf_arvo(t.nimet[k - 1]));
    }
    T.replace(QStringLiteral("<jaksoinfo>"), Rtf_arvo(t.esittely) + QStringLiteral("\\b0 "));
    return encode(T);
}

QByteArray Täytä_ohjelmainfo(const QByteArray& pohja, int luokka, const Luokkataulu& luokat,
                             const Luokkaharjoitukset& taulukko, const std::vector<QString>& esittelyt)
{
    // A grade outside the range gives an empty document, before it can index the table.
    if (luokka < 1 || luokka > Luokkia)
        return {};
    QString T = decode(pohja);
    const Luokkatietue& tiedot = luokat[luokka - 1];
    for (int n = 1; n <= tiedot.Jaksoja; ++n) {
        const QString jakso = QString::number(n);
        T.replace("<luokka" + jakso + u'>', Rtf_arvo(tiedot.Otsikko));
        T.replace(QStringLiteral("#,"), QStringLiteral("  - "));
        T.replace("<jakso" + jakso + u'>', Rtf_arvo(tiedot.Jaksot.at(n - 1)));
        for (int i = 1; i <= Kohtia_jaksossa; ++i) {
            const QString kohta = jakso + u'_' + QString::number(i);
            const Luokkaharjoitus& harjoitus = taulukko(luokka, n, i);
            // Padded to two places here and three for the running number, so that 7 lines up under
            // 12 and 112.
            T.replace("<numero" + kohta + u'>', QString::number(i).rightJustified(2));
            T.replace("<juoksevanumero" + kohta + u'>',
                      QString::number(Laske_harjoitusnumero(luokat, luokka, n, i)).rightJustified(3));
            T.replace("<harjoitusnimi" + kohta + u'>', Rtf_arvo(harjoitus.Nimi + " (" + harjoitus.Tyyppinimi + u')'));
        }
        // There may be fewer introductions than sections; the tag is then replaced with nothing
        // rather than left showing.
        T.replace("<jaksoinfo" + jakso + u'>', Rtf_arvo(n <= sizeOf(esittelyt) ? esittelyt[n - 1] : QString()));
    }
    return encode(T);
}

} // namespace orvi
