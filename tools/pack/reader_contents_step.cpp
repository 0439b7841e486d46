#include "pack/drawing.h"
#include "pack/reader_layout.h"
#include "pack/source.h"
#include "pack/steps.h"
#include "platform/base/text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

// The reader's contents page: the chapters as cards with their sections, and the hot spots that open them.

namespace orvi {

using namespace lukijan_asettelu;

namespace {

/// A chapter's section on the contents page: its key and title, and where in topics.txt it stands.
struct Sisällyksen_rivi {
    QString avain;
    QString teksti;
    int lähderivi;
};

/// The line of topics.txt that gives this key, for a fault that names it.
int Lähderivi(const QStringList& rivit, const QString& avain)
{
    for (int i = 0; i < int(rivit.size()); ++i)
        if (rivit[i].trimmed().section(u' ', 0, 0) == avain)
            return i + 1;
    return 0;
}

} // namespace

std::vector<Ohjelmapaketti::Member> Sisällyksen_kuva(const Course& course)
{
    // The chapters as cards on pure green, which lets the window background show between them, each with all of
    // its sections under its title. Every line is a hot spot of its own that opens its section; the card's spot
    // under them opens the chapter.
    const QString lähde = course.sourcePath("topics.txt");
    const QStringList lähderivit = readSourceText(lähde).split(u'\n');
    const Aiheindeksi& aiheet = course.topics();
    std::vector<const Aiheindeksi::Aihe*> luvut;
    std::vector<std::vector<Sisällyksen_rivi>> pykälät;
    for (int i = 1; i <= aiheet.Määrä(); ++i)
        if (aiheet[i].Pääaihe()) {
            luvut.push_back(&aiheet[i]);
            pykälät.emplace_back();
        }
    for (int j = 1; j <= aiheet.Määrä(); ++j) {
        const Aiheindeksi::Aihe& aihe = aiheet[j];
        if (aihe.Pääaihe() || aihe.Avain.count(u'.') != 1)
            continue;
        for (std::size_t i = 0; i < luvut.size(); ++i)
            if (aihe.Avain.section(u'.', 0, 0) == luvut[i]->Avain)
                pykälät[i].push_back({aihe.Avain, aihe.Avain + "  " + aihe.Otsikko, Lähderivi(lähderivit, aihe.Avain)});
    }

    const QSize koko = Teksti_alue.size();
    const int sarakkeita = 3;
    const int rivejä = std::max(1, int(luvut.size() + sarakkeita - 1) / sarakkeita);
    const int leveys = 330;
    const int väli = 40;
    const int ylä = 110;
    const int korkeus = (koko.height() - ylä - 20 - (rivejä - 1) * väli) / rivejä;
    const int otsake = 96;                   // the card's coloured band and the space under it
    const int tilaa = korkeus - otsake - 14; // for the section lines
    const QFont pykälän_fontti = Fontti(17);
    const QFontMetrics mitat(pykälän_fontti);
    // Lines come closer together in a chapter of many sections, as long as they stay easy to read and to click.
    constexpr int Väljä_rivi = 26;
    constexpr int Tihein_rivi = 22;
    int enimmillään = 1;
    for (const auto& luvun_pykälät : pykälät)
        enimmillään = std::max(enimmillään, int(luvun_pykälät.size()));
    const int rivinkorkeus = std::clamp(tilaa / enimmillään, Tihein_rivi, Väljä_rivi);
    const int mahtuu = tilaa / Tihein_rivi;
    for (const auto& luvun_pykälät : pykälät) {
        if (int(luvun_pykälät.size()) > mahtuu)
            throw SourceError(lähde, luvun_pykälät[mahtuu].lähderivi,
                              QString("the contents page has room for %1 sections a chapter").arg(mahtuu));
        for (const Sisällyksen_rivi& rivi : luvun_pykälät)
            if (mitat.horizontalAdvance(rivi.teksti) > leveys - 36)
                throw SourceError(lähde, rivi.lähderivi, "the section's title is too long for the contents page");
    }

    // Drawn on transparency, then laid on the page's colour where anything was drawn and on green elsewhere, so that
    // smoothed edges blend with the page under them and leave no green fringe.
    QImage kuva(koko, QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::transparent);
    QPainter p(&kuva);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Muste);
    p.setFont(Fontti(34, true));
    p.drawText(QRect(0, 26, koko.width(), 50), Qt::AlignCenter, "Sisällysluettelo");
    std::vector<QRect> kortit;
    for (int i = 0; i < int(luvut.size()); ++i) {
        const int rivi = i / sarakkeita;
        const int tällä_rivillä = std::min(sarakkeita, int(luvut.size()) - rivi * sarakkeita);
        const int alku = (koko.width() - tällä_rivillä * leveys - (tällä_rivillä - 1) * väli) / 2;
        kortit.push_back(
            QRect(alku + (i % sarakkeita) * (leveys + väli), ylä + rivi * (korkeus + väli), leveys, korkeus));
    }
    const QColor sävyt[] = {QColor("#C0762B"), QColor("#2E7D6B"), QColor("#3F5FA8"),
                            QColor("#A8435A"), QColor("#7A5BA6"), QColor("#5D7A2E")};
    std::vector<std::pair<QString, QRect>> pykälien_alueet;
    for (int i = 0; i < int(luvut.size()); ++i) {
        const QRect r = kortit[i];
        const QColor sävy = sävyt[i % 6];
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRoundedRect(QRectF(r).translated(3, 4), 16, 16);
        p.setBrush(Qt::white);
        p.setPen(QPen(sävy, 3));
        p.drawRoundedRect(QRectF(r), 16, 16);
        QPainterPath kortti;
        kortti.addRoundedRect(QRectF(r), 16, 16);
        p.save();
        p.setClipPath(kortti);
        p.fillRect(QRect(r.left(), r.top(), r.width(), 86), sävy);
        p.restore();
        p.setPen(Qt::white);
        p.setFont(Fontti(44, true));
        p.drawText(QRect(r.left() + 18, r.top() + 8, 60, 72), Qt::AlignLeft | Qt::AlignVCenter, QString::number(i + 1));
        p.setFont(Fontti(24, true));
        p.drawText(QRect(r.left() + 72, r.top() + 8, r.width() - 84, 72),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, luvut[i]->Otsikko);
        p.setPen(Muste);
        p.setFont(pykälän_fontti);
        int y = r.top() + otsake;
        for (const Sisällyksen_rivi& rivi : pykälät[i]) {
            const QRect alue(r.left() + 14, y, r.width() - 28, rivinkorkeus);
            p.drawText(alue.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, rivi.teksti);
            pykälien_alueet.emplace_back(rivi.avain, alue);
            y += rivinkorkeus;
        }
    }
    p.end();
    const QImage valmis = onKeyColour(kuva, Paperi, Vihreä);
    // The layout file: the hot spots after the first, then the container's design size, a spot over each card and
    // one over each section line, which names its section. The section lines' spots come later, so they lie above
    // their cards'.
    const auto paikka = [](int i, const QRect& alue) {
        return QString("[ImageNappi(%1)]\r\nleft=%2\r\ntop=%3\r\nwidth=%4\r\nheight=%5\r\n")
            .arg(i)
            .arg(alue.left() * 15)
            .arg(alue.top() * 15)
            .arg(alue.width() * 15)
            .arg(alue.height() * 15);
    };
    QString ini =
        "load=" + QString::number(int(kortit.size() + pykälien_alueet.size()) - 1) + "\r\n[PicSisällysluettelo]\r\n";
    ini += QString("width=%1\r\nheight=%2\r\n").arg(koko.width() * 15).arg(koko.height() * 15);
    for (int i = 0; i < int(kortit.size()); ++i)
        ini += paikka(i, kortit[i]);
    for (int i = 0; i < int(pykälien_alueet.size()); ++i)
        ini += paikka(int(kortit.size()) + i, pykälien_alueet[i].second) + "tag=" + pykälien_alueet[i].first + "\r\n";
    return {{"sisallys.bmp", encodePicture(valmis, "BMP")}, {"sisallys.ini", encode(ini)}};
}

} // namespace orvi
