/*
 * Builds the dialog frame around content that a derived sheet supplies. The sheet calls
 * `bouwKader` once, which creates the header, message line and buttons, and then `toonOverOuder`
 * to open it. Until `bouwKader` has run those pointers are null, so `zetMelding` may not be called
 * earlier. The save button runs the sheet's own `bewaar` and closes the dialog only when that
 * returns true.
 */
#include "Tarsendo/Toonmomenten/Tijdvakblad.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Tijdvakblad::Tijdvakblad(QWidget* ouder) : QDialog(ouder), m_vraag(new Verwijderingsvraag(this)) {
    Platform::vasteBladmaat(this, 600, bladhoogte(Platform::beschikbareBladhoogte(), 480, 780));
    Palet::legPapier(this);
}

void Tijdvakblad::bouwKader(const Kader& kader) {
    setObjectName(kader.naam);
    setWindowTitle(kader.titel);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    m_kop = new Bladkop(kader.titel, kader.ondertitel);
    lagen->addWidget(m_kop);
    QScrollArea* rol = rolvlak();
    rol->setWidget(kader.inhoud);
    // The stretch of 1 gives the scroll area the spare height; the header, message and foot keep
    // their own.
    lagen->addWidget(rol, 1);

    m_melding = tekstlabel({}, Letters::callout(), Palet::oranje(), true);
    m_melding->setObjectName(u"melding"_s);
    m_melding->setContentsMargins(20, 8, 20, 0);
    m_melding->hide();
    lagen->addWidget(m_melding);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_bewaar = new Bladknop(kader.bewaartekst, true);
    m_bewaar->setObjectName(u"bewaar"_s);
    lagen->addWidget(new Bladvoet(kader.links, {m_annuleer, m_bewaar}));
    Vraagkaart::standaardknop(this, m_bewaar);
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    // Copies the function out of `kader`, which is only a reference and may be gone by the time of
    // a click. It must not be empty, since calling an empty std::function throws. On false the
    // sheet stays open with its edits.
    connect(m_bewaar, &QAbstractButton::clicked, this, [this, bewaar = kader.bewaar] {
        if (bewaar())
            accept();
    });
}

void Tijdvakblad::toonOverOuder() {
    // The dialog has to be made with `new`, and pointers to it are invalid once it has closed.
    // `open` returns at once, so a caller learns the outcome from the dialog's signals.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    QDialog::open();
}

QVBoxLayout* Tijdvakblad::kaartkolom(QWidget* vlak) {
    Palet::legPapier(vlak);
    // The layout is installed on `vlak`, which may not have one yet, because a widget holds a
    // single layout.
    auto* kolom = new QVBoxLayout(vlak);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    return kolom;
}

void Tijdvakblad::zetMelding(const std::optional<QString>& melding) {
    m_melding->setText(melding.value_or(QString()));
    m_melding->setVisible(melding.has_value());
}
