#pragma once

#include "framework/scoring/small_window.h"

class QLabel;

namespace orvi {

/// The window of an item's help screen. Its text grows with the window.
class frmApu : public Pienikkuna {
public:
    struct Säännöt {
        QString Otsikko;
        bool Näppäin_sulkee = false;
        bool Kuva_vieressä = false; ///< a fixed window with a picture left of the text
    };

    frmApu(const Säännöt& säännöt, const Palkkikuvat& kuvat, QWidget* parent);

    /// Shows the picture beside the text, or else in the text's placeholder, which goes when the picture is null.
    void Aseta_kuva(const QImage& kuva);

protected:
    void Asettele(QRect alue) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_näppäin_sulkee;
    QLabel* m_kuvaruutu = nullptr;
    QImage m_kuva;
};

} // namespace orvi
