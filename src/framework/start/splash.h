#pragma once

#include "framework/common/progress_window.h"
#include "framework/content/product.h"

namespace orvi {

/// The splash: the program's name over the status lines of its load steps.
class frmKäynnistys : public Edistymisikkuna {
public:
    explicit frmKäynnistys(Tuote tuote);

    void Lisää_tilarivi(const QString& teksti);
    /// How many status lines fill the bar.
    void Aseta_vaiheita(int vaiheita) { m_vaiheita = std::max(1, vaiheita); }
    /// A program's own splash: its picture, with the version under the status lines, in place of the name plate.
    void Aseta_kuva(const QImage& kuva, const QString& versio);
    /// The size that the picture is shown at, in the window's device pixels.
    QSize Kuvan_koko() const;
    /// Goes, and deletes itself, once the program's next window is on the screen: the screen is never empty between
    /// the two, and that window does not wait for this one to be taken down.
    void Väistä_seuraavaa_ikkunaa();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    Tuote m_tuote;
    QStringList m_rivit;
    int m_vaiheita;
    QImage m_kuva;
    QString m_versio;
};

} // namespace orvi
