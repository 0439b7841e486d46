#pragma once

#include "framework/common/progress_window.h"
#include "framework/content/product.h"

#include <functional>
#include <future>

class QPainter;

namespace orvi {

/// The splash: the program's name over the status lines of its load steps.
///
/// All of it but the status lines and the bar, the name plate or a program's own picture, is made on a thread of its
/// own while the loading goes on, and the splash is painted at the first step that finds that made and the window on
/// the screen: the loading never waits for the splash. Where the loading is over first, the next window comes before
/// a splash could be seen.
class frmKäynnistys : public Edistymisikkuna {
public:
    explicit frmKäynnistys(Tuote tuote);

    void Lisää_tilarivi(const QString& teksti);
    /// How many status lines fill the bar.
    void Aseta_vaiheita(int vaiheita) { m_vaiheita = std::max(1, vaiheita); }
    /// A program's own splash: the picture that `tee_kuva` makes, with the version under the status lines, in place of
    /// the name plate. `tee_kuva` runs on another thread, so it may touch nothing that the loading uses.
    void Aseta_kuva(std::function<QImage()> tee_kuva, const QString& versio);
    /// The size that the picture is shown at, in the window's device pixels.
    QSize Kuvan_koko() const;
    /// Goes, and deletes itself, once the program's next window is on the screen: the screen is never empty between
    /// the two, and that window does not wait for this one to be taken down.
    void Väistä_seuraavaa_ikkunaa();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    /// The window's picture without its status lines and bar, on its own thread: what `piirrä_kuva` draws at the top,
    /// or the name plate where there is no `piirrä_kuva` or it draws nothing and says so.
    void Aloita_tausta(std::function<bool(QPainter&, const QRect&)> piirrä_kuva);
    /// Whether that is made; takes it over once it is.
    bool Tausta_valmis();

    Tuote m_tuote;
    QStringList m_rivit;
    int m_vaiheita;
    std::future<QImage> m_tuleva_tausta;
    QImage m_tausta;
    bool m_maalattu = false;
};

} // namespace orvi
