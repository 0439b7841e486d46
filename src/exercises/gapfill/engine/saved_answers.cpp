#include "exercises/gapfill/engine/saved_answers.h"

#include "platform/base/binary.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <QFileInfo>

namespace orvi {

namespace {

constexpr int Pisin_vastaus = 0xffff;
/// An exercise has some dozens of gaps and a composition some pages: a larger file is no pupil's.
constexpr qint64 Tulkinnan_enimmäiskoko = 32 * 1024 * 1024;

/// The file and the pupil's own folder above it are in the shared folder of unfinished answers.
SharedFolder Tulkintakansio(const QString& polku)
{
    return SharedFolder(QFileInfo(QFileInfo(polku).path()).path(), SharedFolder::Subfolders::Pupil);
}

/// Where the file lies (see Tallenna_tulkinta); empty when the pupil's own folder beside a classmate's is not there
/// yet and is not to be made.
QString Tulkinnan_paikka(const QString& polku, bool tee)
{
    try {
        Tulkintakansio(polku).contains(polku);
        return polku;
    } catch (const FileError& virhe) {
        if (virhe.owner.isEmpty())
            throw;
    }
    const QFileInfo tiedosto(polku);
    const QString oma = Tulkintakansio(polku).ownFolderBeside(tiedosto.path(), tee);
    return oma.isEmpty() ? QString() : oma + u'/' + tiedosto.fileName();
}

} // namespace

QString Tulkinnan_polku(const QString& tulkintakansio, const QString& oppilaan_kansio, int harjoitus)
{
    if (!isPlainName(oppilaan_kansio))
        throw FileError(FileError::Kind::Unwritable, tulkintakansio, "Oppilaan kansion nimi ei kelpaa.");
    return pathIn(tulkintakansio, oppilaan_kansio + '/' + zeroPadded(harjoitus, 3) + ".TLK");
}

QString Tallenna_tulkinta(const QString& polku, const QStringList& vastaukset)
{
    BinaryWriter tiedosto;
    tiedosto.int16(sizeOf(vastaukset));
    tiedosto.int16(0);
    for (const QString& vastaus : vastaukset) {
        if (vastaus.size() > Pisin_vastaus)
            throw FileError(FileError::Kind::Unwritable, polku, "Teksti on liian pitkä.");
        tiedosto.int16(static_cast<qint16>(vastaus.size()));
        tiedosto.raw(SalaaTeksti(encode(vastaus)));
    }
    const QString paikka = Tulkinnan_paikka(polku, true);
    Tulkintakansio(paikka).save(paikka, tiedosto.data(), Tulkinnan_enimmäiskoko);
    return paikka;
}

std::optional<Vieras_tulkintakansio> Etsi_vieras_tulkintakansio(const QString& polku)
{
    try {
        Tulkintakansio(polku).contains(polku);
        return std::nullopt;
    } catch (const FileError& virhe) {
        if (virhe.owner.isEmpty())
            throw;
        return Vieras_tulkintakansio{
            .syy = virhe, .oma_kansio = Tulkintakansio(polku).ownFolderBeside(QFileInfo(polku).path(), true)};
    }
}

QStringList Lue_tulkinta(const QString& polku)
{
    const QString paikka = Tulkinnan_paikka(polku, false);
    if (paikka.isEmpty())
        throw FileError(FileError::Kind::Missing, polku, "not saved yet");
    BinaryReader tiedosto(Tulkintakansio(paikka).read(paikka, Tulkinnan_enimmäiskoko), paikka);
    const auto lue_teksti = [&] { return decode(PuraSalaus(tiedosto.raw(static_cast<quint16>(tiedosto.int16())))); };
    const int määrä = tiedosto.checkedCount(tiedosto.int16(), 2);
    lue_teksti(); // element 0 is always empty
    QStringList vastaukset;
    while (vastaukset.size() < määrä)
        vastaukset << lue_teksti();
    return vastaukset;
}

bool Tulkinta_löytyy(const QString& polku)
{
    const QString paikka = Tulkinnan_paikka(polku, false);
    return !paikka.isEmpty() && Tulkintakansio(paikka).contains(paikka);
}

} // namespace orvi
