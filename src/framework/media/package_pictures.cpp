/*
 * Fetches pictures from package files, decodes them and keeps the results for reuse. Packages are
 * opened once by Paketti, and their members are read on the calling thread; Aloita starts the
 * decoding and Valmista collects it, which lets several pictures be decoded at once. Decoded
 * pictures go to a cache limited by bytes, while Piirros keeps the source bytes of drawings, which
 * are drawn anew for each size. Näytä_pakettikuvat combines both for the screen. A failed picture
 * becomes a null image in its own place, and Ilmoita tells the pupil once per package.
 */
#include "framework/media/package_pictures.h"

#include "platform/base/beside.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/pictures.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <future>

namespace orvi {
namespace {
// The cache counts the bytes of the decoded images: 12 << 20 is 12,582,912, room for four pictures
// of 1024 x 768 at four bytes a pixel.
constexpr qsizetype Välimuistin_tavut = qsizetype{12} << 20;
constexpr int Taustoja = 10;
constexpr int Pintoja = 5;

QString Avain(const QString& paketti, const mKuvaPaketti::Jäsen& jäsen)
{
    // The member is a number or a name, and either is written after the bar: member 3 of "pin.kiz"
    // gets the key "pin.kiz|3".
    return std::visit([&](const auto& j) { return paketti + QStringLiteral("|%1").arg(j); }, jäsen);
}

QImage Venytä(const QImage& kuva, QSize koko)
{
    return kuva.isNull() ? QImage() : kuva.scaled(koko, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// A picture made to be shown, and the photo decoded on its way, which is kept at its own size.
struct Näytettävä {
    QImage kuva;
    QImage purettu;
};
} // namespace

mKuvaPaketti::mKuvaPaketti(const mAsetukset& asetukset, Random& random)
    : m_asetukset(asetukset), m_random(random), m_kuvat(Välimuistin_tavut)
{
}

QImage mKuvaPaketti::Kuva(const QString& paketti, const Jäsen& jäsen)
{
    // The result has one place for each request even when loading fails, so front() always has an
    // element.
    return Kuvat({{paketti, jäsen}}).front();
}

std::vector<QImage> mKuvaPaketti::Kuvat(const std::vector<std::pair<QString, Jäsen>>& kuvat)
{
    return Lataa(kuvat, {}, [](const QByteArray& tavut, const QString& polku) { return decodePicture(tavut, polku); });
}

void mKuvaPaketti::Ennakoi(const QString& paketti, const Jäsen& jäsen)
{
    const QString avain = Avain(paketti, jäsen);
    // Member 0 means no picture, here as in the other loaders.
    if (jäsen == Jäsen(0) || m_kuvat.contains(avain))
        return;
    try {
        const Ohjelmapaketti& avattu = Paketti(paketti);
        // Only one picture is held in advance, so a new one replaces one that was never fetched.
        // Aloita takes it over when the same key is asked for; the key has no size in it, so a
        // request for a middle part does not match.
        m_ennakoitu.emplace(
            avain, beside([](const QByteArray& tavut, const QString& polku) { return decodePicture(tavut, polku); },
                          std::visit([&](const auto& j) { return avattu.member(j); }, jäsen), avattu.path()));
    } catch (const FileError& virhe) {
        Ilmoita(paketti, virhe);
    }
}

std::vector<QImage> mKuvaPaketti::Keskiosat(const std::vector<std::pair<QString, Jäsen>>& kuvat, QSize koko)
{
    // The size becomes part of the key, as in "pin.kiz|3|120x90", so a cut picture never stands in
    // for the whole one or for another size.
    return Lataa(kuvat, QStringLiteral("|%1x%2").arg(koko.width()).arg(koko.height()),
                 [koko](const QByteArray& tavut, const QString& polku) { return decodeMiddle(tavut, polku, koko); });
}

std::function<QImage()> mKuvaPaketti::Keskiosan_purku(const QString& paketti, const Jäsen& jäsen, QSize koko)
{
    try {
        const Ohjelmapaketti& avattu = Paketti(paketti);
        // The member is read now, and the function owns its bytes, path and size. It uses neither
        // this object nor the package, so it can run later and elsewhere. What it decodes is not
        // put in the cache.
        return [tavut = std::visit([&](const auto& j) { return avattu.member(j); }, jäsen), polku = avattu.path(),
                koko]() -> QImage {
            try {
                return decodeMiddle(tavut, polku, koko);
            } catch (const FileError& virhe) {
                // Only logged: Ilmoita needs this object, which the function does not hold.
                qWarning() << virhe.what();
                return {};
            }
        };
    } catch (const FileError& virhe) {
        Ilmoita(paketti, virhe);
        return [] { return QImage(); };
    }
}

std::vector<QImage> mKuvaPaketti::Lataa(const std::vector<std::pair<QString, Jäsen>>& kuvat, const QString& avain,
                                        const Purkaja& pura)
{
    Purettavat purettavat = Aloita(kuvat, avain, pura, Purkutapa::Odotettava);
    return Valmista(purettavat);
}

ComingPictures mKuvaPaketti::Kuvat_tulossa(const std::vector<std::pair<QString, Jäsen>>& kuvat)
{
    // The pending work holds futures, which cannot be copied; sharing it keeps the function
    // copyable. The pictures are moved out by the first call, so a second one would get an empty
    // list. The function also uses this object, which must still exist when it is called.
    auto purettavat = std::make_shared<Purettavat>(Aloita(
        kuvat, {}, [](const QByteArray& tavut, const QString& polku) { return decodePicture(tavut, polku); },
        Purkutapa::Tuleva));
    std::vector<QSize> koot = purettavat->Koot;
    return {std::move(koot), [this, purettavat] { return Valmista(*purettavat); }};
}

mKuvaPaketti::Purettavat mKuvaPaketti::Aloita(const std::vector<std::pair<QString, Jäsen>>& kuvat, const QString& avain,
                                              const Purkaja& pura, Purkutapa tapa)
{
    Purettavat purettavat{.Tulos = std::vector<QImage>(kuvat.size()), .Koot = std::vector<QSize>(kuvat.size())};
    // Read here, decoded side by side: the decoding is what takes the time.
    for (size_t i = 0; i < kuvat.size(); ++i) {
        const auto& [paketti, jäsen] = kuvat[i];
        if (jäsen == Jäsen(0))
            continue;
        const QString kuvan_avain = Avain(paketti, jäsen) + avain;
        // The image is copied at once, since a later insertion may push the cached one out and
        // leave the pointer dangling.
        if (const QImage* valmis = m_kuvat.object(kuvan_avain)) {
            purettavat.Tulos[i] = *valmis;
            purettavat.Koot[i] = valmis->size();
            continue;
        }
        if (m_ennakoitu && m_ennakoitu->first == kuvan_avain) {
            purettavat.Työt.push_back({i, paketti, kuvan_avain, std::move(m_ennakoitu->second)});
            // The future has been moved away, so the slot must be emptied; otherwise a later
            // request for this key would wait on a future without a result.
            m_ennakoitu.reset();
            continue;
        }
        try {
            const Ohjelmapaketti& avattu = Paketti(paketti);
            const QByteArray tavut = std::visit([&](const auto& j) { return avattu.member(j); }, jäsen);
            // The size is taken from the undecoded bytes, so that the caller knows it before the
            // picture is ready.
            if (tapa == Purkutapa::Tuleva)
                purettavat.Koot[i] = photoSize(tavut);
            // The index goes along because the skipped and cached pictures have no job, so a job's
            // position is not that of its picture.
            purettavat.Työt.push_back({i, paketti, kuvan_avain,
                                       besideOrHere(
                                           // A single picture that is waited for is decoded where it is needed.
                                           tapa == Purkutapa::Tuleva || kuvat.size() > 1,
                                           [](const Purkaja& pura, const QByteArray& tavut, const QString& polku) {
                                               return pura(tavut, polku);
                                           },
                                           pura, tavut, avattu.path())});
        } catch (const FileError& virhe) {
            // Only this picture is lost: its place stays null and the loop goes on with the
            // others.
            Ilmoita(paketti, virhe);
        }
    }
    return purettavat;
}

std::vector<QImage> mKuvaPaketti::Valmista(Purettavat& purettavat)
{
    // The jobs are taken out first, as a future can give its result only once.
    for (Purettavat::Työ& työ : std::exchange(purettavat.Työt, {})) {
        try {
            QImage& kuva = purettavat.Tulos[työ.Kohta];
            // A decoding error comes out of get(), before anything is stored. The place then stays
            // null and the cache gets no entry, so a later request tries again.
            kuva = työ.Kuva.get();
            // The cache owns the new image and may delete it at once if it is larger than the
            // whole limit, which is why the result keeps its own copy.
            m_kuvat.insert(työ.Avain, new QImage(kuva), kuva.sizeInBytes());
        } catch (const FileError& virhe) {
            Ilmoita(työ.Paketti, virhe);
        }
    }
    return std::exchange(purettavat.Tulos, {});
}

QImage mKuvaPaketti::Venytetty(const QString& paketti, const Jäsen& jäsen, QSize koko)
{
    if (jäsen == Jäsen(0))
        return {};
    try {
        const Ohjelmapaketti& avattu = Paketti(paketti);
        // Decoded for the wanted size and handed straight to the caller; the cache is neither
        // asked nor filled.
        return decodeStretched(std::visit([&](const auto& j) { return avattu.member(j); }, jäsen), avattu.path(), koko);
    } catch (const FileError& virhe) {
        Ilmoita(paketti, virhe);
        return {};
    }
}

void mKuvaPaketti::Ilmoita(const QString& paketti, const FileError& virhe)
{
    qWarning() << virhe.what();
    if (!m_ilmoitetut.contains(paketti)) {
        // Noted before the message is shown, so that another failure in the same package while it
        // is open does not bring up a second one.
        m_ilmoitetut << paketti;
        Virhe({.title = "Virhe",
               .text = "Kuvan lataaminen epäonnistui.\n\nKuvatiedosto " + QFileInfo(virhe.path()).fileName() +
                       " puuttuu tai on vioittunut. Voit jatkaa ilman sen kuvia; kerro asiasta opettajalle.",
               .doing = "Kuvan lataus",
               .reason = QString::fromUtf8(virhe.what())});
    }
}

QPixmap mKuvaPaketti::Näytä_pakettikuva(const QString& paketti, const Jäsen& jäsen, QSize koko)
{
    return Näytä_pakettikuvat(paketti, {{jäsen, koko}}).front();
}

std::vector<QPixmap> mKuvaPaketti::Näytä_pakettikuvat(const QString& paketti,
                                                      const std::vector<std::pair<Jäsen, QSize>>& kuvat)
{
    const qreal tarkkuus = qGuiApp->devicePixelRatio();
    const bool rinnakkain = kuvat.size() > 1;
    // Read here, where the packages and the cache are kept; the decoding, drawing and stretching, which take the
    // time, side by side. A photo decoded on its way is kept at its own size as Kuva keeps it.
    std::vector<std::future<Näytettävä>> työt;
    for (std::size_t i = 0; i < kuvat.size(); ++i) {
        const auto& [jäsen, koko] = kuvat[i];
        // Sizes come in logical units, while the image is made in device pixels: 100 x 80 at a
        // ratio of 1.5 becomes 150 x 120.
        const QSize pisteinä = koko * tarkkuus;
        const QImage* valmis = m_kuvat.object(Avain(paketti, jäsen));
        std::optional<QByteArray> tavut;
        // Bytes are read only for a photo that is not cached. If the reading fails they stay
        // unset, and the last branch below goes through Kuva, which reports the error.
        if (!pisteinä.isEmpty() && !valmis && !Piirros(paketti, jäsen)) {
            try {
                tavut = std::visit([&](const auto& j) { return Paketti(paketti).member(j); }, jäsen);
            } catch (const FileError&) { // Kuva tells the pupil
            }
        }
        if (pisteinä.isEmpty()) {
            // An empty size still gets a job, because the collecting loop pairs jobs and requests
            // by index.
            työt.push_back(besideOrHere(false, [] { return Näytettävä{}; }));
        } else if (const QByteArray* piirros = Piirros(paketti, jäsen)) {
            työt.push_back(besideOrHere(
                rinnakkain,
                [](const QByteArray& piirros, const QString& polku, QSize pisteinä) {
                    // Drawn directly at the size in pixels instead of being stretched from a
                    // finished image, so it stays sharp at each size.
                    return Näytettävä{.kuva = decodePicture(piirros, polku, pisteinä), .purettu = {}};
                },
                *piirros, Paketti(paketti).path(), pisteinä));
        } else if (tavut) {
            työt.push_back(besideOrHere(
                rinnakkain,
                [](const QByteArray& tavut, const QString& polku, QSize pisteinä) {
                    QImage purettu = decodePicture(tavut, polku);
                    // Both images are returned, as the job itself must not touch the cache; the
                    // calling thread stores the photo after get().
                    return Näytettävä{.kuva = Venytä(purettu, pisteinä), .purettu = purettu};
                },
                std::move(*tavut), Paketti(paketti).path(), pisteinä));
        } else {
            työt.push_back(besideOrHere(
                rinnakkain,
                [](const QImage& kuva, QSize pisteinä) {
                    return Näytettävä{.kuva = Venytä(kuva, pisteinä), .purettu = {}};
                },
                valmis ? *valmis : Kuva(paketti, jäsen), pisteinä));
        }
    }
    std::vector<QPixmap> tulos;
    for (size_t i = 0; i < kuvat.size(); ++i) {
        Näytettävä valmis;
        try {
            valmis = työt[i].get();
        } catch (const FileError&) { // a picture that cannot be decoded or drawn: Kuva tells the pupil
            // Kuva tries once more by the ordinary route, so the error is logged and shown there,
            // and the list still gets its pixmap for this place.
            tulos.push_back(stretched(Kuva(paketti, kuvat[i].first), kuvat[i].second));
            continue;
        }
        // The unstretched photo is what is kept, so one entry serves later requests at other
        // sizes.
        if (!valmis.purettu.isNull())
            m_kuvat.insert(Avain(paketti, kuvat[i].first), new QImage(valmis.purettu), valmis.purettu.sizeInBytes());
        QPixmap pixmap = QPixmap::fromImage(std::move(valmis.kuva));
        // Without the ratio a pixmap of 150 x 120 pixels would be laid out at that size instead of
        // at 100 x 80.
        pixmap.setDevicePixelRatio(tarkkuus);
        tulos.push_back(std::move(pixmap));
    }
    return tulos;
}

const QByteArray* mKuvaPaketti::Piirros(const QString& paketti, const Jäsen& jäsen)
{
    if (jäsen == Jäsen(0))
        return nullptr;
    const QString avain = Avain(paketti, jäsen);
    auto löydetty = m_piirrokset.find(avain);
    if (löydetty == m_piirrokset.end()) {
        std::optional<QByteArray> piirros;
        try {
            QByteArray tavut = std::visit([&](const auto& j) { return Paketti(paketti).member(j); }, jäsen);
            if (isDrawing(tavut))
                piirros = std::move(tavut);
        } catch (const FileError&) { // Kuva tells the pupil
        }
        // The answer is kept even when it is no: a photo or an unreadable member gets an empty
        // entry, so the package is not read again just to ask this.
        löydetty = m_piirrokset.emplace(avain, std::move(piirros)).first;
    }
    // Points into the map's own entry, which stays in place when others are added.
    return löydetty->second ? &*löydetty->second : nullptr;
}

bool mKuvaPaketti::Onko_kuvaa(const QString& paketti, const Jäsen& jäsen)
{
    try {
        const Ohjelmapaketti& avattu = Paketti(paketti);
        // Numbers run from 1 to the package's count, so 0, the mark for no picture, gives false. A
        // package that cannot be opened also gives false, without a message to the pupil.
        if (const int* numero = std::get_if<int>(&jäsen))
            return *numero >= 1 && *numero <= avattu.count();
        return avattu.find(std::get<QString>(jäsen)).has_value();
    } catch (const FileError&) {
        return false;
    }
}

QStringList mKuvaPaketti::Jäsenet(const QString& paketti)
{
    try {
        return Paketti(paketti).names();
    } catch (const FileError&) {
        return {};
    }
}

QImage mKuvaPaketti::Harjoitustausta()
{
    return Kuva(m_asetukset.Olemuspaketti(Olemuslaji::Harjoitustaustat), m_random.between(1, Taustoja));
}

QImage mKuvaPaketti::Arvottu_pinta(const QString& paketti)
{
    return Kuva(paketti, m_random.between(1, Pintoja));
}

QPixmap mKuvaPaketti::Pinnoite(int numero)
{
    return QPixmap::fromImage(Kuva("pin.kiz", numero));
}

const Ohjelmapaketti& mKuvaPaketti::Paketti(const QString& nimi)
{
    // Opened on first use and kept under the name as given. If opening throws, no entry is added,
    // so the next call tries again.
    if (!m_paketit.contains(nimi))
        m_paketit.try_emplace(nimi, QDir::isAbsolutePath(nimi) ? nimi : m_asetukset.Kuvapolku(nimi));
    return m_paketit.at(nimi);
}

} // namespace orvi
