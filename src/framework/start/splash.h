#pragma once

#include "framework/common/progress_window.h"
#include "framework/content/product.h"

#include <functional>
#include <future>

namespace orvi {

/// The splash: the program's name over the status lines of its load steps.
///
/// Its picture, the name plate or a program's own, is made on a thread of its own while the loading goes on, and the
/// splash is painted at the first step that finds the picture made and the window on the screen: the loading never
/// waits for the splash. Where the loading is over first, the next window comes before a splash could be seen.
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
    void Aloita_kuva(std::function<QImage()> tee_kuva);
    /// Whether the picture is made; takes it over once it is.
    bool Kuva_valmis();

    Tuote m_tuote;
    QStringList m_rivit;
    int m_vaiheita;
    std::future<QImage> m_tuleva_kuva;
    QImage m_kuva;
    QString m_versio;
    bool m_maalattu = false;
};

} // namespace orvi
