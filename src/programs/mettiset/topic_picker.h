#pragma once

#include "platform/base/signal.h"
#include "programs/mettiset/controls/button.h"
#include "programs/mettiset/controls/caption_bar.h"
#include "programs/mettiset/menu/word_tests.h"

#include <QWidget>

#include <memory>

namespace orvi {

/// A topic's picture on white with its caption under it. The caption's colours tell a chosen sub-topic (green, white
/// text) from one not chosen.
class Aiheruutu : public QWidget {
public:
    explicit Aiheruutu(QWidget* parent);

    /// The picture fills the square top; the caption the `tekstin_korkeus` pixels under it.
    void Aseta(const QImage& kuva, const QString& teksti, int tekstin_korkeus);
    void Aseta_värit(const QColor& tausta, const QColor& teksti);
    void Aseta_fonttikoko(int koko);
    QColor Tekstin_tausta() const { return m_tausta; }
    const QString& Teksti() const { return m_teksti; }

    Signal<> Vapautettu;
    Signal<> Osoitin_päällä;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage m_kuva;
    QString m_teksti;
    int m_tekstin_korkeus = 0;
    QColor m_tausta, m_väri;
    int m_koko = 8;
};

/// Where the main topics lie on a page: rows of four, each a square picture with its caption, a twentieth of the
/// page high, under it. On a page wider than it is high the pictures shrink so that three rows keep a gap between
/// them, a quarter of a caption at the least.
std::vector<QRect> Pääaiheiden_paikat(int aiheita, int leveys, int korkeus);

/// Where the sub-topics of an open main topic lie in a panel's usable area (from its caption bar down): two rows
/// of pictures, the shorter one centred. Each item is the picture's square, its caption a fifth of it under it.
std::vector<QRect> Ala_aiheiden_paikat(int aiheita, int leveys, int käyttökorkeus, int yläreuna);

/// The topic picker of the word tests: the main topics as pictures in rows of four, and an open one's sub-topics as
/// pictures to mark under its caption bar, whose close square leaves the choice as it was.
class Aihepiirisivu : public QWidget {
public:
    Aihepiirisivu(Kuvanlataaja lataaja, Aihevalinta& valinta, const std::vector<Aihepiiri>& aihepiirit,
                  QWidget* parent = nullptr, const TextMeasurer& mittaa = measureText);

    /// The main topics, with no sub-topic list open.
    void Näytä_pääaihepiirit();
    void Avaa_pääaihepiiri(int aihe);
    /// The tooltips of the main topics' and the sub-topics' pictures.
    void Aseta_vihjeet(const QString& pääaiheet, const QString& ala_aiheet);
    bool Alaluettelo_auki() const { return m_otsikko.isVisible(); }

    int Pääaihepiirejä() const { return static_cast<int>(m_pääaiheet.size()); }
    /// The sub-topics of the open main topic.
    int Ala_aihepiirejä() const { return static_cast<int>(m_merkit.size()); }
    Aiheruutu& Pääaihepiiri(int aihe) { return *m_pääaiheet.at(aihe); }
    Aiheruutu& Ala_aihepiiri(int ala) { return *m_merkit.at(ala); }
    CaptionBar& Otsikko() { return m_otsikko; }
    Näppäin& Hyväksy() { return m_hyväksy; }

    Signal<int> Pääaihepiiri_avattu;
    /// The pointer moves over a topic's picture: true for a sub-topic, false for a main topic.
    Signal<bool> Osoitin_aiheella;
    /// The pupil accepted a choice of one sub-topic or more.
    Signal<> Valinta_hyväksytty;
    /// The close square: the sub-topic list closes and the choice stays as it was.
    Signal<> Valinta_peruttu;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Asettele();
    QRect Alaluettelo() const;
    void Väritä_ala_aihe(int ala);

    Kuvanlataaja m_lataaja;
    TextMeasurer m_mittaa;
    Aihevalinta& m_valinta;
    const std::vector<Aihepiiri>& m_aihepiirit;
    std::vector<std::unique_ptr<Aiheruutu>> m_pääaiheet;
    CaptionBar m_otsikko;
    std::vector<std::unique_ptr<Aiheruutu>> m_merkit;
    QString m_ala_aiheiden_vihje;
    std::vector<Connection> m_merkkien_yhteydet;
    Näppäin m_hyväksy;
    std::vector<Connection> m_yhteydet;
};

} // namespace orvi
