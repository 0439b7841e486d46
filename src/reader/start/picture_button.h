#pragma once

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

namespace orvi {

/// A push button drawn from three pictures: normal, pressed and disabled. It looks pressed while the left button
/// or Enter or Space is held, and acts only when released inside (edges included). A focused button has a thin
/// border. It takes the size of its normal picture unless given one.
class Kuvanappi : public QWidget {
public:
    enum Kuva { Normaali = 0, Painettu = 1, Pois_käytöstä = 2 };

    Kuvanappi(std::array<QImage, 3> kuvat, std::function<void()> toiminto, QWidget* parent = nullptr);

    bool Painettuna() const { return m_painettu; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Päästä(bool sisällä);

    std::array<QImage, 3> m_kuvat;
    std::function<void()> m_toiminto;
    bool m_painettu = false;
};

} // namespace orvi
