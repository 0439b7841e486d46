#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace orvi {

/// An option box of the search page: the skin's two state pictures, or a plain box and tick.
class Valintaruutu : public QWidget {
public:
    Valintaruutu(QWidget* isä, std::function<void()> napsautus) : QWidget(isä), m_napsautus(std::move(napsautus))
    {
        setCursor(Qt::PointingHandCursor);
    }

    bool valittu = false; ///< drawn from the state, which lives in the panel
    const QImage* kuva_ei = nullptr;
    const QImage* kuva_kyllä = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_napsautus;
};

} // namespace orvi
