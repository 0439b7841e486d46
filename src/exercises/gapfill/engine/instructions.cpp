/*
 * Writes the instructions and links round the gap text, and makes from it the versions for reading
 * and printing. RTF parts pass through Viimeistele, which fills in their sounds and the teacher's
 * picture, and the constructor stacks them in front of the text through Aukkoteksti, so that the
 * gap positions follow. Links are fields whose data tells their kind, and later calls find them
 * again by it. The exercise's own pictures come in two steps, first the sizes and later the
 * images. The versions for reading and printing are cut out of clones, so the text being worked on
 * is not touched.
 */
#include "exercises/gapfill/engine/instructions.h"

#include "platform/richtext/fields.h"
#include "platform/richtext/inline_pictures.h"
#include "platform/richtext/rtf.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocumentFragment>

#include <algorithm>

namespace orvi {

namespace {

using enum Aukkotyyppi;

// Äänikenttä has to be in lower case, because Linkin_äänitunnus removes it from lowered data. The
// next three are the field data by which links are found again; the last two of them are also the
// words shown when the link's picture is missing.
const QString Äänikenttä = "ääninumero";
const QString Lisäohjeen_tieto = "Lisävihje";
const QString Valmis_tieto = "Harjoitus on valmis";
const QString Muokkaa_tieto = "Muokkaa harjoitusta";
const QString Opettajan_kuva = "opettaja";

enum Ääniosa { Tehtävätekstin_ääni = 0, Otsikon_ääni = 1, Lisäohjeen_ääni = 2 };

constexpr double Kappaleväli = 8;

// The keyword finds the exercise's own title, the message number a general one; 0 means that the
// kind has no title.
struct Otsikon_avain {
    QString Avainsana;
    int Viesti = 0;
};

Otsikon_avain Hae_otsikon_avain(const Aukkoajo& ajo)
{
    // The special forms of Cloze2 are tested first, since the table would give them all the plain
    // Cloze2 title.
    if (ajo.Tyyppi() == Cloze2 && ajo.Kuvaus.Luokittelu())
        return {"luokittelu", 216};
    if (ajo.Tyyppi() == Cloze2 && ajo.Kuvaus.Poiminta())
        return {"poiminta", 217};
    if (ajo.Tyyppi() == Cloze2 && ajo.Kuvaus.Sijoittelu())
        return {"tavutus", 218};
    static const std::map<Aukkotyyppi, Otsikon_avain>& avaimet = *new std::map<Aukkotyyppi, Otsikon_avain>{
        {Aukko1, {"aukko", 208}},          {Aukko2, {"aukko", 208}},   {Cloze1, {"cloze1", 209}},
        {Cloze2, {"cloze2", 210}},         {Cloze3, {"cloze3", 211}},  {Valinta1, {"monivalinta1", 213}},
        {Valinta2, {"monivalinta2", 214}}, {Muunnos, {"muunnos", 215}}};
    const auto avain = avaimet.find(ajo.Tyyppi());
    return avain == avaimet.end() ? Otsikon_avain{} : avain->second;
}

using Asiakirja = std::unique_ptr<QTextDocument>;

/// A sound field's clip goes by the field's number here, which changes when the text is copied. None for an empty
/// text.
Asiakirja Viimeistele(const QByteArray& rtf, Ääniosa osa, Ohjelähteet& lähteet)
{
    auto teksti = std::make_unique<QTextDocument>();
    if (!readRtf(*teksti, rtf) || documentText(*teksti).trimmed().isEmpty())
        return {};
    // The data becomes for instance "Ääninumero:12", from which Linkin_äänitunnus later gets "12".
    for (const Field& kenttä : fields(*teksti))
        if (Linkin_laji(kenttä) == Linkkilaji::Ääni)
            setFieldData(*teksti, kenttä.number,
                         "Ääninumero:" + QString::number(lähteet.Ohjeen_äänitunnus(osa, kenttä.number)));
    for (const TextPicture& kuva : pictures(*teksti))
        if (kuva.name == Opettajan_kuva)
            replacePicture(*teksti, kuva.position, lähteet.Viitekuvat({Opettajan_kuva}).take().front(), kuva.size);
    return teksti;
}

QByteArray Rtf_muodossa(const Asiakirja& teksti)
{
    return teksti ? writeRtf(*teksti) : QByteArray();
}

void Lisää_asiakirja(QTextCursor& kohdistin, const Asiakirja& teksti)
{
    if (teksti)
        insertWithFields(kohdistin, QTextDocumentFragment(teksti.get()));
}

// The exercise's own title goes before the general message, and without either there is no title.
// A matching row whose title is blank yields null from Viimeistele, and the search goes on to the
// next row.
Asiakirja Tehtävänanto(const Aukkoajo& ajo, Ohjelähteet& lähteet)
{
    const auto [avainsana, viesti] = Hae_otsikon_avain(ajo);
    if (viesti == 0 || !ajo.Säännöt.Ohjeet_tekstissä)
        return {};
    for (const Otsikkorivi& rivi : ajo.Tehtävä.Otsikkotaulukko)
        if (rivi.Avainsana.compare(avainsana, Qt::CaseInsensitive) == 0)
            if (Asiakirja oma = Viimeistele(rivi.Otsikko, Otsikon_ääni, lähteet))
                return oma;

    const QString teksti = lähteet.Viesti(viesti);
    if (teksti.isEmpty())
        return {};
    auto otsikko = std::make_unique<QTextDocument>();
    QTextCharFormat muotoilu;
    muotoilu.setFontFamilies({"Times New Roman"});
    muotoilu.setFontPointSize(14);
    QTextCursor(otsikko.get()).insertText(teksti, muotoilu);
    return otsikko;
}

Asiakirja Tehtäväteksti(const Aukkoajo& ajo, Ohjelähteet& lähteet)
{
    return Viimeistele(ajo.Tehtävä.Tehtävänanto, Tehtävätekstin_ääni, lähteet);
}

/// Opens a paragraph in front of the one that begins at the cursor, and lets `kirjoita` fill it.
void Kappale_eteen(QTextCursor& kohdistin, const std::function<void()>& kirjoita)
{
    // The split leaves an empty paragraph in front, and the old text keeps its formats because
    // they are handed to the new block. The cursor then steps back into the empty one, which is
    // cleared of those formats before it is filled.
    kohdistin.insertBlock(kohdistin.blockFormat(), kohdistin.blockCharFormat());
    kohdistin.movePosition(QTextCursor::PreviousBlock);
    kohdistin.setBlockFormat({});
    kohdistin.setBlockCharFormat({});
    kirjoita();
    QTextBlockFormat väli;
    // A block's length counts its paragraph end, so 1 means empty, and an empty paragraph gets no
    // margin.
    väli.setBottomMargin(kohdistin.block().length() > 1 ? Kappaleväli : 0);
    kohdistin.mergeBlockFormat(väli);
}

/// A link shows its picture or, when that is missing, its words.
void Kirjoita_linkki(QTextCursor& kohdistin, const QImage& kuva, const QString& sanat, const QString& tieto)
{
    const int alku = kohdistin.position();
    if (kuva.isNull()) {
        QTextCharFormat muotoilu;
        muotoilu.setForeground(Qt::blue);
        muotoilu.setFontPointSize(10);
        muotoilu.setFontWeight(QFont::Bold);
        kohdistin.insertText(sanat, muotoilu);
    } else {
        insertPicture(kohdistin, TextPicture::fromImage(kuva));
    }
    createField(*kohdistin.document(), alku, kohdistin.position(), FieldKind::Data, tieto);
}

void Linkki_loppuun(QTextCursor& kohdistin, const QImage& kuva, const QString& sanat)
{
    QTextBlockFormat muotoilu;
    muotoilu.setTopMargin(2 * Kappaleväli);
    kohdistin.insertBlock(muotoilu, {});
    Kirjoita_linkki(kohdistin, kuva, sanat, sanat);
}

std::optional<Field> Etsi_linkki(const QTextDocument& asiakirja, Linkkilaji laji)
{
    const std::vector<Field> kentät = fields(asiakirja);
    const auto kenttä = std::ranges::find(kentät, laji, Linkin_laji);
    return kenttä == kentät.end() ? std::nullopt : std::optional(*kenttä);
}

/// The link that finishes a composition, in its own paragraph after the text.
void Poista_valmislinkki(QTextDocument& asiakirja)
{
    // Starting one character early takes the paragraph break along, so no empty paragraph remains.
    if (const std::optional<Field> valmis = Etsi_linkki(asiakirja, Linkkilaji::Valmis))
        selectRange(asiakirja, valmis->start - 1, valmis->end).removeSelectedText();
}

void Poista_merkityt_alueet(QTextDocument& asiakirja, const std::vector<Lähdejakso>& jaksot)
{
    // From the last passage to the first, so that a removal does not shift those still to come;
    // this relies on the list being in text order.
    for (auto jakso = jaksot.rbegin(); jakso != jaksot.rend(); ++jakso)
        selectRange(asiakirja, jakso->Alku - 1, jakso->Loppu - 1).removeSelectedText();
}

void Korvaa_kaikki(QTextDocument& asiakirja, const QString& kuvio, const QString& tilalle)
{
    // The matches' positions belong to the unedited text, so all are gathered before the first
    // edit and then replaced from the back.
    std::vector<QRegularExpressionMatch> osumat;
    for (const QRegularExpressionMatch& osuma : QRegularExpression(kuvio).globalMatch(documentText(asiakirja)))
        osumat.push_back(osuma);
    for (auto osuma = osumat.rbegin(); osuma != osumat.rend(); ++osuma)
        selectRange(asiakirja, int(osuma->capturedStart()), int(osuma->capturedEnd())).insertText(tilalle);
}

/// Makes running text of what was a form: no filler, no pictures, no indents.
void Tasoita(QTextDocument& asiakirja)
{
    // The order matters. Once pictures are gone, the spaces round them meet; runs with a
    // non-breaking space then shrink to one space, and only after that can spaces at line ends and
    // before punctuation go. "Talo", three non-breaking spaces and a full stop become first "Talo
    // ." and then "Talo.".
    Korvaa_kaikki(asiakirja, QChar(QChar::ObjectReplacementCharacter), {});
    Korvaa_kaikki(asiakirja, "[ \u00a0]*\u00a0[ \u00a0]*", " ");
    Korvaa_kaikki(asiakirja, R"((?m)^ +| +(?=[.,!?]|$))", {});
    for (QTextBlock kappale = asiakirja.begin(); kappale.isValid(); kappale = kappale.next()) {
        QTextBlockFormat muotoilu;
        muotoilu.setBottomMargin(kappale.blockFormat().bottomMargin());
        QTextCursor(kappale).setBlockFormat(muotoilu);
    }
    changeFormat(asiakirja, 0, asiakirja.characterCount(), [](QTextCharFormat& muotoilu) {
        muotoilu = plainFormat(muotoilu);
        muotoilu.clearBackground();
    });
}

} // namespace

// The first match decides: exact data before the searches, and sound before textbook, so data with
// both the sound key and "id=" counts as sound.
Linkkilaji Linkin_laji(const Field& kenttä)
{
    if (kenttä.data == Lisäohjeen_tieto)
        return Linkkilaji::Lisäohje;
    if (kenttä.data == Valmis_tieto)
        return Linkkilaji::Valmis;
    if (kenttä.data == Muokkaa_tieto)
        return Linkkilaji::Muokkaa;
    if (kenttä.data.contains(Äänikenttä, Qt::CaseInsensitive))
        return Linkkilaji::Ääni;
    return kenttä.data.contains("id=", Qt::CaseInsensitive) ? Linkkilaji::Oppikirja : Linkkilaji::Muu;
}

QString Linkin_äänitunnus(const Field& kenttä)
{
    return kenttä.data.toLower().remove(Äänikenttä + ':');
}

// One leading semicolon is dropped, so ";a;b" gives "a" and "b"; empty parts further on are kept.
QStringList Linkin_osat(const Field& kenttä)
{
    return kenttä.data.mid(kenttä.data.startsWith(';') ? 1 : 0).split(';');
}

// The data ";id=5;3;7" gives "3" and "7"; a link of another kind gives an empty list.
QStringList Linkin_pykälät(const Field& kenttä)
{
    QStringList osat = Linkin_laji(kenttä) == Linkkilaji::Oppikirja ? Linkin_osat(kenttä) : QStringList();
    osat.removeIf([](const QString& osa) { return osa.isEmpty() || osa.contains("id=", Qt::CaseInsensitive); });
    return osat;
}

// The places are cursors, which Qt moves along when text before them changes, so Aseta still finds
// them after edits.
Harjoituksen_kuvat::Harjoituksen_kuvat(std::vector<Paikka> paikat, std::function<std::vector<QImage>()> kuvat)
    : m_paikat(std::move(paikat)), m_kuvat(std::move(kuvat))
{
}

Harjoituksen_kuvat Hae_harjoituksen_kuvat(QTextDocument& asiakirja, const Aukkotehtävätietue& tehtävä,
                                          Ohjelähteet& lähteet)
{
    std::vector<Kuvarivi> rivikuvat = tehtävä.Kuvaluettelo;
    std::vector<Kuvarivi> kelluvat = tehtävä.Objektikuvaluettelo;
    std::vector<TextPicture> paikat;
    QStringList viitteet;
    for (const TextPicture& kuva : pictures(asiakirja)) {
        const bool rivillä = kuva.placement == QTextFrameFormat::InFlow;
        std::vector<Kuvarivi>& luettelo = rivillä ? rivikuvat : kelluvat;
        const auto rivi = std::ranges::find_if(luettelo, [&](const Kuvarivi& ehdokas) {
            return ehdokas.Nimi.trimmed().compare(kuva.name.trimmed(), Qt::CaseInsensitive) == 0 &&
                   !ehdokas.Kuvaviite.trimmed().isEmpty();
        });
        if (rivi == luettelo.end())
            continue;
        // Each row gives its picture once, so places of the same name can differ.
        QString viite = std::exchange(rivi->Kuvaviite, {}).trimmed();
        if (rivillä && viite.contains(Opettajan_kuva, Qt::CaseInsensitive))
            viite = Opettajan_kuva;
        paikat.push_back(kuva);
        viitteet << viite;
    }
    // Sizes and images are matched to the places by index, so `paikat` and `viitteet` have to be
    // filled in step.
    ComingPictures tulossa = lähteet.Viitekuvat(viitteet);
    std::vector<Harjoituksen_kuvat::Paikka> tulevat;
    for (std::size_t i = 0; i < paikat.size(); ++i) {
        resizePicture(asiakirja, paikat[i].position, tulossa.sizes[i], paikat[i].size);
        QTextCursor kohta(&asiakirja);
        kohta.setPosition(paikat[i].position);
        tulevat.push_back({kohta, paikat[i].name, paikat[i].size});
    }
    return {std::move(tulevat), std::move(tulossa.take)};
}

void Harjoituksen_kuvat::Aseta()
{
    if (!m_kuvat)
        return;
    // Emptied before it is called, so a second Aseta does nothing.
    const std::vector<QImage> kuvat = std::exchange(m_kuvat, nullptr)();
    for (std::size_t i = 0; i < m_paikat.size(); ++i) {
        const QTextCursor& kohta = m_paikat[i].Kohta;
        // The cursor is null if its document has been deleted meanwhile.
        if (kohta.isNull())
            continue;
        QTextDocument& asiakirja = *kohta.document();
        const int paikka = kohta.position();
        const QTextCharFormat muoto = formatAt(asiakirja, paikka);
        // The text may have changed since the place was noted, so only a picture that still bears
        // the noted name is replaced.
        if (!muoto.isImageFormat() || pictureOfFormat(asiakirja, muoto.toImageFormat()).name != m_paikat[i].Nimi)
            continue;
        if (kuvat[i].isNull())
            resizePicture(asiakirja, paikka, {}, m_paikat[i].Laatikko); // the size that it had
        else
            replacePicture(asiakirja, paikka, kuvat[i], m_paikat[i].Laatikko);
    }
}

QByteArray Muodosta_tehtävänanto(const Aukkoajo& ajo, Ohjelähteet& lähteet)
{
    return Rtf_muodossa(Tehtävänanto(ajo, lähteet));
}

QByteArray Muodosta_tehtäväteksti(const Aukkoajo& ajo, Ohjelähteet& lähteet)
{
    return Rtf_muodossa(Tehtäväteksti(ajo, lähteet));
}

// Parts go in at position 0, so the last one written ends on top: from above an empty paragraph,
// the task text, the title and the link to the extra instruction. The link that ends a composition
// comes first and does not depend on there being gaps.
Tehtävän_ohjeet::Tehtävän_ohjeet(Aukkoteksti& teksti, const Aukkoajo& ajo, Ohjelähteet& lähteet)
    : m_teksti(teksti), m_ajo(ajo), m_lähteet(lähteet)
{
    const auto alkuun = [&](const std::function<void(QTextCursor&)>& kirjoita) {
        teksti.Lisää(0, [&](QTextCursor& kohdistin) { Kappale_eteen(kohdistin, [&] { kirjoita(kohdistin); }); });
    };
    if (ajo.Kuvaus.Kirjoitelma()) {
        teksti.Lisää(teksti.Tekstin_pituus(), [&](QTextCursor& kohdistin) {
            Linkki_loppuun(kohdistin, lähteet.Linkkikuva("pic3.jpg"), Valmis_tieto);
        });
    }
    if (teksti.Aukkojärjestys().empty())
        return;

    if (ajo.Säännöt.Ohjeet_tekstissä) {
        if (!rtfToText(ajo.Tehtävä.Lisäohjeteksti).trimmed().isEmpty()) {
            alkuun([&](QTextCursor& kohdistin) {
                Kirjoita_linkki(kohdistin, lähteet.Linkkikuva(ajo.Säännöt.Lisäohjekuva_alussa), "Lisäohje",
                                Lisäohjeen_tieto);
            });
        }
        const Asiakirja osat[] = {Tehtävänanto(ajo, lähteet), Tehtäväteksti(ajo, lähteet)};
        for (const Asiakirja& osa : osat)
            if (osa)
                alkuun([&](QTextCursor& kohdistin) { Lisää_asiakirja(kohdistin, osa); });
    }
    alkuun([](QTextCursor&) {});
}

// `Lisäohjeen_pituus` is the state: 0 is closed, otherwise it is the number of characters to take
// out again. It counts the added paragraph break, so one paragraph of 40 characters gives 41, and
// even a blank instruction counts as open.
void Tehtävän_ohjeet::Vaihda_lisäohje()
{
    const std::optional<Field> linkki = Etsi_linkki(m_teksti.Asiakirja(), Linkkilaji::Lisäohje);
    if (!linkki)
        return;
    // It goes in before the link's paragraph ends, so that closing leaves the next paragraph as it was.
    if (Lisäohjeen_pituus > 0) {
        m_teksti.Poista({linkki->end, linkki->end + std::exchange(Lisäohjeen_pituus, 0)});
    } else {
        const auto kirjoita = [&](QTextCursor& kohdistin) {
            kohdistin.insertBlock(kohdistin.blockFormat(), {});
            Lisää_asiakirja(kohdistin, Viimeistele(m_ajo.Tehtävä.Lisäohjeteksti, Lisäohjeen_ääni, m_lähteet));
        };
        Lisäohjeen_pituus = m_teksti.Lisää(linkki->end, kirjoita).Pituus();
    }
    const Aukkosäännöt& säännöt = m_ajo.Säännöt;
    const QImage kuva =
        m_lähteet.Linkkikuva(Lisäohjeen_pituus > 0 ? säännöt.Lisäohjekuva_auki : säännöt.Lisäohjekuva_kiinni);
    // The link's start still holds, as both branches change only text after its end.
    if (!kuva.isNull())
        replacePicture(m_teksti.Asiakirja(), linkki->start, kuva);
}

// Stored positions fit the clone only until something is cut, so the gaps get their own formats
// back and the passages go first; the links are then looked up afresh. The last cut takes all from
// the top through the extra instruction's link, and the instruction too when it is open.
std::unique_ptr<QTextDocument> Tehtävän_ohjeet::Muodosta_tulkinta() const
{
    std::unique_ptr<QTextDocument> tulkinta(m_teksti.Asiakirja().clone());
    for (const int aukko : m_teksti.Aukkojärjestys()) {
        const Aukkotietue& tietue = m_teksti.Aukko(aukko);
        selectRange(*tulkinta, tietue.Aukon_alku, tietue.Aukon_loppu).setCharFormat(tietue.Muotoilu);
    }
    Poista_merkityt_alueet(*tulkinta, m_teksti.Lähdejaksot());
    Poista_valmislinkki(*tulkinta);
    if (const std::optional<Field> lisäohje = Etsi_linkki(*tulkinta, Linkkilaji::Lisäohje))
        selectRange(*tulkinta, 0, lisäohje->end + Lisäohjeen_pituus).removeSelectedText();
    Tasoita(*tulkinta);
    return tulkinta;
}

// Unlike the version for reading, this one keeps the title, the look of the gaps and the source
// passages.
std::unique_ptr<QTextDocument> Tehtävän_ohjeet::Muodosta_tuloste() const
{
    std::unique_ptr<QTextDocument> tuloste(m_teksti.Asiakirja().clone());
    Poista_valmislinkki(*tuloste);
    // The extra instruction's link has a paragraph of its own; an open instruction takes its place.
    if (const std::optional<Field> lisäohje = Etsi_linkki(*tuloste, Linkkilaji::Lisäohje))
        selectRange(*tuloste, lisäohje->start, lisäohje->end + 1).removeSelectedText();
    return tuloste;
}

std::unique_ptr<QTextDocument> Tehtävän_ohjeet::Muodosta_tulkintanäkymä() const
{
    std::unique_ptr<QTextDocument> tulkinta = Muodosta_tulkinta();
    QTextCursor loppu(tulkinta.get());
    loppu.movePosition(QTextCursor::End);
    // Added only after the text has been flattened, since Tasoita would remove the link's picture.
    Linkki_loppuun(loppu, m_lähteet.Linkkikuva("pic4.jpg"), Muokkaa_tieto);
    return tulkinta;
}

// Tasoita joins only runs that hold a non-breaking space, so runs of ordinary spaces are shortened
// here.
QString Anna_tulkinta_vihkoteksti(const QTextDocument& tulkinta)
{
    static const QRegularExpression& välit = *new QRegularExpression(" {2,}");
    return documentText(tulkinta).replace(välit, " ").trimmed();
}

QStringList Vihkon_viitteet(const Aukkotehtävätietue& tehtävä)
{
    QStringList viitteet;
    for (const Kielioppiaihe& viite : tehtävä.Oppikirjapykälät)
        viitteet << viite.Kohde();
    // At least two entries come out: a single reference is followed by one "TYHJÄ", none gives
    // two, and more than two are all kept.
    while (viitteet.size() < 2)
        viitteet << "TYHJÄ";
    return viitteet;
}

} // namespace orvi
