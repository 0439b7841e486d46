/*
 * A widget that shows a text as separately placed words and reports mouse and key input through
 * signals. Setters that affect the layout mark it outdated; `RefreshTextControl` then lays the
 * words out again if needed and copies the result to what `paintEvent` draws. Drawing and word
 * lookup therefore use two layouts: `m_piirretty` is what is on the surface, `m_asettelu` the
 * latest one made. Lengths are twips inside the border and become pixels when painted.
 */
#include "programs/mettiset/controls/text_control.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvi {

TextControl::TextControl(QWidget* parent, TextMeasurer mittaa) : QWidget(parent), m_mittaa(std::move(mittaa))
{
    // Without tracking, Qt sends moves only while a button is held, and `MouseEnter` would not
    // come from a plain hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TextControl::setText(const QString& teksti)
{
    m_teksti = teksti;
    m_sanat = Tekstin_sanat(teksti);
    m_vanhentunut = true;
}

void TextControl::setFontSize(double koko)
{
    // The upper bound is raised to the lower one when they are crossed, since std::clamp is
    // undefined for a range that ends before it starts. A minimum of 20 with a maximum of 10 gives
    // 20.
    m_asetukset.FontSize =
        std::clamp(koko, m_asetukset.MinFontSize, std::max(m_asetukset.MinFontSize, m_asetukset.MaxFontSize));
    m_vanhentunut = true;
}

void TextControl::setFontName(const QString& nimi)
{
    m_asetukset.FontName = nimi;
    m_vanhentunut = true;
}

void TextControl::setPrintMode(int tapa)
{
    m_asetukset.PrintMode = tapa < 0 || tapa > 2 ? 0 : tapa;
    m_vanhentunut = true;
}

void TextControl::setLeftMargin(int marginaali)
{
    m_asetukset.LeftMargin = marginaali;
    m_vanhentunut = true;
}

void TextControl::setRightMargin(int marginaali)
{
    m_asetukset.RightMargin = marginaali;
    m_vanhentunut = true;
}

void TextControl::setTopMargin(int marginaali)
{
    // Measured against the widget's present height, so size the control first. With an inner
    // height of 1500 and no bottom margin, 1400 is taken and 1401 leaves the old margin.
    if (Sisäkoko().height() - m_asetukset.BottomMargin - marginaali >= 100)
        m_asetukset.TopMargin = marginaali;
    m_vanhentunut = true;
}

void TextControl::setBottomMargin(int marginaali)
{
    if (Sisäkoko().height() - marginaali - m_asetukset.TopMargin >= 100)
        m_asetukset.BottomMargin = marginaali;
    m_vanhentunut = true;
}

void TextControl::setBackColor(const QColor& väri)
{
    // A new background clears what was drawn until the next refresh.
    m_tausta = väri;
    // The laid-out words remain in `m_asettelu`, so words are still found under the pointer and
    // the next refresh can bring them back without measuring.
    m_piirretty = {};
    update();
}

void TextControl::setBorderStyle(int tyyli)
{
    m_reunus = tyyli;
    // The border takes a pixel from each side of the text area, so the words may wrap differently.
    m_vanhentunut = true;
    update();
}

void TextControl::Lataa(const Ominaisuusvarasto& v)
{
    // The pointer counts as outside again, so the next move over the control raises `MouseEnter`.
    m_sisällä = m_edellinen = false;
    const auto luku = [&](const char* avain, double oletus) {
        return v.value(QString::fromLatin1(avain), oletus).toDouble();
    };
    m_tausta = Väri_luvusta(v.value(QStringLiteral("BackColor"), 0xFFFFFF).toInt());
    m_väri = Väri_luvusta(v.value(QStringLiteral("ForeColor"), 0).toInt());
    m_käytössä = v.value(QStringLiteral("Enabled"), true).toBool();
    m_tausta_tyyli = v.value(QStringLiteral("BackStyle"), 0).toInt();
    m_reunus = v.value(QStringLiteral("BorderStyle"), 1).toInt();
    m_asetukset.MaxFontSize = luku("MaxFontSize", 90);
    m_asetukset.MinFontSize = luku("MinFontSize", 6);
    m_asetukset.FontName = v.value(QStringLiteral("FontName"), QStringLiteral("Arial")).toString();
    m_asetukset.PrintMode = 0;
    setPrintMode(int(luku("PrintMode", 0)));
    // Margins are set directly, past the height check of the setters, so they load whatever size
    // the widget has now.
    m_asetukset.LeftMargin = int(luku("LeftMargin", 100));
    m_asetukset.TopMargin = int(luku("TopMargin", 100));
    m_asetukset.RightMargin = int(luku("RightMargin", 0));
    m_asetukset.BottomMargin = int(luku("BottomMargin", 0));
    // Has to follow the two limits above, because it clamps to them: a stored 4 with a minimum of
    // 6 becomes 6.
    setFontSize(luku("FontSize", 15));
    setText(v.value(QStringLiteral("Text")).toString());
    m_vanhentunut = true;
}

// The defaults here repeat those in `Lataa` and must change together with them, or a skipped key
// would load as another value. Font sizes use 15.0, 90.0 and 6.0 to match the doubles they are
// compared with.
void TextControl::Tallenna(Ominaisuusvarasto& v) const
{
    const auto kirjoita = [&](const char* avain, const QVariant& arvo, const QVariant& oletus) {
        Kirjoita_ominaisuus(v, QString::fromLatin1(avain), arvo, oletus);
    };
    kirjoita("BackColor", Väri_luvuksi(m_tausta), 0xFFFFFF);
    kirjoita("ForeColor", Väri_luvuksi(m_väri), 0);
    kirjoita("Enabled", m_käytössä, true);
    kirjoita("BackStyle", m_tausta_tyyli, 0);
    kirjoita("BorderStyle", m_reunus, 1);
    kirjoita("Text", m_teksti, QString());
    kirjoita("FontSize", m_asetukset.FontSize, 15.0);
    kirjoita("FontName", m_asetukset.FontName, QStringLiteral("Arial"));
    kirjoita("PrintMode", m_asetukset.PrintMode, 0);
    kirjoita("LeftMargin", m_asetukset.LeftMargin, 100);
    kirjoita("TopMargin", m_asetukset.TopMargin, 100);
    kirjoita("RightMargin", m_asetukset.RightMargin, 0);
    kirjoita("BottomMargin", m_asetukset.BottomMargin, 0);
    kirjoita("MaxFontSize", m_asetukset.MaxFontSize, 90.0);
    kirjoita("MinFontSize", m_asetukset.MinFontSize, 6.0);
}

QRect TextControl::Pinta() const
{
    return m_reunus == 1 ? rect().adjusted(1, 1, -1, -1) : rect();
}

QSizeF TextControl::Sisäkoko() const
{
    return QSizeF(toTwips(Pinta().width()), toTwips(Pinta().height()));
}

void TextControl::RefreshTextControl()
{
    if (m_teksti.isEmpty())
        return;
    if (std::exchange(m_vanhentunut, false)) {
        m_asettelu = Asettele_teksti(m_sanat, m_asetukset, Sisäkoko(), m_mittaa);
        // `FontSize` takes over the shrunk size, so it is also what `Tallenna` stores. The
        // shrinking modes start from `MaxFontSize` each time, so it doesn't feed back into them.
        if (m_asettelu.uusi_FontSize)
            m_asetukset.FontSize = *m_asettelu.uusi_FontSize;
    }
    // Words, text and mode are copied together: a repaint between a set and the next refresh still
    // shows the old ones.
    m_piirretty = m_asettelu;
    m_piirretty_teksti = m_teksti;
    m_piirretty_tapa = m_asetukset.PrintMode;
    update();
}

void TextControl::paintEvent(QPaintEvent*)
{
    QPainter piirtäjä(this);
    piirtäjä.fillRect(rect(), m_tausta);
    if (m_reunus == 1) {
        piirtäjä.setPen(Qt::black);
        piirtäjä.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect pinta = Pinta();
    // The clip goes before the translation, as it is read in the coordinates in force when it is
    // set.
    piirtäjä.setClipRect(pinta);
    piirtäjä.translate(pinta.topLeft());
    piirtäjä.setFont(Tekstin_fontti(m_asetukset.FontName, m_piirretty.koko));
    piirtäjä.setPen(m_väri);
    const auto kirjoita = [&](int x, int y, const QString& teksti) {
        // The huge box keeps drawText from wrapping or cutting the text; the clip does the
        // cutting.
        piirtäjä.drawText(QRect(toPixels(x), toPixels(y), 100'000, 100'000), Qt::AlignLeft | Qt::AlignTop, teksti);
    };
    // The one-line mode draws the whole text in one go, and its word positions serve the lookup
    // under the pointer. A layout cleared by `setBackColor` has no words, so nothing is drawn.
    if (m_piirretty_tapa == 2 && !m_piirretty.sanat.empty()) {
        kirjoita(m_asetukset.LeftMargin, m_asetukset.TopMargin, m_piirretty_teksti);
        return;
    }
    for (const Sanan_paikka& paikka : m_piirretty.sanat)
        kirjoita(paikka.x, paikka.y, paikka.sana);
}

void TextControl::resizeEvent(QResizeEvent*)
{
    m_vanhentunut = true;
    RefreshTextControl();
}

QString TextControl::Sana(const Hiiren_tila& tila) const
{
    // An empty text is not laid out, so `m_asettelu` may still hold the words of the text before
    // it.
    if (m_teksti.isEmpty())
        return {};
    return Sana_kohdassa(m_asettelu, m_asetukset.FontName, {tila.X, tila.Y}, m_mittaa);
}

void TextControl::mousePressEvent(QMouseEvent* event)
{
    if (!m_käytössä)
        return;
    m_painettu = true;
    const Hiiren_tila tila = Hiiren_tila_tapahtumasta(*event, Pinta().topLeft());
    MouseDown(tila, Sana(tila));
}

void TextControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_käytössä)
        return;
    const Hiiren_tila tila = Hiiren_tila_tapahtumasta(*event, Pinta().topLeft());
    MouseUp(tila, Sana(tila));
    // A click needs both the press and a release inside the border. The flag is cleared even when
    // the release falls outside.
    if (std::exchange(m_painettu, false) && Pinta().contains(event->pos()))
        Click();
}

void TextControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_käytössä)
        return;
    // Qt sends the second press as a double click, so it is passed on as a press. The order is
    // MouseDown, MouseUp, Click, MouseDown, DblClick, MouseUp, Click.
    mousePressEvent(event);
    DblClick();
}

void TextControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_käytössä)
        return;
    const Hiiren_tila tila = Hiiren_tila_tapahtumasta(*event, Pinta().topLeft());
    const QSizeF koko = Sisäkoko();
    // While a button is held, Qt keeps sending moves from outside the widget, so being inside is
    // judged by the position.
    Seuraa(tila.X >= 0 && tila.Y >= 0 && tila.X <= koko.width() && tila.Y <= koko.height());
    MouseMove(tila);
}

void TextControl::leaveEvent(QEvent*)
{
    if (m_käytössä && m_edellinen)
        Seuraa(false);
}

// Signals a change of state only: repeated moves inside raise one `MouseEnter`, and a leave after
// the pointer has already crossed the border raises nothing more.
void TextControl::Seuraa(bool sisällä)
{
    m_sisällä = sisällä;
    if (sisällä && !m_edellinen)
        MouseEnter();
    if (!sisällä && m_edellinen)
        MouseLeave();
    m_edellinen = sisällä;
}

void TextControl::keyPressEvent(QKeyEvent* event)
{
    if (!m_käytössä)
        return;
    KeyDown(event->key(), Vaihtonäppäimet(event->modifiers()));
    // Keys without text, such as arrows, give `KeyDown` alone.
    if (!event->text().isEmpty())
        KeyPress(event->text().at(0).unicode());
}

void TextControl::keyReleaseEvent(QKeyEvent* event)
{
    if (m_käytössä)
        KeyUp(event->key(), Vaihtonäppäimet(event->modifiers()));
}

} // namespace orvi
