/*
 * Reads and writes what a gap exercise needs from outside: the task with its settings, the book
 * text, pictures, sounds and the pupil's unfinished answers. `Lue_ajo` builds the run that the
 * rest relies on, and replaces a damaged task by a notice that is shown as a task. Unfinished
 * answers all go by the path from `Tulkintatiedosto`, where an empty path means that nothing is
 * kept. File errors in those methods are caught here and reported, logged or turned into a plain
 * result.
 */
#include "exercises/gapfill/window/gap_content.h"

#include "exercises/gapfill/engine/saved_answers.h"
#include "framework/content/gap_clips.h"
#include "framework/exercise/answer_marks.h"
#include "platform/base/files.h"
#include "platform/base/ini.h"
#include "platform/base/numbers.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/pictures.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace orvi {

namespace {

const QString Aikaisempi_löytyi = "Aikaisempi harjoitus löytyi!";

/// 96 dots an inch, the size of a logical pixel.
constexpr double Pisteitä_metrillä = 3780;

/// For content that the exercise can do without.
template <typename Lukija>
auto Lue_jos_voi(Lukija lue) -> std::optional<decltype(lue())>
{
    try {
        return lue();
    } catch (const FileError& virhe) {
        // Missing is normal for optional content and passes silently; a file that is there but
        // cannot be read is logged. Both give an empty result, and exceptions other than
        // `FileError` go on to the caller.
        if (virhe.kind() != FileError::Kind::Missing)
            qWarning() << virhe.what();
        return {};
    }
}

} // namespace

// Empty only when the task file is missing. A file that cannot be read gives a run that holds just
// a notice, so the caller can tell the two apart.
std::optional<Aukkoajo> Aukkosisältö::Lue_ajo() const
{
    const mAsetukset& asetukset = m_palvelut.asetukset;
    const Nykyinen_harjoitus& harjoitus = m_palvelut.harjoitus;
    // Optional, so that the task can be filled inside the `try` and still be used after it.
    std::optional<Aukkotehtävätietue> tehtävä;
    try {
        tehtävä.emplace(Lue_aukkotehtävä(asetukset.Harjoituksen_polku(Numero(), ".tht")));
    } catch (const FileError& virhe) {
        if (virhe.kind() == FileError::Kind::Missing)
            return {};
        // The file is there: the pupil is told which one cannot be read, not that it is missing.
        qWarning() << virhe.what();
        return Ilmoitusajo("\nTehtävän tiedosto " + QFileInfo(virhe.path()).fileName() +
                           " on vioittunut. Valitse toinen harjoitus ja kerro asiasta opettajalle.");
    }

    const Väripaletti paletti = asetukset.Valinnat().Värit();
    Aukkoajo ajo{.Tehtävä = std::move(*tehtävä),
                 .Kuvaus = {Numero(), harjoitus.Harjoitustyyppi, harjoitus.Harjoituksen_alatyyppi,
                            harjoitus.Aukkoharjoituksen_laji},
                 .Säännöt = Aukkosäännöt::Ohjelmalle(asetukset.tuote.ohjelma),
                 .Numeroi_tehtäväkohdat = asetukset.Valinnat().Numeroi_tehtäväkohdat,
                 .Värit = {Virhemerkki::Asetuksista(paletti).Väri, paletti.Merkkiväri_keltainen}};
    // Without this file the run keeps its default settings. They are read last because they depend
    // on the run's type.
    if (const auto ini = Lue_jos_voi([&] { return IniFile::read(asetukset.Datapolku("Aukkocfg.ini")); }))
        ajo.Asetukset = Lue_aukkoasetukset(*ini, ajo.Tyyppi());
    return ajo;
}

// The notice for the case in which `Lue_ajo` gives nothing.
Aukkoajo Aukkosisältö::Puuttuva_ajo() const
{
    return Ilmoitusajo("\nTehtävän tiedostoa ei ole");
}

Aukkoajo Aukkosisältö::Ilmoitusajo(const QString& teksti) const
{
    QTextDocument ilmoitus;
    ilmoitus.setPlainText(teksti);
    // A task carries its document as RTF, so the notice is turned into RTF and can be shown the
    // way a task is. The description and colours keep their defaults.
    return {.Tehtävä = {.Asiakirja = writeRtf(ilmoitus)},
            .Säännöt = Aukkosäännöt::Ohjelmalle(m_palvelut.asetukset.tuote.ohjelma)};
}

QByteArray Aukkosisältö::Lue_kirjateksti() const
{
    // No book text and an unreadable one both come out as empty bytes.
    return Lue_jos_voi([&] { return Lue_lisäteksti(m_palvelut.asetukset.Harjoituksen_polku(Numero(), ".rht")); })
        .value_or(QByteArray());
}

Äänisegmenttitietue Aukkosisältö::Lue_kirjan_segmentit() const
{
    // Not read through `Lue_jos_voi`, so an exception from here reaches the caller.
    return Lue_kirjan_äänisegmentit(pathIn(m_palvelut.asetukset.Äänikansio, Segmenttipaketti), Numero());
}

// Empty when saving is switched off or the user has no folder. The methods below take that as
// nothing to do, and call this inside their `try`, so that a `FileError` over the path is handled
// like one over the file.
QString Aukkosisältö::Tulkintatiedosto() const
{
    const QString& kansio = m_palvelut.oppilas.Käyttäjä().Tiedostotunnus;
    if (!m_palvelut.asetukset.Tulkintatietojen_tallennus || kansio.isEmpty())
        return {};
    return Tulkinnan_polku(m_palvelut.asetukset.Tulkintakansio, kansio, Numero());
}

// An empty list means starting from the beginning: nothing is kept, no file was found, the pupil
// declined, or reading failed. Only the last is reported as an error.
QStringList Aukkosisältö::lataa_kesken_jäänyt_tulkinta_harjoitus() const
{
    try {
        const QString polku = Tulkintatiedosto();
        if (polku.isEmpty())
            return {};
        // A classmate's folder at the pupil's folder's name is never used: what the pupil types goes to a folder of
        // the pupil's own beside it, and the pupil is told where.
        if (const auto vieras = Etsi_vieras_tulkintakansio(polku))
            m_palvelut.Ilmoita_virhe(
                {.title = "Huomio",
                 .text = vieras->syy.ownMessage + "\n\nKeskeneräinen harjoituksesi tallennetaan omaan kansioosi " +
                         QDir::toNativeSeparators(vieras->oma_kansio) + ", josta opettajakin sen löytää.",
                 .doing = "Keskeneräisen harjoituksen kansio",
                 .reason = QString::fromUtf8(vieras->syy.what()) + "; tallennetaan kansioon " + vieras->oma_kansio,
                 .box = Failure::Box::Warning});
        if (!Tulkinta_löytyy(polku))
            return {};
        // The waiting notice has to go before a question that needs an answer.
        m_palvelut.odotus.Sulje();
        if (askYesNo(Aikaisempi_löytyi, "Haluatko jatkaa aikaisempaa harjoitusta?"))
            return Lue_tulkinta(polku);
    } catch (const FileError& virhe) {
        // A refused file has a message of its own, which names its owner.
        m_palvelut.Ilmoita_virhe(Tiedoston_virhe(
            "Virhe", "Aikaisempaa harjoitusta ei voitu avata.\n\n" + virhe.path() + '\n' + virhe.ownMessage,
            "Keskeneräisen harjoituksen luku", virhe));
    }
    return {};
}

void Aukkosisältö::tallenna_kesken_jäänyt_tulkinta_harjoitus(const QStringList& vastaukset, bool kysy,
                                                             bool vihkossa) const
{
    try {
        const QString polku = Tulkintatiedosto();
        if (polku.isEmpty())
            return;
        // The file holds only what the next opening offers to go on from; the notebook has a text of every visit.
        QString kysymys = "Haluatko korvata aikaisemman harjoituksen?\n\nHarjoituksesta on tallessa aikaisempi "
                          "keskeneräinen versio. Jos korvaat sen tällä, jatkat ensi kerralla tästä.";
        if (vihkossa)
            kysymys += " Valintasi ei muuta vihkoon tallennettuja tekstejä.";
        // The order of the tests matters: the question comes only when asking is wanted and an
        // earlier file exists. Without `kysy`, or without a file, the answers are written at once.
        // A "no" leaves the earlier file as it was.
        if (!kysy || !Tulkinta_löytyy(polku) || askYesNo(Aikaisempi_löytyi, kysymys))
            Tallenna_tulkinta(polku, vastaukset);
    } catch (const FileError& virhe) {
        m_palvelut.Ilmoita_virhe(Tiedoston_virhe(
            "Virhe", "Keskeneräistä harjoitusta ei voitu tallentaa.\n\n" + virhe.path() + '\n' + virhe.detail(),
            "Keskeneräisen harjoituksen tallennus", virhe));
    }
}

// For saving without any dialog: a failure goes to the log and comes back as false. When nothing
// is to be kept the result is true, since then nothing has failed.
bool Aukkosisältö::Tallenna_tulkinta_kysymättä(const QStringList& vastaukset) const
{
    try {
        if (const QString polku = Tulkintatiedosto(); !polku.isEmpty())
            Tallenna_tulkinta(polku, vastaukset);
        return true;
    } catch (const FileError& virhe) {
        m_palvelut.loki.Kirjaa(m_palvelut.oppilas.Käyttäjä().Nimi, "Keskeneräisen harjoituksen tallennus",
                               virhe.what());
        return false;
    }
}

bool Aukkosisältö::Tulkinta_tallessa() const
{
    try {
        const QString polku = Tulkintatiedosto();
        return !polku.isEmpty() && Tulkinta_löytyy(polku);
    } catch (const FileError&) {
        return false; // the name or the file is no good, which opening tells
    }
}

QString Aukkosisältö::Viesti(int numero)
{
    return m_palvelut.viestit.Hae_viesti(numero);
}

QImage Aukkosisältö::Linkkikuva(const QString& nimi)
{
    QImage kuva = Lue_jos_voi([&] { return readPicture(m_palvelut.asetukset.Kuvapolku(nimi)); }).value_or(QImage());
    // A picture's own size goes by its resolution, so that a fine one stays sharp when the text is zoomed.
    kuva.setDevicePixelRatio(std::max(1, roundToEven(kuva.dotsPerMeterX() / Pisteitä_metrillä)));
    return kuva;
}

// The reference's form decides the package: "opettaja" is the first picture of the teacher
// package, a leading number such as "12" picks that number from the word pictures, and anything
// else is a name in the product's own package. A number of 0 counts as a name. The pictures are
// asked for in the order of the references.
ComingPictures Aukkosisältö::Viitekuvat(const QStringList& viitteet)
{
    std::vector<std::pair<QString, mKuvaPaketti::Jäsen>> kuvat;
    for (const QString& viite : viitteet) {
        if (viite == "opettaja")
            kuvat.emplace_back("Optt.KIZ", 1);
        else if (const int numero = leadingInt(viite); numero != 0)
            kuvat.emplace_back(mKuvaPaketti::Sanakuvapaketti, numero);
        else
            kuvat.emplace_back("VJ" + m_palvelut.asetukset.tuote.Tuotekoodi + ".KIZ", viite);
    }
    return m_palvelut.kuvat.Kuvat_tulossa(kuvat);
}

int Aukkosisältö::Ohjeen_äänitunnus(int osa, int kenttä)
{
    return Äänitunnukset(m_palvelut.asetukset.tuote, Numero(), {}).Ohje(osa, kenttä);
}

} // namespace orvi
