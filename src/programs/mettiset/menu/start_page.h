#pragma once

#include "platform/base/signal.h"
#include "programs/mettiset/controls/button.h"
#include "programs/mettiset/menu/catalogue.h"
#include "programs/mettiset/menu/layout_file.h"
#include "programs/mettiset/menu/progress.h"
#include "programs/mettiset/menu/section_list.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace orvi {

/// What the start screen of a grade shows.
struct Aloitussivun_tiedot {
    int luokka = 1;                        ///< the grade on show, 1 to 6
    int valittu_luokka = 1;                ///< the grade whose button is lit
    Luokkatietue jaksot;                   ///< its sections
    Asettelupisteet paikat{};              ///< the section buttons' centres, as fractions of the picture
    std::vector<Jakson_tulokset> tulokset; ///< each section's results, for its trophy
};

/// The start screen of a grade: its picture, a round button for each section at its place (a trophy face once
/// the section is won), the six grade buttons down the left and the list of sections under them.
class Aloitussivu : public QWidget {
public:
    Aloitussivu(Kuvanlataaja lataaja, QWidget* parent = nullptr, TextMeasurer mittaa = measureText);

    /// `edistyminen` hears the progress after each section's button: 50 after the first, 10 more for each next.
    void Näytä(Aloitussivun_tiedot tiedot, const std::function<void(int)>& edistyminen = {});

    Näppäin& Jaksonappi(int jakso) { return *m_jaksot.at(jakso - 1); }
    Näppäin& Luokkanappi(int luokka) { return *m_luokat.at(luokka - 1); }
    const Jaksoluettelo& Luettelo() const { return m_luettelo; }
    QRect Selite() const { return m_selite; }

    Signal<int> Luokka_valittu;
    Signal<int> Jakso_valittu;
    Signal<int> Osoitin_jaksolla;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Rakenna(const std::function<void(int)>& edistyminen = {});

    Kuvanlataaja m_lataaja;
    TextMeasurer m_mittaa;
    Aloitussivun_tiedot m_tiedot;
    std::vector<std::unique_ptr<Näppäin>> m_jaksot;
    std::vector<std::unique_ptr<Näppäin>> m_luokat;
    std::vector<Connection> m_yhteydet;
    Sovitettu_kuva m_tausta;
    QRect m_selite;
    Jaksoluettelo m_luettelo;
};

} // namespace orvi
