/*
 * Mirrors the format at the editor's caret in lists and buttons, and writes the pupil's choices
 * back to the editor. A font, size or emphasis choice becomes a character format holding only the
 * changed property, which is merged into the text; alignment is set directly. After either, the
 * bar reads the editor again, so it shows the editor's state and not its own guess.
 */
#include "programs/tarinvo/format_bar.h"

#include "platform/richtext/text_view.h"
#include "programs/tarinvo/icons.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QToolButton>

namespace orvi {
namespace {

constexpr QSize Painikkeen_koko(32, 30);
constexpr int Ryhmien_väli = 10;

/// Shows a value even when the list does not offer it, as with pasted text.
void Näytä_arvo(QComboBox& lista, const QString& arvo)
{
    // findText gives -1 for a value not in the list, which leaves nothing selected and brings up
    // the placeholder: size 13 is not offered but still shows as "13".
    lista.setPlaceholderText(arvo);
    lista.setCurrentIndex(lista.findText(arvo));
}

} // namespace

Muotoilupalkki::Muotoilupalkki(TextView& editori)
    : m_editori(editori), m_fontti(new QComboBox), m_koko(new QComboBox),
      m_seuranta(editori.caretMoved.connect([this] { Päivitä(); }))
{
    auto* rivi = new QHBoxLayout(this);
    rivi->setContentsMargins({});
    rivi->setSpacing(3);
    Lisää_fonttilistat();

    rivi->addSpacing(Ryhmien_väli);
    // The lambdas capture nothing, as Korostus is a plain function pointer.
    m_lihavointi = Lisää_korostus("B", "Lihavoi", QKeySequence::Bold, [](QTextCharFormat& muoto, bool päällä) {
        muoto.setFontWeight(päällä ? QFont::Bold : QFont::Normal);
    });
    m_kursivointi = Lisää_korostus("I", "Kursivoi", QKeySequence::Italic,
                                   [](QTextCharFormat& muoto, bool päällä) { muoto.setFontItalic(päällä); });
    m_alleviivaus = Lisää_korostus("U", "Alleviivaa", QKeySequence::Underline,
                                   [](QTextCharFormat& muoto, bool päällä) { muoto.setFontUnderline(päällä); });

    rivi->addSpacing(Ryhmien_väli);
    Lisää_tasaus("Tasaa vasemmalle", Qt::AlignLeft);
    Lisää_tasaus("Keskitä", Qt::AlignHCenter);
    Lisää_tasaus("Tasaa oikealle", Qt::AlignRight);
    Lisää_tasaus("Tasaa molemmat reunat", Qt::AlignJustify);
    rivi->addStretch();
}

void Muotoilupalkki::Lisää_fonttilistat()
{
    // Every machine has these or their equals, so a text looks the same in every classroom.
    m_fontti->addItems({"Arial", "Times New Roman", "Courier New"});
    m_fontti->setToolTip("Fontti");
    // textActivated comes only from the user's choice and not from setCurrentIndex, so showing the
    // caret's font does not format the text again.
    connect(m_fontti, &QComboBox::textActivated, this, [this](const QString& nimi) {
        QTextCharFormat muoto;
        muoto.setFontFamilies({nimi});
        Muotoile(muoto);
    });

    for (const int koko : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48})
        m_koko->addItem(QString::number(koko));
    m_koko->setToolTip("Fontin koko");
    connect(m_koko, &QComboBox::textActivated, this, [this](const QString& koko) {
        QTextCharFormat muoto;
        muoto.setFontPointSize(koko.toInt());
        Muotoile(muoto);
    });

    Lisää_lista(m_fontti);
    Lisää_lista(m_koko);
}

void Muotoilupalkki::Lisää_lista(QComboBox* lista)
{
    // Needs the layout that the constructor creates before it adds the first list.
    layout()->addWidget(lista);
    // Queued, or the Enter that made the choice would go on to the editor and replace its selection.
    connect(lista, &QComboBox::activated, &m_editori, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
}

QToolButton* Muotoilupalkki::Lisää_painike(const QString& vihje)
{
    auto* painike = new QToolButton;
    painike->setToolTip(vihje);
    painike->setAccessibleName(vihje);
    painike->setCheckable(true);
    painike->setAutoRaise(true);
    // The editor keeps the keyboard focus when a button is clicked, so typing goes on at once.
    painike->setFocusPolicy(Qt::NoFocus);
    painike->setFixedSize(Painikkeen_koko);
    layout()->addWidget(painike);
    return painike;
}

QToolButton* Muotoilupalkki::Lisää_korostus(const QString& kirjain, const QString& vihje, const QKeySequence& oikotie,
                                            Korostus aseta)
{
    QToolButton* painike = Lisää_painike(vihje);
    // The function that formats the text also styles the button's letter, so B itself appears
    // bold.
    QTextCharFormat näyte;
    näyte.setFont(QFont("Times New Roman", 13));
    aseta(näyte, true);
    painike->setFont(näyte.font());
    painike->setText(kirjain);

    // The argument is the button's state after the click: true puts the emphasis on, false takes
    // it off.
    const auto muotoile = [this, aseta](bool päällä) {
        QTextCharFormat muoto;
        aseta(muoto, päällä);
        Muotoile(muoto);
    };
    connect(painike, &QToolButton::clicked, this, muotoile);
    // A button's own shortcut acts after a delay, too late for the letter that is typed next.
    addAction(vihje, oikotie, painike, &QToolButton::click);
    return painike;
}

void Muotoilupalkki::Lisää_tasaus(const QString& vihje, Qt::Alignment tasaus)
{
    QToolButton* painike = Lisää_painike(vihje);
    painike->setIcon(Tasauksen_kuvake(tasaus));
    connect(painike, &QToolButton::clicked, this, [this, tasaus] {
        m_editori.setAlignment(tasaus);
        // The alignment buttons form no exclusive group. Clicking the ticked one would untick it,
        // and this sets it from the paragraph again.
        Päivitä();
    });
    m_tasaukset.emplace_back(tasaus, painike);
}

void Muotoilupalkki::Muotoile(const QTextCharFormat& muoto)
{
    // Merging touches only the properties that are set, so making a passage in two fonts bold
    // keeps both fonts.
    m_editori.mergeCharFormat(muoto);
    // Formatting need not move the caret, so the bar is refreshed here and does not wait for
    // caretMoved.
    Päivitä();
}

void Muotoilupalkki::Päivitä()
{
    const QTextCursor kohdistin = m_editori.textCursor();
    // Text without a format of its own names no font; resolve fills what is missing from the
    // document's default.
    const QFont fontti = kohdistin.charFormat().font().resolve(m_editori.document().defaultFont());
    Näytä_arvo(*m_fontti, fontti.family());
    Näytä_arvo(*m_koko, QString::number(fontti.pointSize()));
    m_lihavointi->setChecked(fontti.bold());
    m_kursivointi->setChecked(fontti.italic());
    m_alleviivaus->setChecked(fontti.underline());
    // Tests for the flag and not for equality, since an alignment may carry other flags as well.
    for (const auto& [tasaus, painike] : m_tasaukset)
        painike->setChecked(kohdistin.blockFormat().alignment().testFlags(tasaus));
}

} // namespace orvi
