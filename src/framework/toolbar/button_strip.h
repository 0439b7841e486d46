#pragma once

#include "framework/toolbar/skin.h"

#include <QAbstractButton>

#include <functional>

class QHBoxLayout;
class QSpacerItem;

namespace orvi {

/// The row of picture buttons along the bottom of a small window, in the toolbar's skin.
class Painikenauha : public QWidget {
public:
    /// What lies above the 53-pixel row: a thin line, or the upper trim of the info bar.
    enum class Reunus { Viiva = 2, Lista = 13 };

    Painikenauha(const Palkkikuvat& kuvat, QWidget* parent, Reunus reunus = Reunus::Viiva);

    /// Adds a button to the right of the others, named by its tooltip. It acts on a release inside it. When it is
    /// hidden, the buttons after it close up.
    QAbstractButton* Lisää(Kuvake kuvake, const QString& vihje, std::function<void()> toiminto);
    /// Leaves a gap after the last button: a share of the width, the same whichever buttons show.
    void Lisää_väli(double osuus);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    const Palkkikuvat& m_kuvat;
    Reunus m_reunus;
    QHBoxLayout* m_rivi;
    std::vector<std::pair<QSpacerItem*, double>> m_välit;
};

} // namespace orvi
