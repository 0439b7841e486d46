#pragma once

#include "platform/base/signal.h"
#include "platform/richtext/text_view.h"
#include "programs/mettiset/controls/button.h"
#include "programs/mettiset/menu/board.h"
#include "programs/mettiset/menu/wooden_base.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace orvi {

/// A picture on the wooden base: a wooden object or the progress figure. A locked object stands faded.
class Puuesine : public QWidget {
public:
    explicit Puuesine(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

    void Aseta_kuva(const QImage& kuva);
    void Aseta_käytössä(bool käytössä);
    bool Käytössä() const { return m_käytössä; }

    Signal<> Painettu;
    /// Released over the object itself.
    Signal<> Vapautettu;
    Signal<> Osoitin_päällä;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage m_kuva;
    bool m_käytössä = true;
};

/// What the wooden base shows: the section picture (a member of "Suomi.kiz"), the points of its layout file, the
/// three objects' pictures and the figure's pose, one facing left and one right, and its goal pose.
struct Puupohjan_kuvat {
    QString jaksokuva;
    Asettelupisteet pisteet{};
    std::array<QImage, 3> esineet;
    QImage vasemmalle, oikealle, maali;
};

/// A section's board: its 20 exercise buttons round a track on the book picture. The buttons show by picture,
/// frame and bar whether an exercise is done and how well; the track is green up to the first one not done.
class Jaksovalikko : public QWidget {
public:
    Jaksovalikko(Kuvanlataaja lataaja, QWidget* parent = nullptr, const TextMeasurer& mittaa = measureText);

    /// Dresses the buttons by the pupil's results; done faces take "jvpkuvat.zad" members from the section's
    /// first running number on. `edistyminen` hears the share dressed so far, 5 to 100, after each button. A place
    /// that `tyhjät` marks has no exercise, and shows no button that would look like one; one that `kesken` marks was
    /// tried and left before its end, and has a frame of its own.
    void Näytä(const Jakson_tulokset& tulokset, int ensimmäinen_numero,
               const std::function<void(int)>& edistyminen = {}, const std::array<bool, Kohtia_jaksossa>& tyhjät = {},
               const std::array<bool, Kohtia_jaksossa>& kesken = {});

    /// The frame inside the track: the section's text above "Tietoisku" and "Muistipeli", which show as the results
    /// open them; "Muistipeli" is grey and dead without plays left.
    void Näytä_kehys(const QByteArray& rtf, const Edistyminen& edistyminen, int pelejä_jäljellä);

    /// The wooden base inside the track: the figure walks as far as the results take it, and the objects open as
    /// the results open them.
    void Näytä_puupohja(Puupohjan_kuvat kuvat, const Edistyminen& edistyminen);

    Näppäin& Nappi(int k) { return *m_napit.at(k - 1); }
    Näppäin& Tietoisku() { return m_tietoisku; }
    Näppäin& Muistipeli() { return m_muistipeli; }
    const TextView& Kehyksen_teksti() const { return m_teksti; }
    QRect Kehys() const { return m_kehys; }
    const Jaksovalikon_asettelu& Asettelu() const { return m_asettelu; }
    const Puupohjan_asettelu& Pohja() const { return m_pohja; }
    /// Wooden object 1 to 3, or the figure as 4.
    Puuesine& Esine(int i) { return *m_esineet.at(i - 1); }

    /// A button was released over: the exercise to open, 1 to 20.
    Signal<int> Harjoitus_valittu;
    /// The pointer moves over exercise k: the host shows its hover text.
    Signal<int> Osoitin_harjoituksella;
    Signal<> Tietoisku_valittu;
    Signal<> Muistipeli_valittu;
    /// The pointer moves over a wooden object: the host shows this hover text.
    Signal<QString> Osoitin_puupohjalla;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Pukeudu(int k);
    void Asettele_kehys();
    /// Zooms the report to at most `suurin` percent, and less where it would not show whole.
    void Sovita_kehyksen_teksti(int Suurin);
    void Asettele_puupohja();
    void Sijoita_edistymishahmo();
    void Puuesine_vapautettu(int i);

    Kuvanlataaja m_lataaja;
    std::vector<std::unique_ptr<Näppäin>> m_napit;
    std::vector<Connection> m_yhteydet;
    Jaksovalikon_asettelu m_asettelu;
    Jakson_tulokset m_tulokset{};
    std::array<bool, Kohtia_jaksossa> m_tyhjät{};
    std::array<bool, Kohtia_jaksossa> m_kesken{}; ///< tried and left before their end: not done
    int m_ensimmäinen = 1;
    Sovitettu_kuva m_kirja;
    QRect m_kehys;
    TextView m_teksti;
    Näppäin m_tietoisku;
    Näppäin m_muistipeli;
    Edistyminen m_edistyminen;
    int m_pelejä = 0;
    Puupohjan_kuvat m_puupohjan_kuvat;
    Sovitettu_kuva m_pohjakuva;
    Puupohjan_asettelu m_pohja;
    std::array<std::unique_ptr<Puuesine>, 4> m_esineet;
    int m_painettu_esine = 0;
};

} // namespace orvi
