/*
 * Makes the windows and the drop-area outline that attachment cards share. The message and the
 * preview are driven by state: a card calls them again after a change with the present value and
 * its own `QPointer`, and they open, update, replace or close the window to match. Nothing here
 * blocks; the windows open with `open()` and report back through callbacks, whose connections end
 * with `scherm`.
 */
#include "Tarsendo/Bijlagen/Bijlagevensters.h"

#include "Kern/Materiaal/Bijlagesoort.h"
#include "Tarsendo/Bijlagen/Bijlagetaken.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vraagknop.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

// A pen paints half its width on either side of the path, so the path moves in by 1.5 / 2 = 0.75.
// A box of 100 by 60 gives a path of 98.5 by 58.5, and the stroke ends exactly on the box.
QPainterPath Bijlagevensters::kader(const QRectF& vak) {
    QPainterPath pad;
    pad.addRoundedRect(vak.adjusted(lijndikte / 2, lijndikte / 2, -lijndikte / 2, -lijndikte / 2), hoekstraal,
                       hoekstraal);
    return pad;
}

// One pass gathers both the patterns and the separate filters. The combined one can only be
// written afterwards and goes in front, where a file dialog picks it by default: with pdf and txt
// it reads "Alle bijlagen (*.pdf *.txt)".
QStringList Bijlagevensters::filters() {
    QStringList alle;
    QStringList uit;
    for (const Bijlagesoort::Bestandstype& type : Bijlagesoort::bestandstypes()) {
        for (const QString& ext : type.extensies)
            alle.append(u"*."_s + ext);
        uit.append(type.filter());
    }
    uit.prepend(u"Alle bijlagen ("_s + alle.join(u' ') + u')');
    return uit;
}

// Returns while the question is still open. The dialog deletes itself on closing, after which both
// returned pointers are null, so check them before use.
Bijlagevensters::Naamvraag Bijlagevensters::naamvraag(QWidget* scherm, const QString& naam,
                                                      const QString& prompt,
                                                      std::function<void(const QString&)> typt,
                                                      std::function<void(bool bewaard)> klaar,
                                                      const QString& uitleg, const QString& titel) {
    auto* vraag = new QDialog(scherm->window());
    vraag->setObjectName(u"naamvraag"_s);
    vraag->setAttribute(Qt::WA_DeleteOnClose);
    vraag->setWindowModality(Qt::WindowModal);
    const QString kop = titel.isEmpty() ? Bijlagetaken::naamtitel : titel;
    vraag->setWindowTitle(kop);
    auto* kolom = new QVBoxLayout(vraag);
    kolom->setContentsMargins(20, 18, 20, 16);
    kolom->setSpacing(12);
    kolom->addWidget(tekstlabel(kop, Letters::body(QFont::DemiBold), Palet::primair()));
    if (!uitleg.isEmpty()) {
        QLabel* regel = tekstlabel(uitleg, Letters::callout(), Palet::secundair());
        regel->setObjectName(u"naamuitleg"_s);
        regel->setWordWrap(true);
        kolom->addWidget(regel);
    }
    auto* veld = new QLineEdit(naam);
    veld->setObjectName(u"naamveld"_s);
    veld->setPlaceholderText(prompt);
    veld->setMinimumWidth(300);
    kolom->addWidget(veld);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    auto* annuleer = new Vraagknop(u"Annuleer"_s, QMessageBox::RejectRole);
    annuleer->setObjectName(u"annuleer"_s);
    auto* bewaar = new Vraagknop(u"Bewaar"_s, QMessageBox::AcceptRole);
    bewaar->setObjectName(u"bewaar"_s);
    bewaar->setDefault(true);
    knoppen->addWidget(annuleer);
    knoppen->addWidget(bewaar);
    kolom->addLayout(knoppen);
    // `textEdited` reports only what the user types; text set by code does not come back through
    // `typt`.
    QObject::connect(veld, &QLineEdit::textEdited, scherm, std::move(typt));
    QObject::connect(annuleer, &QAbstractButton::clicked, vraag, &QDialog::reject);
    QObject::connect(bewaar, &QAbstractButton::clicked, vraag, &QDialog::accept);
    // Any way of closing ends the question; only "Bewaar" saves.
    QObject::connect(vraag, &QDialog::finished, scherm,
                     [klaar = std::move(klaar)](int uitkomst) { klaar(uitkomst == QDialog::Accepted); });
    vraag->open();
    return {vraag, veld};
}

// `gesloten` belongs to the window it was opened with: when an open message only gets new text,
// the callback passed along then is dropped. Closing from here also emits `finished`, so it runs
// in that case too.
void Bijlagevensters::toonMelding(QWidget* scherm, QPointer<QMessageBox>& venster,
                                  const std::optional<QString>& melding, std::function<void()> gesloten) {
    if (!melding) {
        if (venster)
            venster->close();
        return;
    }
    if (venster) {
        // A later run's lines join the open message.
        venster->setText(*melding);
        return;
    }
    QMessageBox* nieuw = Vraagvenster::maak(scherm, *melding, QString());
    nieuw->setObjectName(u"melding"_s);
    Vraagvenster::knop(nieuw, u"OK"_s, QMessageBox::RejectRole);
    QObject::connect(nieuw, &QDialog::finished, scherm, std::move(gesloten));
    venster = nieuw;
    nieuw->open();
}

void Bijlagevensters::toonVoorbeeld(QWidget* scherm, QPointer<Bijlagevoorbeeld>& voorbeeld,
                                    const std::optional<QString>& pad, const Les::Bijlage& bijlage,
                                    std::function<void()> gesloten) {
    if (!pad) {
        if (voorbeeld)
            voorbeeld->close();
        return;
    }
    // Repeated calls for the same copy leave the preview alone, so the reader keeps their place.
    if (voorbeeld && voorbeeld->pad() == *pad)
        return;
    // Another attachment opened meanwhile takes the old preview's place.
    if (QPointer<Bijlagevoorbeeld> oud = std::exchange(voorbeeld, nullptr))
        oud->close();
    auto* nieuw = new Bijlagevoorbeeld(*pad, bijlage, nullptr, scherm->window());
    nieuw->setAttribute(Qt::WA_DeleteOnClose);
    nieuw->setWindowModality(Qt::WindowModal);
    voorbeeld = nieuw;
    // Only the preview still shown ends the state; the holder of `voorbeeld` is `scherm`.
    QObject::connect(
        nieuw, &QDialog::finished, scherm,
        [plek = &voorbeeld, dit = QPointer<Bijlagevoorbeeld>(nieuw), gesloten = std::move(gesloten)] {
            if (*plek == dit)
                gesloten();
        });
    nieuw->open();
}
