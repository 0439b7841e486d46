#include "framework/content/edition.h"
#include "framework/content/program_file.h"
#include "pack/drawing.h"
#include "pack/steps.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/base/package.h"
#include "platform/base/text.h"
#include "platform/richtext/document.h"
#include "platform/richtext/markup.h"
#include "platform/richtext/rtf.h"
#include "reader/content/section.h"
#include "reader/content/section_document.h"
#include "reader/navigation/book_text.h"
#include "reader/services/messages.h"
#include "reader/services/packages.h"

#include <QDir>
#include <QRegularExpression>

// The textbook of the reader, from one Markdown file a chapter in <program>/book. "# 1.2" begins a section's text,
// "## Heading" gives it a link target, and inline:
//   [word](ääni)            a spoken word; [word](ääni:0) a link that has no sound
//   [text](book:1.2#Place)   a link to a section, as in the workbooks
//   [text](field:Place)      a jump to a heading further on in the same section
//   {{kuva 🐈}}             a picture standing in the text, from the drawings; koko=38 makes it smaller
//   {{kelluva W 🏠 x=7000 y=2500 koko=60 reuna=150}}   a picture on the page; J takes it from the photographs,
//                            and "a name" after the letter gives the photograph that name; y picks its paragraph
//   \page                   alone between paragraphs: the next paragraph begins a printed page

namespace orvi {
namespace {

const QRegularExpression Pykälän_alku(R"(^# (\d+(?:\.\d+)*)\s*$)");
const QRegularExpression Kuvamerkki(R"(\{\{(kuva|kelluva)\s+([^}]*)\}\})");
/// A spoken word, with the marks of an emphasis that opens at it.
const QRegularExpression Äänimerkki(R"((?<!\\)([*_]*)\[([^\]]+)\]\(ääni(?::(\d+))?\))");
constexpr QChar Paikkamerkki = u'\u00A4';

struct Pykälälähde {
    QString numero;
    QString teksti;
    QString polku;
    int rivi = 0;
};

/// The pictures and spoken words that the book's sections share.
struct Kirjan_mediat {
    std::vector<Ohjelmapaketti::Member> piirrokset; ///< "bwp": BMP
    std::vector<Ohjelmapaketti::Member> valokuvat;  ///< "bjv": JPEG
    std::vector<Ohjelmapaketti::Member> äänet;      ///< "bsound": WAV
    std::map<QString, int> sanojen_numerot;
    std::map<QString, int> piirrosten_numerot;
    std::map<QString, int> valokuvien_numerot;
};

std::vector<Pykälälähde> Lue_lähteet(const Course& course)
{
    std::vector<Pykälälähde> lähteet;
    for (const QString& polku : course.sourcePaths("book", "*.md")) {
        const QStringList rivit = readSourceText(polku).split(u'\n');
        for (int i = 0; i < rivit.size(); ++i) {
            const auto alku = Pykälän_alku.match(rivit[i]);
            if (alku.hasMatch())
                lähteet.push_back({alku.captured(1), {}, polku, i + 1});
            else if (!lähteet.empty())
                lähteet.back().teksti += rivit[i] + u'\n';
            else if (!rivit[i].trimmed().isEmpty())
                throw SourceError(polku, i + 1, "text before the first section");
        }
    }
    return lähteet;
}

int Lisää_kuva(std::vector<Ohjelmapaketti::Member>& paketti, std::map<QString, int>& numerot, const QString& avain,
               const QString& nimi, const QByteArray& tavut)
{
    if (numerot.contains(avain))
        return numerot[avain];
    paketti.push_back({nimi.isEmpty() ? zeroPadded(sizeOf(paketti) + 1, 4) : nimi, tavut});
    return numerot[avain] = sizeOf(paketti);
}

/// The words of a picture mark: the letter, a quoted name, the emoji and key=value pairs.
struct Kuvamerkintä {
    QString paketti = "W";
    QString nimi;
    QString emoji;
    std::map<QString, int> arvot;
};

/// A drawing that stands in a line of text: the emoji alone, without the room its glyph keeps round it, so that it
/// stands on the line's baseline and at half its size is a little taller than the text's capitals.
QImage Rivin_kuva(const QString& emoji)
{
    const QImage kuva = drawEmoji(emoji, 64).convertToFormat(QImage::Format_ARGB32);
    QRect sisältö;
    for (int y = 0; y < kuva.height(); ++y) {
        const auto* rivi = reinterpret_cast<const QRgb*>(kuva.constScanLine(y));
        for (int x = 0; x < kuva.width(); ++x)
            if (qAlpha(rivi[x]) > 0)
                sisältö |= QRect(x, y, 1, 1);
    }
    return sisältö.isEmpty() ? kuva : kuva.copy(sisältö);
}

Kuvamerkintä Lue_kuvamerkintä(const QString& teksti, const Pykälälähde& lähde)
{
    Kuvamerkintä m;
    static const QRegularExpression osat(R"re("([^"]*)"|(\S+))re");
    for (auto osa = osat.globalMatch(teksti); osa.hasNext();) {
        const auto o = osa.next();
        const QString sana = o.captured(2);
        if (!o.captured(1).isEmpty())
            m.nimi = o.captured(1);
        else if (sana == "W" || sana == "J")
            m.paketti = sana;
        else if (sana.contains(u'='))
            m.arvot[sana.section(u'=', 0, 0)] = sana.section(u'=', 1).toInt();
        else
            m.emoji = sana;
    }
    if (m.emoji.isEmpty())
        throw SourceError(lähde.polku, lähde.rivi, "a picture without its emoji: " + teksti);
    return m;
}

/// One section: its RTF with the tag blocks after the closing brace, and its subheadings.
struct Pakattu_pykälä {
    QByteArray tavut;
    QStringList alaotsikot;
};

/// Spoken words: each gets its speaker and its clip, and the text keeps only the word as the link's target.
QString Merkitse_äänet(Course& course, Kirjan_mediat& mediat, QString teksti, Pykälän_tagit& tagit)
{
    // A speaker marks a spoken word, so that it does not look like a link to another page. It stands before an
    // emphasis that opens at the word, which a space after its mark would not open.
    teksti.replace(Äänimerkki, "{{kuva 🔊 koko=38}}\u00A0\\1[\\2](sound:*\\2#\\3)");
    static const QRegularExpression ääni_lopuksi(R"(\(sound:\*([^#)]*)#(\d*)\))");
    for (auto osuma = ääni_lopuksi.globalMatch(teksti); osuma.hasNext();) {
        const auto o = osuma.next();
        const QString sana = o.captured(1);
        int numero = 0;
        if (o.captured(2).isEmpty()) {
            if (!mediat.sanojen_numerot.contains(sana)) {
                mediat.äänet.push_back({zeroPadded(sizeOf(mediat.äänet) + 1, 4), spokenWav(course.cache, sana)});
                mediat.sanojen_numerot[sana] = sizeOf(mediat.äänet);
            }
            numero = mediat.sanojen_numerot[sana];
        }
        if (std::ranges::find(tagit.Äänilinkit, sana, &Äänilinkki::Teksti) == tagit.Äänilinkit.end())
            tagit.Äänilinkit.push_back({sana, numero});
    }
    // In angle brackets, so that the "*" of the target cannot close an emphasis that the word stands in.
    return teksti.replace(ääni_lopuksi, "(<sound:*\\1>)");
}

/// A floating picture's tag, with the picture in its package.
Kelluva_kuva Kelluva(Kirjan_mediat& mediat, const Kuvamerkintä& m)
{
    const bool valokuva = m.paketti == "J";
    const QImage kuva = drawEmoji(m.emoji, 240);
    const int numero =
        valokuva ? Lisää_kuva(mediat.valokuvat, mediat.valokuvien_numerot, m.emoji + m.nimi, m.nimi,
                              encodePicture(kuva, "JPG"))
                 : Lisää_kuva(mediat.piirrokset, mediat.piirrosten_numerot, m.emoji, {}, encodePicture(kuva, "BMP"));
    const int koko = m.arvot.contains("koko") ? m.arvot.at("koko") : 100;
    const int reuna = m.arvot.contains("reuna") ? m.arvot.at("reuna") : 150;
    return {.Kuvanumero = m.nimi.isEmpty() ? zeroPadded(numero, 5) : m.nimi,
            .Formaatti = valokuva ? "J" : "W",
            .Tyyppi = valokuva ? "V" : "P",
            .X = m.arvot.contains("x") ? m.arvot.at("x") : 0,
            .Y = m.arvot.contains("y") ? m.arvot.at("y") : 0,
            .Skaalaus_x = koko,
            .Skaalaus_y = koko,
            .Vasen = reuna,
            .Ylä = reuna,
            .Oikea = reuna,
            .Ala = reuna};
}

/// The pictures' marks become their tags; an inline picture leaves a placeholder where it stands.
QString Merkitse_kuvat(Kirjan_mediat& mediat, const QString& teksti, const Pykälälähde& lähde, Pykälän_tagit& tagit)
{
    QString merkitty;
    qsizetype edellinen = 0;
    for (auto osuma = Kuvamerkki.globalMatch(teksti); osuma.hasNext();) {
        const auto o = osuma.next();
        merkitty += teksti.mid(edellinen, o.capturedStart() - edellinen);
        edellinen = o.capturedEnd();
        const Kuvamerkintä m = Lue_kuvamerkintä(o.captured(2), lähde);
        if (o.captured(1) != "kuva") {
            tagit.Kelluvat.push_back(Kelluva(mediat, m));
            continue;
        }
        merkitty += Paikkamerkki;
        const int numero = Lisää_kuva(mediat.piirrokset, mediat.piirrosten_numerot, "rivissä " + m.emoji, {},
                                      encodePicture(Rivin_kuva(m.emoji), "BMP"));
        // Drawn at twice the size that it stands in the line, so that it stays sharp when the text is zoomed.
        const int koko = m.arvot.contains("koko") ? m.arvot.at("koko") : 50;
        tagit.Merkkikuvat.push_back({zeroPadded(numero, 5), std::nullopt, koko, koko});
    }
    return merkitty + teksti.mid(edellinen);
}

/// The section's RTF without its placeholders, after each inline picture has its place in the text as the reader
/// will see it. The reader puts the floating pictures in first, each at the paragraph of its height, and then each
/// inline picture at its place in turn, so a place counts the floating pictures and the inline ones before it.
QByteArray Sijoita_merkkikuvat(const QString& merkitty, const Pykälälähde& lähde, Pykälän_tagit& tagit)
{
    const QString lopullinen = QString(merkitty).remove(Paikkamerkki);
    if (!canEncode(lopullinen))
        throw SourceError(lähde.polku, lähde.rivi, "a character is not in Windows-1252");
    const QByteArray rtf = markupToRtf(lopullinen, Markup::Markdown).trimmed();
    QTextDocument ilman_kuvia;
    readRtf(ilman_kuvia, rtf);
    const std::vector<int> kelluvat = Kelluvien_kohdat(ilman_kuvia, tagit.Kelluvat);
    const QString näkyvä = rtfToText(markupToRtf(merkitty, Markup::Markdown));
    qsizetype löydetyt = 0;
    for (qsizetype kohta = näkyvä.indexOf(Paikkamerkki); kohta >= 0; kohta = näkyvä.indexOf(Paikkamerkki, kohta + 1)) {
        if (löydetyt == sizeOf(tagit.Merkkikuvat))
            break;
        const qsizetype tekstissä = kohta - löydetyt;
        const auto edellä = std::ranges::count_if(kelluvat, [&](int k) { return k <= tekstissä; });
        tagit.Merkkikuvat[löydetyt++].Sijainti = int(kohta + edellä);
    }
    if (löydetyt != sizeOf(tagit.Merkkikuvat))
        throw SourceError(lähde.polku, lähde.rivi, "an inline picture could not be placed");
    return rtf;
}

Pakattu_pykälä Kokoa_pykälä(Course& course, Kirjan_mediat& mediat, const Pykälälähde& lähde, const QString& otsikko)
{
    Pakattu_pykälä koottu;
    const QString teksti = "# " + lähde.numero + u' ' + otsikko + "\n\n" + lähde.teksti;
    for (const QString& rivi : teksti.split(u'\n'))
        if (rivi.startsWith("## "))
            koottu.alaotsikot << rivi.sliced(3).trimmed();

    Pykälän_tagit tagit;
    const QString merkitty = Merkitse_kuvat(mediat, Merkitse_äänet(course, mediat, teksti, tagit), lähde, tagit);
    // The tags are written after the inline pictures have their places.
    const QByteArray rtf = Sijoita_merkkikuvat(merkitty, lähde, tagit);
    koottu.tavut = rtf + encode(Kirjoita_pykälän_tagit(tagit));
    return koottu;
}

/// The pack step asks nothing: a section's text is built without its pictures, which only keep their places.
class Hiljaiset_ilmoitukset : public Lukijan_ilmoitukset {
public:
    Viestin_vastaus Näytä_viesti(const QString&, const QString&, Viestikuvake, Viestipainikkeet) override
    {
        return Viestin_vastaus::Ei_vastausta;
    }
    QString Kysy_teksti(const QString&, const QString&, const QString&) override { return {}; }
};

/// A section's text as the reader's view has it, one character a position, with the end mark that closes it.
QString Näkymän_teksti(const QByteArray& rtf)
{
    Hiljaiset_ilmoitukset ilmoitukset;
    Lukijan_paketit ei_kuvia({}, ilmoitukset);
    QImage loppumerkki(1, 1, QImage::Format_RGB32);
    loppumerkki.fill(Qt::white);
    QTextDocument dokumentti;
    Rakenna_pykälä(dokumentti, rtf, ei_kuvia, loppumerkki);
    return documentText(dokumentti);
}

/// "text.sal", the whole book as plain text, and "search.ind", where each line of the contents has its part.
QByteArray Hakupaketti(const std::vector<QString>& tekstit, const Aiheindeksi& pykälät)
{
    const Koko_kirja kirja = Kokoa_koko_kirja(tekstit, pykälät);
    return Ohjelmapaketti::write(
        {{"text.sal", SalaaTeksti(encode(kirja.Teksti))}, {"search.ind", Kirjoita_hakuindeksi(kirja)}});
}

/// The terms of the book that its terms section uses, in the order of the list.
QStringList Termit_pykälässä(const Course& course, const QString& teksti)
{
    QStringList termit;
    const QString kirjasto = course.sourcePath("book/termit.txt");
    const QStringList kaikki =
        fileExists(kirjasto) ? readSourceText(kirjasto).split(u'\n', Qt::SkipEmptyParts) : QStringList();
    QStringList ehdokkaat = kaikki;
    if (ehdokkaat.isEmpty())
        for (const auto& [nimi, selitys] : Source::load(course.sourcePath("terms.yaml")).entries())
            ehdokkaat << nimi.text();
    for (const QString& termi : ehdokkaat)
        if (!termi.startsWith(u';') && teksti.contains(termi.trimmed(), Qt::CaseInsensitive))
            termit << termi.trimmed();
    return termit;
}

} // namespace

void packBook(Course& course)
{
    const Painos* painos = Hae_painos(course.product.Oppiaineen_tunnus);
    if (!painos)
        return;
    const QString pääte = painos->Pääte;
    const QString etuliite = painos->Ini_osio.left(2) + "ki";

    QStringList sisällys;
    const QStringList aiherivit = readSourceText(course.sourcePath("topics.txt")).split(u'\n');
    for (const QString& rivi : aiherivit)
        if (!rivi.trimmed().isEmpty())
            sisällys << rivi.trimmed();
    const auto aiheen_rivi = [&aiherivit](const QString& avain) {
        const auto rivi = std::ranges::find_if(aiherivit, [&](const QString& r) {
            const QString alku = r.trimmed().section(u' ', 0, 0);
            return alku == avain;
        });
        return rivi == aiherivit.end() ? 0 : int(rivi - aiherivit.begin()) + 1;
    };
    const std::vector<Pykälälähde> lähteet = Lue_lähteet(course);
    // A section that the workbooks do not name goes last, so that no number of theirs moves; these go by their
    // numbers, part by part, as the files that hold them are listed by name ("10.md" before "9.md").
    const Aiheindeksi aiheet(sisällys.join(u'\n'));
    std::vector<const Pykälälähde*> omat;
    for (const Pykälälähde& lähde : lähteet)
        if (aiheet.Etsi_listasta(lähde.numero) < 0)
            omat.push_back(&lähde);
    std::ranges::stable_sort(omat, std::ranges::lexicographical_compare, [](const Pykälälähde* lähde) {
        std::vector<int> osat;
        for (const QString& osa : lähde->numero.split(u'.'))
            osat.push_back(osa.toInt());
        return osat;
    });
    for (const Pykälälähde* lähde : omat) {
        const qsizetype väli = lähde->teksti.indexOf(u'\n');
        sisällys << lähde->numero + u' ' + lähde->teksti.left(väli).remove(u'#').trimmed();
    }
    sisällys << "; Rivit ovat työkirjojen aiheet; viimeiset ovat vain kirjan omia.";
    const Aiheindeksi pykälät(sisällys.join(u'\n'));

    Kirjan_mediat mediat;
    std::vector<Ohjelmapaketti::Member> tekstit;
    std::vector<QString> hakutekstit;
    QStringList kohteet;
    QString termipykälä;
    QStringList termit;
    for (int i = 1; i <= pykälät.Määrä(); ++i) {
        const auto& aihe = pykälät[i];
        const auto lähde = std::ranges::find(lähteet, aihe.Avain, &Pykälälähde::numero);
        if (lähde == lähteet.end())
            throw SourceError(course.sourcePath("topics.txt"), aiheen_rivi(aihe.Avain),
                              "section " + aihe.Avain + " has no text in book/");
        Pykälälähde oma = *lähde;
        if (aiheet.Etsi_listasta(aihe.Avain) < 0)
            oma.teksti = oma.teksti.section(u'\n', 1);
        const bool termeille = oma.teksti.contains("{{termit}}");
        if (termeille) {
            // The terms section lists its terms where the mark stands, in a paragraph of their own.
            termit = Termit_pykälässä(course, QString(oma.teksti).remove("{{termit}}"));
            QStringList lihavoidut;
            for (const QString& termi : termit)
                lihavoidut << "**" + termi + "**";
            oma.teksti.replace("{{termit}}", "\n\n" + lihavoidut.join(", ") + "\n");
        }
        const Pakattu_pykälä koottu = Kokoa_pykälä(course, mediat, oma, aihe.Otsikko);
        if (koottu.tavut.size() > Pykälän_enimmäispituus)
            throw SourceError(oma.polku, oma.rivi,
                              "section " + aihe.Avain + " is longer than the reader shows: " +
                                  QString::number(koottu.tavut.size() / 1024) + " KB");
        const QString avain = etuliite + zeroPadded(i, 3) + ".sal";
        tekstit.push_back({avain, SalaaTeksti(koottu.tavut)});
        hakutekstit.push_back(Näkymän_teksti(koottu.tavut));
        for (const QString& alaotsikko : koottu.alaotsikot)
            kohteet << avain + u'|' + alaotsikko;
        if (termeille)
            termipykälä = avain;
    }

    course.write(Folder::BookTexts, "index" + pääte, Kirjoita_ohjelmatiedosto(sisällys));
    course.write(Folder::BookTexts, "target" + pääte, Kirjoita_ohjelmatiedosto(kohteet));
    course.write(Folder::BookTexts, "text" + pääte, Ohjelmapaketti::write(tekstit));
    course.write(Folder::BookTexts, "search" + pääte, Hakupaketti(hakutekstit, pykälät));
    if (!termipykälä.isEmpty())
        course.write(Folder::BookTexts, "termit" + pääte, Kirjoita_ohjelmatiedosto(QStringList{termipykälä} + termit));
    course.write(Folder::BookPictures, "bwp" + pääte, Ohjelmapaketti::write(mediat.piirrokset));
    course.write(Folder::BookPictures, "bjv" + pääte, Ohjelmapaketti::write(mediat.valokuvat));
    course.write(Folder::BookSounds, "bsound" + pääte, Ohjelmapaketti::write(mediat.äänet));
    course.write(Folder::Program, "OrviLM.ini", readFile(course.sourcePath("OrviLM.ini")));
}

} // namespace orvi
