/*
 * Deciphers a manual, loads it into a read-only text view and shows it in a modal dialog. The
 * first function only supplies a close button in the toolbar's skin and leaves the rest to the
 * second. The document is loaded before the dialog is laid out, so a failure is reported without a
 * window appearing.
 */
#include "framework/toolbar/manual_viewer.h"

#include "framework/toolbar/button_strip.h"
#include "platform/base/cipher.h"
#include "platform/base/error.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/colours.h"
#include "platform/ui/dialogs.h"

#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QVBoxLayout>

namespace orvi {

void Näytä_ohjekirja(const QString& polku, const Palkkikuvat& kuvat, const TellFailure& ilmoita)
{
    // Capturing by reference works because the other overload returns only after the dialog has
    // closed.
    Näytä_ohjekirja(
        polku,
        [&kuvat](QDialog& ikkuna) {
            auto* nauha = new Painikenauha(kuvat, &ikkuna);
            nauha->Lisää(Kuvake::Palaa, "Sulje", [&ikkuna] { ikkuna.accept(); });
            return nauha;
        },
        ilmoita);
}

void Näytä_ohjekirja(const QString& polku, const std::function<QWidget*(QDialog& ikkuna)>& sulkunappi,
                     const TellFailure& ilmoita)
{
    QDialog ikkuna(frontWindow());
    auto* teksti = new TextView(&ikkuna);
    try {
        // A text that is not RTF is thrown as a file error, so one handler reports it together
        // with missing and unreadable files.
        if (!teksti->setRtf(PuraTekstinSalaus(polku)))
            throw FileError::damaged(polku, "not a manual");
    } catch (const FileError& virhe) {
        const QString syy = virhe.kind() == FileError::Kind::Missing ? "ei löydy" : "ei voi lukea";
        ilmoita({.title = "Virhe",
                 .text = QString("Ohjetiedostoa %1 %2.").arg(QDir::toNativeSeparators(polku), syy),
                 .doing = "Käyttöohje",
                 .reason = QString::fromUtf8(virhe.what())});
        return;
    }
    teksti->setMode(TextView::Mode::Select);
    teksti->setFrameShape(QFrame::NoFrame);
    teksti->setPaper(paperColour);
    teksti->setMargins({540, 360, 540, 360});

    auto* asettelu = new QVBoxLayout(&ikkuna);
    asettelu->setContentsMargins({});
    asettelu->setSpacing(0);
    asettelu->addWidget(teksti);
    // The layout makes the button a child of the dialog, which deletes it on return.
    asettelu->addWidget(sulkunappi(ikkuna));

    ikkuna.setObjectName("frmOhjekirja");
    ikkuna.setWindowTitle("Käyttöohje");
    // On a screen of 1024 by 768 the limit is 870 by 653, so the window becomes 780 by 653.
    ikkuna.resize(QSize(780, 720).boundedTo(ikkuna.screen()->size() * 0.85));
    ikkuna.exec();
}

} // namespace orvi
