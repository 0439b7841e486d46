#pragma once

#include "platform/base/signal.h"
#include "programs/mettiset/controls/mouse_event.h"
#include "programs/mettiset/controls/properties.h"
#include "programs/mettiset/controls/text_layout.h"

#include <QWidget>

namespace orvi {

/// A short text drawn word by word within margins, wrapped or shrunk to its box; a press or release reports the
/// word under the pointer. The host calls RefreshTextControl after its sets, which lay out but do not draw.
class TextControl : public QWidget {
public:
    explicit TextControl(QWidget* parent = nullptr, TextMeasurer mittaa = measureText);

    const QString& Text() const { return m_teksti; }
    void setText(const QString& teksti);
    const Tekstin_asetukset& Asetukset() const { return m_asetukset; }
    double FontSize() const { return m_asetukset.FontSize; }
    /// Clamped to MinFontSize .. MaxFontSize.
    void setFontSize(double koko);
    void setFontName(const QString& nimi);
    /// Outside 0-2 is 0.
    void setPrintMode(int tapa);
    void setLeftMargin(int marginaali);
    void setRightMargin(int marginaali);
    /// Refused when less than 100 twips would stay between the top and bottom margins.
    void setTopMargin(int marginaali);
    void setBottomMargin(int marginaali);
    void setMaxFontSize(double koko) { m_asetukset.MaxFontSize = koko; }
    void setMinFontSize(double koko) { m_asetukset.MinFontSize = koko; }
    QColor BackColor() const { return m_tausta; }
    void setBackColor(const QColor& väri);
    void setForeColor(const QColor& väri) { m_väri = väri; }
    void setBorderStyle(int tyyli);
    bool Enabled() const { return m_käytössä; }
    void setEnabled(bool käytössä) { m_käytössä = käytössä; }

    void Lataa(const Ominaisuusvarasto& varasto);
    void Tallenna(Ominaisuusvarasto& varasto) const;

    void RefreshTextControl();
    const Tekstin_asettelu& Asettelu() const { return m_asettelu; }

    Signal<> Click;
    Signal<> DblClick;
    Signal<int, int> KeyDown;
    Signal<int> KeyPress;
    Signal<int, int> KeyUp;
    Signal<const Hiiren_tila&, const QString&> MouseDown;
    Signal<const Hiiren_tila&> MouseMove;
    Signal<const Hiiren_tila&, const QString&> MouseUp;
    Signal<> MouseEnter;
    Signal<> MouseLeave;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QRect Pinta() const;
    QSizeF Sisäkoko() const;
    QString Sana(const Hiiren_tila& tila) const;
    void Seuraa(bool sisällä);

    TextMeasurer m_mittaa;
    Tekstin_asetukset m_asetukset;
    QString m_teksti;
    std::vector<QString> m_sanat;
    Tekstin_asettelu m_asettelu;
    Tekstin_asettelu m_piirretty; // what the surface shows: an empty text leaves it
    QString m_piirretty_teksti;
    int m_piirretty_tapa = 0;
    bool m_vanhentunut = true;
    QColor m_tausta = Qt::white;
    QColor m_väri = Qt::black;
    int m_reunus = 1;
    int m_tausta_tyyli = 0;
    bool m_käytössä = true;
    bool m_sisällä = false;
    bool m_edellinen = false;
    bool m_painettu = false;
};

} // namespace orvi
