#include "exercises/dictation/answer_box.h"

#include "framework/exercise/answer_marks.h"
#include "framework/exercise/comparison.h"
#include "framework/exercise/words.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>

namespace orvi {

namespace {

/// The characters of a wrong answer's marking, which the pupil's own typing does not carry on.
constexpr int Väärän_vastauksen_merkintä = QTextFormat::UserProperty + 1;
/// The "*" of a missing character, whose glyph the box leaves unseen and paints as large as a letter.
constexpr int Puuttuvan_merkin_paikka = QTextFormat::UserProperty + 2;

QTextCharFormat Värillä(const QColor& väri)
{
    QTextCharFormat muoto;
    muoto.setForeground(väri);
    return muoto;
}

/// Right after a blank that is the word which follows.
QString Sana_kohdassa(const QString& teksti, int kohta)
{
    return teksti.left(kohta).section(u' ', -1) + teksti.mid(kohta).section(u' ', 0, 0);
}

/// The keys with which a text editor aligns its paragraph.
bool Estetty(const QKeyEvent& näppäily)
{
    return näppäily.modifiers() == Qt::ControlModifier &&
           QList<int>{Qt::Key_R, Qt::Key_E, Qt::Key_L}.contains(näppäily.key());
}

} // namespace

Vastauslaatikko::Vastauslaatikko(const Sanelusäännöt& säännöt, int enimmäispituus, Erikoiskirjaimet& kirjaimet,
                                 QWidget* parent)
    : QTextEdit(parent), m_säännöt(säännöt), m_enimmäispituus(enimmäispituus), m_kirjaimet(kirjaimet)
{
    setFrameShape(NoFrame);
    setLineWrapMode(NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::ClickFocus);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    setCursorWidth(2);
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    connect(this, &QTextEdit::textChanged, this, [this] {
        Päivitä_kehys();
        Muokattu();
    });
}

void Vastauslaatikko::Sijoita(const QRect& alue, const QFont& fontti)
{
    setFont(fontti);
    const int rivin_korkeus = QFontMetrics(fontti).height();
    m_reunus = std::min(rivin_korkeus / 3, 12);
    setViewportMargins(m_reunus, std::max(0, (alue.height() - rivin_korkeus) / 2), m_reunus, 0);
    m_paikka = alue;
    setGeometry(alue);
    if (m_rivitetty)
        Keskitä_rivit();
}

void Vastauslaatikko::Rivitä()
{
    m_rivitetty = true;
    setLineWrapMode(WidgetWidth);
    connect(this, &QTextEdit::textChanged, this, [this] { Keskitä_rivit(); });
}

void Vastauslaatikko::Keskitä_rivit()
{
    // Only the height and the top margin change, so the width that the lines wrap at stays.
    document()->setTextWidth(width() - 2 * m_reunus);
    const int korkeus = qCeil(document()->size().height());
    // A reply longer than its place grows the box downwards, as far as the box's parent reaches, so that its
    // beginning stays in sight; a shorter one gives the room back.
    const int tilaa = parentWidget() ? parentWidget()->height() - m_paikka.top() : m_paikka.height();
    const int tarve = korkeus + 2 * m_reunus;
    const int uusi = std::max(m_paikka.height(), std::min(tarve, tilaa));
    if (m_paikka.isValid() && uusi != height())
        resize(width(), uusi);
    setViewportMargins(m_reunus, std::max(0, (height() - korkeus) / 2), m_reunus, 0);
}

void Vastauslaatikko::Tulosta_Palaute_Näytölle(const QString& teksti, const std::vector<QColor>& värit)
{
    const QSignalBlocker ei_oppilaan_muutos(this);
    QTextCursor kohdistin(document());
    kohdistin.beginEditBlock();
    kohdistin.select(QTextCursor::Document);
    kohdistin.removeSelectedText();
    // A wrong answer looks as one in a gap: underlined in red throughout, its red letters bold and the "*" of a
    // missing one as large as a letter, so that a child who does not tell the colours apart still sees at a glance
    // that it is not right yet.
    const QColor punainen = Virhemerkki().Väri;
    const bool väärin = std::ranges::find(värit, punainen) != värit.end();
    for (int i = 0; i < sizeOf(teksti); ++i) {
        QTextCharFormat muoto = Värillä(värit[i]);
        if (väärin) {
            muoto.setFontUnderline(true);
            muoto.setUnderlineColor(punainen);
            muoto.setProperty(Väärän_vastauksen_merkintä, true);
        }
        if (värit[i] == punainen) {
            muoto.setFontWeight(QFont::Bold);
            if (teksti[i] == mLausetarkastus::Puuttuvan_merkki) {
                muoto.setForeground(Qt::transparent);
                muoto.setProperty(Puuttuvan_merkin_paikka, true);
                muoto.setFontLetterSpacingType(QFont::AbsoluteSpacing);
                muoto.setFontLetterSpacing(Puuttuvan_merkin_lisäväli(muoto.font().resolve(font())));
            }
        }
        kohdistin.insertText(teksti[i], muoto);
    }
    kohdistin.endEditBlock();
    // The caret waits after the first mark of something missing, where the pupil types it in.
    if (const qsizetype merkki = teksti.indexOf(mLausetarkastus::Puuttuvan_merkki);
        väärin && merkki >= 0 && värit[merkki] == punainen)
        kohdistin.setPosition(int(merkki) + 1);
    setTextCursor(kohdistin);
    Päivitä_kehys();
    if (m_rivitetty)
        Keskitä_rivit();
}

void Vastauslaatikko::Kehystä(const QColor& väri, int leveys)
{
    m_kehys = Kehys{väri, leveys, std::nullopt};
    Päivitä_kehys();
}

bool Vastauslaatikko::Näyttää_väärän() const
{
    for (QTextBlock kappale = document()->begin(); kappale.isValid(); kappale = kappale.next())
        for (const QTextLayout::FormatRange& osa : kappale.textFormats())
            if (osa.format.boolProperty(Väärän_vastauksen_merkintä))
                return true;
    return false;
}

void Vastauslaatikko::Päivitä_kehys()
{
    if (!m_kehys)
        return;
    const bool punainen = Näyttää_väärän();
    if (std::exchange(m_kehys->punainen, punainen) == punainen)
        return;
    setStyleSheet(QStringLiteral("QTextEdit { background: white; border: %1px solid %2; }")
                      .arg(m_kehys->leveys)
                      .arg((punainen ? Virhemerkki().Väri : m_kehys->väri).name()));
}

void Vastauslaatikko::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    QPainter piirtäjä(viewport());
    piirtäjä.setRenderHint(QPainter::Antialiasing);
    for (QTextBlock kappale = document()->begin(); kappale.isValid(); kappale = kappale.next()) {
        for (const QTextLayout::FormatRange& osa : kappale.textFormats()) {
            if (!osa.format.boolProperty(Puuttuvan_merkin_paikka))
                continue;
            const QFont fontti = osa.format.font().resolve(font());
            for (int kohta = osa.start; kohta < osa.start + osa.length; ++kohta) {
                const QTextLine rivi = kappale.layout()->lineForTextPosition(kohta);
                if (!rivi.isValid())
                    continue;
                QTextCursor kohdistin(document());
                kohdistin.setPosition(kappale.position() + kohta);
                const QRect paikka = cursorRect(kohdistin);
                piirtäjä.setTransform(QTransform::fromTranslate(paikka.left(), paikka.top() + rivi.ascent()));
                piirtäjä.fillPath(Puuttuvan_merkin_kuvio(fontti), Virhemerkki().Väri);
            }
        }
    }
}

void Vastauslaatikko::Lukitse(const QString& teksti, const QColor& väri)
{
    Tulosta_Palaute_Näytölle(teksti, std::vector(teksti.size(), väri));
    moveCursor(QTextCursor::Start);
    setReadOnly(true);
}

QString Vastauslaatikko::Haettava_sana() const
{
    const QString teksti = toPlainText();
    if (trimBlanks(teksti).isEmpty())
        return {};
    if (textCursor().hasSelection())
        return textCursor().selectedText();
    if (!isReadOnly())
        return Sana_kohdassa(teksti, textCursor().position());
    return teksti.contains(u' ') ? Poista_loppumerkki(Sana_kohdassa(teksti, m_painalluksen_kohta)) : teksti;
}

void Vastauslaatikko::keyPressEvent(QKeyEvent* event)
{
    const int näppäin = event->key();
    const QString teksti = event->text();
    m_kirjaimet.Seuraa(näppäin, teksti, event->modifiers());

    if (näppäin == Qt::Key_Return || näppäin == Qt::Key_Enter)
        Enter_painettu();
    else if (näppäin == Qt::Key_Tab || näppäin == Qt::Key_Backtab)
        Sarkain_painettu(näppäin == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier) ? -1 : +1);
    else if (event->matches(QKeySequence::SelectAll))
        // As in a gap: the whole answer, so that what is typed next replaces it.
        selectAll();
    else if (const auto merkki = Erikoismerkki(*event))
        Lisää(*merkki);
    else if (!teksti.isEmpty() && teksti[0].category() != QChar::Other_Control && !Ctrl_painettu(event->modifiers()))
        Lisää(Suodata(teksti));
    else if (!Estetty(*event))
        QTextEdit::keyPressEvent(event);
}

std::optional<QChar> Vastauslaatikko::Erikoismerkki(const QKeyEvent& näppäily) const
{
    if (isReadOnly() || (näppäily.key() == Qt::Key_C && !m_säännöt.Saksan_ja_ranskan_kirjaimet))
        return std::nullopt;
    if (näppäily.key() == Qt::Key_S && m_säännöt.Saksan_ja_ranskan_kirjaimet)
        return näppäily.modifiers() == Qt::ControlModifier ? std::optional<QChar>(u'ß') : std::nullopt;
    return m_kirjaimet.Tulosta_Erikoismerkki(näppäily.key(), näppäily.modifiers());
}

/// Letters made with a dead key arrive here.
void Vastauslaatikko::inputMethodEvent(QInputMethodEvent* event)
{
    QInputMethodEvent keskeneräinen(event->preeditString(), event->attributes());
    QTextEdit::inputMethodEvent(&keskeneräinen);
    Lisää(Suodata(event->commitString()));
}

void Vastauslaatikko::insertFromMimeData(const QMimeData* source)
{
    Lisää(Suodata(source->text().simplified()));
}

QString Vastauslaatikko::Suodata(QString teksti) const
{
    const QString& sallitut = m_säännöt.Sallitut_merkit;
    return teksti.removeIf([&](QChar merkki) { return !sallitut.isEmpty() && !sallitut.contains(merkki); });
}

void Vastauslaatikko::Lisää(const QString& teksti)
{
    QTextCursor kohdistin = textCursor();
    const int tilaa = m_enimmäispituus - sizeOf(toPlainText()) + sizeOf(kohdistin.selectedText());
    if (isReadOnly() || teksti.isEmpty() || tilaa <= 0)
        return;
    kohdistin.insertText(teksti.left(tilaa), Värillä(Qt::black));
    setTextCursor(kohdistin);
}

void Vastauslaatikko::mousePressEvent(QMouseEvent* event)
{
    m_painalluksen_kohta = cursorForPosition(event->pos()).position();
    QTextEdit::mousePressEvent(event);
    event->accept();
    Painettu(event->button(), event->globalPosition().toPoint());
}

void Vastauslaatikko::mouseMoveEvent(QMouseEvent* event)
{
    QTextEdit::mouseMoveEvent(event);
    event->accept();
    Osoitettu();
}

} // namespace orvi
