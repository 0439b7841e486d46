#pragma once

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>
#include <optional>

namespace orvi {

class TextView;

/// The pictures and pages of the about box, and where the box was left.
struct Ohjelman_tiedot {
    static constexpr int Sivuja = 4;
    /// Gives a member of the about package by its name. Throws FileError.
    using Jäsenen_lukija = std::function<QByteArray(const QString& nimi)>;

    QImage Tausta;
    QImage Korostettu_tausta;
    std::array<QByteArray, Sivuja> Sivut;
    int Sivu = 0;
    std::optional<QPoint> Paikka;

    /// The subject key chooses the credits page. Throws FileError.
    static Ohjelman_tiedot Lue(const Jäsenen_lukija& lue, const QString& oppiaineen_tunnus);

private:
    void Hae_kuvat(const Jäsenen_lukija& lue);
    void Hae_tekstit(const Jäsenen_lukija& lue, const QString& oppiaineen_tunnus);
};

/// The about box. It has no frame: its tabs and close button are places of its two background pictures.
class frmTietoja_ohjelmasta : public QDialog {
public:
    static constexpr QSize Koko{480, 359};
    static constexpr std::array<QRect, Ohjelman_tiedot::Sivuja> Välilehdet{
        {{6, 24, 120, 33}, {128, 24, 121, 33}, {253, 24, 80, 33}, {336, 24, 68, 33}}};
    static constexpr QRect Sulkunappi{451, 0, 25, 22};

    /// The chosen page and the place are kept in `tiedot` for the next showing.
    frmTietoja_ohjelmasta(Ohjelman_tiedot& tiedot, QWidget* parent);

    void done(int tulos) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Valitse_sivu(int sivu);

    Ohjelman_tiedot& m_tiedot;
    TextView* m_teksti;
    bool m_sulkunappi_painettu = false;
    std::optional<QPoint> m_tartunta;
};

} // namespace orvi
