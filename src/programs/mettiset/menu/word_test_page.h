#pragma once

#include "platform/base/signal.h"
#include "programs/mettiset/controls/button.h"
#include "programs/mettiset/controls/check_box.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

namespace orvi {

/// The nine start boxes of the word-test page in a 3 x 3 grid, in twips: three squares a row, each row a third of
/// the height. Box 4, in the middle, is the topic button's place.
std::array<QRect, 9> Aloitusruudut(int leveys, int korkeus);

/// The hint texts of the page, from the message table.
struct Sanakoesivun_vihjeet {
    QString aihepiiri;      ///< over the topic button
    QString tavuviivat;     ///< over the check box while it is clear
    QString ei_tavuviivoja; ///< over it while it is marked
    /// The info line's texts over a start box, the topic button and the check box clear and marked.
    QString ruudun_selite, aihepiirin_selite, tavuviivojen_selite, ei_tavuviivojen_selite;
    /// Each start box's tooltip, what kind of test it starts; box 4's is the topic button's own.
    std::array<QString, 9> ruutujen_vihjeet;
};

/// The start view of the word tests: eight picture boxes round the topic button and the hyphen check box. With
/// hyphens on, box 8 fades and starts nothing.
class Sanakokeiden_alku : public QWidget {
public:
    Sanakokeiden_alku(Kuvanlataaja lataaja, Sanakoesivun_vihjeet vihjeet, QWidget* parent = nullptr,
                      const TextMeasurer& mittaa = measureText);

    void Aseta_tavuviivat(bool käytössä);
    bool Tavuviivat() const { return m_tavuviivat; }

    QRect Ruutu(int laatikko) const { return m_ruudut.at(laatikko); }
    const QImage& Ruudun_kuva(int laatikko) const { return m_kuvat.at(laatikko); }
    Näppäin& Aihepiirinappi() { return m_aihepiiri; }
    CheckBox& Tavuviivaruutu() { return m_ruutu; }
    int Selitteen_koko() const { return m_selitteen_koko; }
    /// The box that the keyboard has marked, framed as the pointer frames a button; none before a key.
    std::optional<int> Merkitty_ruutu() const { return m_merkitty; }

    /// A box that starts a test was clicked.
    Signal<int> Sanakoe_valittu;
    Signal<> Aihepiiri_valittu;
    Signal<bool> Tavuviivat_muuttuivat;
    /// The pointer moves over the page: the info line's text for where it is, empty between the boxes.
    Signal<QString> Osoittimen_selite;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* tapahtuma) override;
    /// The arrows move the mark over the boxes and a digit to test 1 to 8; Enter and Space start the marked test.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Asettele();
    void Lataa_kuvat();

    Kuvanlataaja m_lataaja;
    TextMeasurer m_mittaa;
    Sanakoesivun_vihjeet m_vihjeet;
    Näppäin m_aihepiiri;
    CheckBox m_ruutu;
    std::vector<Connection> m_yhteydet;
    std::array<QRect, 9> m_ruudut;
    std::array<QImage, 9> m_kuvat;
    QPixmap m_pinta;
    QPoint m_selite;
    int m_selitteen_koko = 60;
    bool m_tavuviivat = false;
    std::optional<int> m_merkitty;
};

} // namespace orvi
