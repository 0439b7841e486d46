#pragma once

#include "framework/content/settings.h"
#include "platform/base/package.h"
#include "platform/base/random.h"
#include "platform/base/signal.h"
#include "platform/ui/failure.h"
#include "platform/ui/pictures.h"

#include <QCache>
#include <QImage>
#include <QPixmap>

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace orvi {

/// The pictures of the data packages, decoded once and kept in a cache of bounded size. A package is given by its
/// name in the picture folder or by its full path.
///
/// A picture that cannot be loaded is null, and the pupil is told once for each package. So load when a window is
/// built or laid out, never while painting.
class mKuvaPaketti {
public:
    using Jäsen = std::variant<int, QString>; ///< a member's number or name

    mKuvaPaketti(const mAsetukset& asetukset, Random& random);

    /// At its own size. Member number 0 is no picture.
    QImage Kuva(const QString& paketti, const Jäsen& jäsen);
    /// The same for several, decoded side by side: each is null where `Kuva` would give null.
    std::vector<QImage> Kuvat(const std::vector<std::pair<QString, Jäsen>>& kuvat);
    /// The same, decoded beside the main thread while the caller goes on; it takes them when it needs them. Their
    /// sizes are known at once where their files tell them.
    ComingPictures Kuvat_tulossa(const std::vector<std::pair<QString, Jäsen>>& kuvat);
    /// Starts decoding beside the main thread a picture that `Kuva` is about to be asked for, while the window does
    /// other work: that call then takes it rather than decoding it again. One picture at a time; nothing when it is
    /// in the cache.
    void Ennakoi(const QString& paketti, const Jäsen& jäsen);
    /// Their middles, decoded side by side at a size in pixels, as for previews.
    std::vector<QImage> Keskiosat(const std::vector<std::pair<QString, Jäsen>>& kuvat, QSize koko);
    /// One picture's middle, read here and decoded by the function returned, which may run on any thread; it is
    /// not kept. That function gives a null picture, with a warning, where the member cannot be decoded.
    std::function<QImage()> Keskiosan_purku(const QString& paketti, const Jäsen& jäsen, QSize koko);
    /// Stretched to a size in pixels as it is decoded, and not kept: for a picture that its window keeps while it
    /// shows it, and that would otherwise be kept twice.
    QImage Venytetty(const QString& paketti, const Jäsen& jäsen, QSize koko);
    /// At a size in logical pixels: a drawing is drawn at that size, a photo stretched to it.
    QPixmap Näytä_pakettikuva(const QString& paketti, const Jäsen& jäsen, QSize koko);
    /// The same for members of one package, each at its size, drawn and stretched side by side.
    std::vector<QPixmap> Näytä_pakettikuvat(const QString& paketti, const std::vector<std::pair<Jäsen, QSize>>& kuvat);
    bool Onko_kuvaa(const QString& paketti, const Jäsen& jäsen);
    /// The names of the members; none when the package cannot be read.
    QStringList Jäsenet(const QString& paketti);

    /// The package of the items' pictures.
    inline static const QString Sanakuvapaketti = QStringLiteral("PW.KIZ");
    /// An item's picture from it.
    QImage Sanakuva(int numero) { return Kuva(Sanakuvapaketti, numero); }
    /// One of the ten backgrounds of the pupil's package, at random.
    QImage Harjoitustausta();
    /// One of the five backgrounds of "PalPin.KIZ" or "AukPin.KIZ", at random.
    QImage Arvottu_pinta(const QString& paketti);
    /// A tile of "pin.kiz", for drawTiled.
    QPixmap Pinnoite(int numero);

    /// A picture could not be loaded: what the pupil is to be told, once for each package.
    Signal<const Failure&> Virhe;

private:
    const Ohjelmapaketti& Paketti(const QString& nimi);
    /// The bytes of a member that is a drawing; null for a photo or a member that cannot be read.
    const QByteArray* Piirros(const QString& paketti, const Jäsen& jäsen);
    /// Decodes a member's bytes; it may run on any thread.
    using Purkaja = std::function<QImage(const QByteArray&, const QString&)>;
    std::vector<QImage> Lataa(const std::vector<std::pair<QString, Jäsen>>& kuvat, const QString& avain,
                              const Purkaja& pura);
    /// Pictures on their way: those found in the cache, and the decoding of the rest.
    struct Purettavat {
        struct Työ {
            size_t Kohta;
            QString Paketti;
            QString Avain;
            std::future<QImage> Kuva;
        };
        std::vector<QImage> Tulos;
        std::vector<QSize> Koot;
        std::vector<Työ> Työt;
    };
    enum class Purkutapa {
        Odotettava, ///< waited for at once: several decoded side by side, a single one where it is taken
        Tuleva,     ///< taken later: decoded beside the main thread, with the sizes that the files tell
    };
    /// Reads the members that the cache lacks and starts decoding them.
    Purettavat Aloita(const std::vector<std::pair<QString, Jäsen>>& kuvat, const QString& avain, const Purkaja& pura,
                      Purkutapa tapa);
    /// Waits for the decoding and keeps what it gave in the cache.
    std::vector<QImage> Valmista(Purettavat& purettavat);
    void Ilmoita(const QString& paketti, const FileError& virhe);

    const mAsetukset& m_asetukset;
    Random& m_random;
    std::map<QString, Ohjelmapaketti> m_paketit;
    QStringList m_ilmoitetut;
    QCache<QString, QImage> m_kuvat;
    std::map<QString, std::optional<QByteArray>> m_piirrokset;
    /// The picture that `Ennakoi` decodes, by its key in the cache.
    std::optional<std::pair<QString, std::future<QImage>>> m_ennakoitu;
};

} // namespace orvi
