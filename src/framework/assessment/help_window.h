#pragma once

#include "framework/assessment/small_window.h"
#include "framework/scoring/help_rules.h"

class QLabel;

namespace orvi {

/// The window of an item's help screen. Its text grows with the window.
class frmApu : public Pienikkuna {
public:
    using Säännöt = Apuikkunan_säännöt;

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
