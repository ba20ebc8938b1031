/*
 * Builds the frame that a derived panel fills: a left-aligned column and a separate, hidden notice
 * row. The constructor makes the notice row a child but puts it in no layout, so the derived class
 * has to place `meldingsrij()` itself, for instance in `kolom()`. `toonMelding` then fills and
 * reveals that row.
 */
#include "Tarsendo/Onderdelen/Selectiepaneel.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Selectiepaneel::Selectiepaneel(const QString& naam, int meldingruimte, QWidget* ouder) : QWidget(ouder) {
    setObjectName(naam);
    Palet::legPapier(this);

    auto* buiten = new QHBoxLayout(this);
    buiten->setContentsMargins(0, 0, 0, 0);
    buiten->setSpacing(0);
    auto* paneel = new QWidget;
    paneel->setMaximumWidth(640);
    // The panel takes the width first, up to its maximum, and the stretch after it takes the rest:
    // at 900 wide the panel gets 640 and 260 stay empty on its right.
    buiten->addWidget(paneel, 1);
    buiten->addStretch(0);
    m_kolom = new QVBoxLayout(paneel);
    m_kolom->setContentsMargins(0, 0, 0, 0);
    m_kolom->setSpacing(0);

    m_melding = new QWidget(this);
    m_melding->setObjectName(u"melding"_s);
    auto* melding = new QHBoxLayout(m_melding);
    melding->setContentsMargins(0, meldingruimte, 0, 0);
    melding->setSpacing(6);
    m_meldingbeeld = new QLabel;
    const int maat = QFontMetrics(Letters::callout()).height();
    m_meldingbeeld->setFixedSize(maat, maat);
    melding->addWidget(m_meldingbeeld, 0, Qt::AlignTop);
    m_meldingtekst = tekstlabel({}, Letters::callout(), Palet::groen(), true);
    melding->addWidget(m_meldingtekst, 1);
    m_melding->hide();
}

void Selectiepaneel::toonMelding(const std::optional<QString>& tekst) {
    if (!tekst)
        return;
    // Drawn again on each call, so the picture matches the pixel ratio the panel has at that
    // moment.
    m_meldingbeeld->setPixmap(
        Iconen::beeld(u"checkmark.circle", Palet::groen(), m_meldingbeeld->width(), devicePixelRatioF()));
    m_meldingtekst->setText(*tekst);
    m_melding->show();
}
