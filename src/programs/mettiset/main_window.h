#pragma once

#include "framework/content/segments.h"
#include "platform/base/clock.h"

#include "framework/content/menu_files.h"
#include "framework/toolbar/bar_window.h"
#include "programs/mettiset/course_tables.h"
#include "programs/mettiset/games/memory_game.h"
#include "programs/mettiset/info_flash.h"
#include "programs/mettiset/menu/board_page.h"
#include "programs/mettiset/menu/menu_flow.h"
#include "programs/mettiset/menu/start_page.h"
#include "programs/mettiset/menu/word_test_page.h"
#include "programs/mettiset/menu/word_tests.h"
#include "programs/mettiset/topic_picker.h"

#include <functional>
#include <map>

namespace orvi {

struct Harjoituspalvelut;
class Työkirja;

/// Mettiset's one window after sign-in: the start screen of a grade, a section's board and grade 2's word-test
/// page between the caption bar and the toolbar.
class frmMettisetValikko : public Palkkilomake {
public:
    /// Reads the grade scale. Throws FileError. The memory game's best results belong to the program and outlive the
    /// menu of one pupil.
    frmMettisetValikko(Työkirja& työkirja, Mettisten_taulut& taulut, Aihevalinta& aihevalinta,
                       Muistipelin_parhaat& parhaat);
    ~frmMettisetValikko() override;

    const Valikon_kulku& Kulku() const { return m_kulku; }
    int Valittu_luokka() const { return m_luokka; }
    int Valittu_jakso() const { return m_jakso; }
    Aloitussivu& Aloitus() { return m_aloitus; }
    Jaksovalikko& Jakso() { return m_jaksovalikko; }
    Sanakokeiden_alku& Sanakokeet() { return m_sanakokeet; }
    Tietoiskusivu& Tietoisku() { return m_tietoisku; }
    Aihepiirisivu& Aihepiirit() { return m_aihepiirit; }
    const Luokkataulu& Luokat() const { return m_taulut.luokat; }
    /// The exercise of item k of the section on show; 0 for an item that has none.
    int Harjoitusnumero(int kohta) const { return Harjoitus(kohta).Numero; }

    void ppPalaa() override;
    void ppPoistu() override;
    void ppExit() override;

protected:
    void Asettele() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    /// F1 the screen help, Esc back; a number moves the focus to that section or exercise, Enter opens it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Toimi(Valikon_kulku::Seuraus seuraus);
    void Valitse_luokka(int luokka);
    void Kytke_sivut();
    void Kytke_sanakokeet();
    void Kytke_palkki();
    void Näytä_aloitus();
    /// What reports a board's building to the wait dialog: nothing unless this step opened the dialog.
    std::function<void(int)> Odotuksen_edistyminen(bool avattu);
    void Avaa_jakso(int jakso);
    void Näytä_jakso();
    void Avaa_harjoitus(int kohta);
    void Avaa_sanakoesivu();
    void Aloita_sanakoe(int laatikko);
    void Näytä_sivu(QWidget* sivu);
    /// The focus on the page on show: the section or exercise last opened, so the keyboard goes on from there.
    void Kohdista_sivu();
    void Kohdista_numeroon(int numero);
    std::array<QWidget*, 5> Sivut();
    void Päivitä_palkki();
    void Päivitä_ohjeen_paikka();
    void Näytä_tietoisku();
    void Avaa_muistipeli();
    void Soita_tietoisku(int lause);
    void Näytä_todistus();
    void Näytä_ohjelmainfo();

    int Numero(int jakso, int kohta) const;
    Jakson_tulokset Tulokset(int luokka, int jakso) const;
    const Luokkaharjoitus& Harjoitus(int kohta) const;

    Työkirja& m_työkirja;
    const Harjoituspalvelut& m_palvelut;
    Mettisten_taulut& m_taulut;
    Aihevalinta& m_aihevalinta;
    Muistipelin_parhaat& m_parhaat;
    Arvosteluasteikko m_asteikko;
    Valikon_kulku m_kulku;
    /// When the view last changed, or a quit was passed over: see `Toimi`.
    qint64 m_näkymä_vaihtui_ms = 0;
    int m_luokka = 1;
    int m_jakso = 1;
    Aloitussivu m_aloitus;
    Jaksovalikko m_jaksovalikko;
    Sanakokeiden_alku m_sanakokeet;
    Tietoiskusivu m_tietoisku;
    Aihepiirisivu m_aihepiirit;
    int m_tietoiskun_tehtävä = 0; ///< the reading task of the info flash on show, 0 for none
    std::vector<Tekstisegmentti> m_tietoiskun_kappaleet;
    int m_tietoiskun_aloitus = 0;  ///< the slider's value when play began
    int m_tietoiskun_jäljellä = 0; ///< milliseconds of speech left at the follower's last look
    static constexpr int Tietoiskun_seurantaväli = 100;
    Timer m_tietoiskun_seuranta;
    bool m_muistipeli_auki = false;
    int m_kohta = 1;     ///< the board's exercise last opened
    int m_näppäilty = 0; ///< the number typed so far
    /// The wooden base's drawings by path, drawn at their first board: the same few on every board.
    std::map<QString, QImage> m_puupohjan_piirrokset;
    std::vector<Connection> m_yhteydet;
};

} // namespace orvi
