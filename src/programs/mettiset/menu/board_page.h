#pragma once

#include "platform/base/signal.h"
#include "platform/richtext/text_view.h"
#include "programs/mettiset/controls/button.h"
#include "programs/mettiset/menu/board.h"

#include <QWidget>

#include <memory>

namespace orvi {

/// A section's board: its 20 exercise buttons round a track on the book picture. The buttons show by picture,
/// frame and bar whether an exercise is done and how well; the track is green up to the first one not done.
class Jaksovalikko : public QWidget {
public:
    Jaksovalikko(Kuvanlataaja lataaja, QWidget* parent = nullptr, TextMeasurer mittaa = measureText);

    /// Dresses the buttons by the pupil's results; done faces take "jvpkuvat.zad" members from the section's
    /// first running number on.
    void Näytä(const Jakson_tulokset& tulokset, int ensimmäinen_numero);

    /// The frame inside the track: the section's text above "Tietoisku" and "Muistipeli", which show as the results
    /// open them; "Muistipeli" is grey and dead without plays left.
    void Näytä_kehys(const QByteArray& rtf, const Edistyminen& edistyminen, int pelejä_jäljellä);

    Näppäin& Nappi(int k) { return *m_napit.at(k - 1); }
    Näppäin& Tietoisku() { return m_tietoisku; }
    Näppäin& Muistipeli() { return m_muistipeli; }
    const TextView& Kehyksen_teksti() const { return m_teksti; }
    QRect Kehys() const { return m_kehys; }
    const Jaksovalikon_asettelu& Asettelu() const { return m_asettelu; }

    /// A button was released over: the exercise to open, 1 to 20.
    Signal<int> Harjoitus_valittu;
    /// The pointer moves over exercise k: the host shows its hover text.
    Signal<int> Osoitin_harjoituksella;
    Signal<> Tietoisku_valittu;
    Signal<> Muistipeli_valittu;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Pukeudu(int k);
    void Asettele_kehys();

    Kuvanlataaja m_lataaja;
    std::vector<std::unique_ptr<Näppäin>> m_napit;
    std::vector<Connection> m_yhteydet;
    Jaksovalikon_asettelu m_asettelu;
    Jakson_tulokset m_tulokset{};
    int m_ensimmäinen = 1;
    QImage m_kirja;
    QRect m_kehys;
    TextView m_teksti;
    Näppäin m_tietoisku;
    Näppäin m_muistipeli;
    Edistyminen m_edistyminen;
    int m_pelejä = 0;
};

} // namespace orvi
