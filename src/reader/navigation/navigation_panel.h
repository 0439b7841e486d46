#pragma once

#include "platform/ui/dialogs.h"
#include "reader/content/book_control.h"
#include "reader/navigation/book_text.h"
#include "reader/navigation/navigation_tree.h"
#include "reader/navigation/panel_rules.h"
#include "reader/navigation/search.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegion>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace orvi {

class Lukijan_ilmoitukset;
class ResizeOutline;
class Valintaruutu;

/// What the skin gives the panel, ready to use: its picture, the places of its controls by name (pixels of the
/// panel), the looks of its buttons and option boxes, and its outer shape. Anything missing keeps its plain look.
struct Paneelin_olemus {
    QImage Tausta;
    std::map<QString, QRect> Paikat;
    std::map<QString, std::pair<QImage, QImage>> Napit; ///< normal and pressed, by control name
    QImage Ei_valittu;
    QImage Valittu;
    QRegion Muoto;
    double Nimikkeiden_koko = 8.25;          ///< the option labels' font size, in points, which the trees follow
    std::map<QString, QFont> Fontit;         ///< the labels' fonts, by name
    std::map<QString, QColor> Tekstin_värit; ///< the labels' text colours, by name
};

/// The floating navigation panel of the reader: contents, search, the pupil's own collection, the note list and
/// the page history, each a tree over the reader's models, in a frameless, skinned tool window above the book.
class frmNavigointi : public QWidget, public Navigoinnin_ohjaus {
public:
    using Kuvakkeet = std::function<QIcon(const QString& nimi)>;

    frmNavigointi(Kirjan_ohjaus& ikkuna, Lukijan_ilmoitukset& ilmoitukset, QWidget* omistaja);
    ~frmNavigointi() override;

    bool Näkyvissä() const override;
    bool Kokoelma_näkyvissä() const override { return isVisible() && m_sivu == Paneelin_sivu::Kokoelma; }
    void Kohdista_historiaan() override
    {
        if (isVisible() && m_sivu == Paneelin_sivu::Historia)
            m_puut[Paneelin_sivu::Historia]->setFocus();
    }
    void Näytä(bool näkyvä) override;
    void Aktivoi_sivu(int sivu) override;
    void Etsi(const QString& teksti, bool koko_kirjasta) override;
    void Kohdista_hakuun() override;
    void Välilehti_vaihtui() override;
    void Muistilaput_muuttuivat() override;
    void Merkinnät_muuttuivat() override;
    QString Valittu_sisällysavain() const override;

    void Aseta_olemus(const Paneelin_olemus& olemus);
    void Aseta_kuvakkeet(Kuvakkeet kuvakkeet);
    /// The whole book for its search; nothing when it could not be read.
    void Aseta_koko_kirja(std::optional<Koko_kirja> kirja);
    /// Which texts the contents rows take: their builder's, or the numbering's, which names every chapter and
    /// section alike. The numbering relabels them when it is on, and once more when it is switched.
    enum class Numerointikierros { Ei, Numeroiden_ollessa, Aina };

    /// Every tree anew, after the numbering, the notes or the collection changed.
    void Päivitä_puut(Numerointikierros kierros = Numerointikierros::Numeroiden_ollessa);

    /// The expanded rows and the selection of the contents, the collection and the note list, by row, as the
    /// pupil's state keeps them; taken before every write of the state, given back at the start.
    void Tallenna_puiden_tila(Kielen_tilatietue& tila) const;
    void Palauta_puiden_tila();
    /// The contents choose the section shown, as they do whenever one opens.
    void Seuraa_avattua();
    /// The note list keeps its sections open across its rebuilds.
    void Lisää_ML_expanded_listalle(const QString& avain);
    void Poista_ML_Expanded_listalta(const QString& avain);

    /// The text and font of a label by its name (the title or an option's), as the skin fits its size to them.
    std::optional<std::pair<QString, QFont>> Nimike(const QString& nimi) const;

    /// A control's place in the panel, by its skin name ("Pic_Tab_Koko").
    QRect Kontrollin_paikka(const QString& nimi) const { return Paikka(nimi); }
    Paneelin_sivu Sivu() const { return m_sivu; }
    QString Otsikko() const { return m_otsikko->text(); }

    /// The search box's query, in the scope and with the options chosen.
    void Btn_Etsi_Click();
    void Keskeytä_haku();
    bool Haku_käynnissä() const { return m_kirjahaku != nullptr; }
    void Valitse_laajuus(bool koko_kirjasta);
    void Vaihda_kirjainkoko();
    void Vaihda_kokonaiset_sanat();
    const Hakuehdot& Ehdot() const { return m_ehdot; }
    /// Opens what a row of the search tree names, as its double click does.
    void Avaa_osuma(QTreeWidgetItem* rivi);

    /// The menu of the page shown, as its menu button pops it up.
    std::vector<MenuEntry> Sivun_valikko();
    std::vector<MenuEntry> Sisällysvalikko(bool historialle);
    std::vector<MenuEntry> Hakuvalikko();
    std::vector<MenuEntry> Kokoelmavalikko();
    std::vector<MenuEntry> Muistilappuvalikko();

    QTreeWidget& Puu(Paneelin_sivu sivu);
    QLineEdit& Hakulaatikko() { return *m_hakulaatikko; }
    QProgressBar& Edistymispalkki() { return *m_edistyminen; }

    /// The corner is dragged (true at the press, false at the release, before the new size applies): the window
    /// keeps its tool panels out of the way meanwhile.
    std::function<void(bool)> Skaalataan;
    /// After the corner was dragged: the window applies the skin again at the panel's new size.
    std::function<void(QSize)> Koko_muuttui;
    /// The close button: the window takes the keyboard back.
    std::function<void()> Suljettu;
    /// The panel is dragged by its title or background (true at the press, false at the release): the window
    /// keeps its notes out of the way meanwhile.
    std::function<void(bool)> Raahataan;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* kohde, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    /// The search page's box, options and labels.
    void Rakenna_hakusivu();
    /// What each page's tree does with a click, a key, its menu and its tips; and the pupil's state kept in step.
    void Kytke_sisällys();
    void Kytke_historia();
    void Kytke_haku();
    void Kytke_muistilaput();
    void Kytke_kokoelma();
    void Kytke_tilaan();
    /// A tree of the book's chapters: an open book on a chapter while it is expanded, and with `avatut` its open
    /// rows' keys kept.
    void Kytke_kirjan_kuvakkeet(Navigointipuu& puu, std::set<QString>* avatut);
    void Asettele();
    void Aseta_otsikko(const QString& teksti);
    void Sovita_otsikko();
    QRect Paikka(const QString& nimi) const;
    QString Napin_kohdalla(QPoint kohta) const;
    void Näytä_sivu(Paneelin_sivu sivu);
    void Piirrä_nappi(QPainter& piirtäjä, const QString& nimi, bool painettu) const;
    void Aloita_raahaus(QPoint kohta);

    void Täytä_sisällys(Numerointikierros kierros);
    void Täytä_historia();
    void Täytä_haku();
    /// Adds the rows of the hits from `alku` on, under the section rows that the tree has or gets.
    void Lisää_osumat(int alku);
    void Täytä_kokoelma();
    void Täytä_muistilaput();
    QTreeWidgetItem* Lisää_rivi(QTreeWidget& puu, const Puurivi& rivi, std::vector<QTreeWidgetItem*>& tehdyt);
    void Avaa_sisällöstä(QTreeWidgetItem* rivi);
    void Avaa_muistilappu(QTreeWidgetItem* rivi);
    void Siirry_pykälään(QTreeWidgetItem* rivi);
    void Lisää_kokoelmaan(QTreeWidgetItem* kohde, const QString& numero);
    void Kokoelma_nimetty(QTreeWidgetItem* rivi);
    void Kirjahaun_askel();
    void Haku_päättyi(bool keskeytetty);
    void Aseta_valinnat_käyttöön(bool käytössä);
    void Vaihda_numerointi();
    void Vaihda_kohteet();
    void Poista_muistilappuja(Poisto poisto);
    QString Pykälän_nimi(const QString& numero) const;

    Kirjan_ohjaus& m_ikkuna;
    Lukijan_ilmoitukset& m_ilmoitukset;
    Kuvakkeet m_kuvakkeet;
    Paneelin_olemus m_olemus;
    Connection m_avattu;
    std::function<void(Kielen_tilatietue&)> m_aiempi_keruu;

    QLabel* m_otsikko;
    std::map<Paneelin_sivu, Navigointipuu*> m_puut;
    QLineEdit* m_hakulaatikko;
    QProgressBar* m_edistyminen;
    std::map<QString, Valintaruutu*> m_ruudut;
    std::map<QString, QLabel*> m_nimikkeet;
    std::unique_ptr<ResizeOutline> m_ääriviiva; ///< the panel's new size while its corner is dragged

    Paneelin_sivu m_sivu = Paneelin_sivu::Sisällys;
    QString m_aktiivinen_nappi;
    QString m_painettu_nappi;
    std::optional<QPoint> m_tarttumakohta;
    bool m_skaalataan = false;
    bool m_sijoitettu = false;
    QPoint m_koon_tartunta;            ///< where the corner was pressed, from the panel's top left
    bool m_muistilaput_vanhat = false; ///< the note list is built anew when the panel next shows

    Hakuehdot m_ehdot;
    std::optional<Koko_kirja> m_koko_kirja;
    std::unique_ptr<Kirjahaku> m_kirjahaku;
    QTimer m_hakuajastin;
    std::vector<Hakuosuma> m_osumat; ///< a whole book's in the order found, as its search adds them to the tree
    std::map<QString, QTreeWidgetItem*> m_osumien_pykälät; ///< the search tree's section rows
    bool m_kirjan_tulokset = false;
    bool m_haettu = false;
    QString m_haettu_pykälä;
    QString m_muistettu_otsikko;
    std::set<QString> m_avatut_sisällöt;
    std::set<QString> m_avatut_kokoelmat;
    std::set<QString> m_avatut_muistilaput;
};

} // namespace orvi

namespace orvi {

class Lukijan_paketit;

/// The trees' icons from the common pictures ("puu_salama.png" ...); null for one missing.
frmNavigointi::Kuvakkeet Puun_kuvakkeet(Lukijan_paketit& paketit);

} // namespace orvi
