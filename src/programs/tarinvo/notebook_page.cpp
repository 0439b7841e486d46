/*
 * Builds a page by filling the tags of an RTF template, and later finds the links in its heading
 * by colour and line. The two parts depend on each other: the line numbers below have to match the
 * template and the way the links are filled in.
 */
#include "programs/tarinvo/notebook_page.h"

#include "platform/richtext/rtf.h"

namespace orvi {
namespace {

// What the template promises. Lines count from 0.
constexpr int Harjoituksen_rivi = 3;
constexpr int Ensimmäinen_linkkirivi = 7;
constexpr int Linkkiosan_pituus = 64;

QTextCursor Etsi(const QTextDocument& sivu, const QString& teksti)
{
    return sivu.find(teksti, 0, QTextDocument::FindCaseSensitively);
}

void Korvaa(QTextCursor& kohta, const QString& arvo)
{
    if (!kohta.isNull())
        kohta.insertText(arvo, kohta.charFormat());
}

void Poista_linkkiosa(QTextDocument& sivu)
{
    // Cuts a fixed number of characters from this phrase on, so a change to the passage in the
    // template needs a new length.
    if (const QTextCursor alku = Etsi(sivu, "Tämä teksti liittyy"); !alku.isNull())
        selectRange(sivu, alku.selectionStart(), alku.selectionStart() + Linkkiosan_pituus).removeSelectedText();
}

// Text with black or no set colour is not a link.
bool Värillinen(const QTextCharFormat& muoto)
{
    return muoto.foreground().style() != Qt::NoBrush && muoto.foreground().color() != Qt::black;
}

} // namespace

QString Harjoituksen_nimike(const Harjoitustietokanta& tietokanta, int numero)
{
    const Tietokantarivi* harjoitus = tietokanta.Etsi(numero);
    return harjoitus ? QString::number(tietokanta.Harjoitusindeksi(numero)) + ". " + harjoitus->Otsikko
                     : "(poistettu harjoitus)";
}

QString Linkkirivi(QString linkki, const Aiheindeksi& aiheet)
{
    // A link has to stay on one line, since a break within it would shift the lines by which later
    // links are told apart.
    linkki.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString rivi = linkki.section(u'#', 0, 0).trimmed() + u' ' + aiheet.Otsikko(linkki);
    // The place in the section follows its title as a pupil would write it.
    return linkki.contains(u'#') ? rivi + ": " + linkki.section(u'#', 1) : rivi;
}

std::optional<int> Kokoa_teksti_pohjasta(QTextDocument& sivu, const QByteArray& pohja, const Sivun_tiedot& tiedot)
{
    readRtf(sivu, pohja);
    if (tiedot.Linkkirivit.isEmpty())
        Poista_linkkiosa(sivu);

    // Every tag is found before any is filled, so that a title or a text may itself hold one.
    QTextCursor harjoitus = Etsi(sivu, "<harjoitus>");
    QTextCursor linkit = Etsi(sivu, "<pykälät>");
    QTextCursor nimi = Etsi(sivu, "<päiväysjanimi>");
    QTextCursor otsikko = Etsi(sivu, "<otsikko>");
    QTextCursor teksti = Etsi(sivu, "<teksti>");
    // Without a place for the body the template is thrown away, and the body stands alone.
    if (teksti.isNull()) {
        sivu.clear();
        QTextCursor(&sivu).insertText(tiedot.Teksti);
        return std::nullopt;
    }

    Korvaa(harjoitus, tiedot.Harjoitus + u'.');
    Korvaa(linkit, tiedot.Linkkirivit.join(u'\n'));
    Korvaa(nimi, tiedot.Nimi_ja_päiväys);
    Korvaa(otsikko, tiedot.Otsikko);
    Korvaa(teksti, tiedot.Teksti);
    // Read after all the filling, since the cursor moves along with text inserted before it. The
    // heading ends one past the name.
    return nimi.isNull() ? std::nullopt : std::optional(nimi.position() + 1);
}

std::optional<Otsikon_linkki> Linkki_kohdassa(const QTextDocument& sivu, int otsikon_loppu, int kohta)
{
    if (kohta < 0 || kohta >= otsikon_loppu || !Värillinen(formatAt(sivu, kohta)))
        return std::nullopt;
    // The line breaks before the character give its line, counted from 0.
    const auto rivi = static_cast<int>(documentText(sivu).left(kohta).count(u'\n'));
    // A link without a section number means the exercise.
    if (rivi == Harjoituksen_rivi)
        return Otsikon_linkki{};
    if (rivi >= Ensimmäinen_linkkirivi)
        return Otsikon_linkki{rivi - Ensimmäinen_linkkirivi};
    return std::nullopt;
}

} // namespace orvi
