/*
 * Shows what is still on its way to the cloud or failed to get there, drawn from four services.
 * werkBij is the single update path: each service signal leads to it, and it replaces the entry
 * rows, then settles the status line and the visibility of the bar. Dismissing an entry only tells
 * the service that holds it; the row goes when that service's signal comes back. The services are
 * held by reference and must outlive the bar.
 */
#include "Tarsendo/Hoofdscherm/Offlinebalk.h"

#include "Diensten/Bestandswachtrij.h"
#include "Diensten/Postvak.h"
#include "Diensten/Verbinding.h"
#include "Diensten/Wachtrijtekst.h"
#include "Diensten/Weigeringen.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Offlinebalk::Offlinebalk(Verbinding& verbinding, Postvak& postvak, Bestandswachtrij& bestanden,
                         Weigeringen& weigeringen, QWidget* ouder)
    : QWidget(ouder)
    , m_verbinding(verbinding)
    , m_postvak(postvak)
    , m_bestanden(bestanden)
    , m_weigeringen(weigeringen) {
    // A child widget lets its parent's background through unless it fills its own, so the Window
    // colour set below would not show without this.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Palet::tweedevlak());
    setPalette(p);
    setFont(Letters::callout());

    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(new Balklijn);
    // The entries have a layout of their own, so werkBij can empty it without touching the
    // separator above or the status line below.
    m_rijen = new QVBoxLayout;
    m_rijen->setSpacing(0);
    kolom->addLayout(m_rijen);

    m_standlijn = new QWidget;
    auto* lijn = new QHBoxLayout(m_standlijn);
    lijn->setContentsMargins(14, 6, 14, 6);
    lijn->setSpacing(8);
    m_standicoon = new QLabel;
    m_standicoon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_standicoon->setPixmap(Iconen::beeld(u"wifi.slash", Palet::secundair(), 14, devicePixelRatioF()));
    m_bezig = new QProgressBar;
    // An equal minimum and maximum make Qt show a moving busy indicator instead of a percentage.
    m_bezig->setRange(0, 0);
    m_bezig->setTextVisible(false);
    m_bezig->setFixedSize(40, 6);
    m_standtekst = new QLabel;
    m_standtekst->setTextFormat(Qt::PlainText);
    m_standtekst->setObjectName(u"stand"_s);
    QPalette tekst = m_standtekst->palette();
    tekst.setColor(QPalette::WindowText, Palet::secundair());
    m_standtekst->setPalette(tekst);
    m_standtekst->setWordWrap(true);
    lijn->addWidget(m_standicoon);
    lijn->addWidget(m_bezig);
    lijn->addWidget(m_standtekst, 1);
    kolom->addWidget(m_standlijn);

    // The elements of such a list must share one type, hence a loop for each service.
    for (auto sein : {&Bestandswachtrij::wachtendGewijzigd, &Bestandswachtrij::foutenGewijzigd})
        connect(&m_bestanden, sein, this, &Offlinebalk::werkBij);
    for (auto sein : {&Postvak::wachtendGewijzigd, &Postvak::foutenGewijzigd})
        connect(&m_postvak, sein, this, &Offlinebalk::werkBij);
    connect(&m_weigeringen, &Weigeringen::foutenGewijzigd, this, &Offlinebalk::werkBij);
    connect(&m_verbinding, &Verbinding::standGewijzigd, this, &Offlinebalk::werkBij);
    // The signals tell only of later changes, while the services may already hold something to
    // show.
    werkBij();
}

// Failures come in a fixed order: mails, files, refusals. The prefixes keep ids of different
// services apart: a mail and a file that both have id 7 become "mail-7" and "bestand-7".
QList<Offlinebalk::Melding> Offlinebalk::meldingen() const {
    QList<Melding> lijst;
    // The callbacks capture the service and a copy of the failure instead of this bar, so they
    // stay usable after the list is gone, for as long as the service lives.
    Postvak* postvak = &m_postvak;
    Bestandswachtrij* bestanden = &m_bestanden;
    Weigeringen* weigeringen = &m_weigeringen;
    for (const Postvak::Fout& f : m_postvak.fouten())
        lijst.append({u"mail-"_s + f.id, u"Niet verstuurd: "_s + f.omschrijving, f.fout,
                      [postvak, f] { postvak->verwijder(f); }});
    for (const Bestandswachtrij::Fout& f : m_bestanden.fouten())
        lijst.append({u"bestand-"_s + f.id, u"Niet opgeladen: "_s + f.omschrijving,
                      f.fout + u" Op dit toestel staat het nog."_s,
                      [bestanden, f] { bestanden->verwijder(f); }});
    for (const Weigeringen::Fout& f : m_weigeringen.fouten())
        lijst.append(
            {u"weigering-"_s + f.id, f.titel, f.fout, [weigeringen, f] { weigeringen->verwijder(f); }});
    return lijst;
}

QString Offlinebalk::standtekst() const {
    // isHidden looks at the line's own setting; isVisible would also be false while the bar or its
    // window is not on screen.
    return m_standlijn->isHidden() ? QString() : m_standtekst->text();
}

void Offlinebalk::werkBij() {
    const Wachtrijtekst::Bronnen bronnen{m_verbinding, m_postvak, m_bestanden, m_weigeringen};
    // Later: the button that dismissed an entry may still be busy with its click.
    while (QLayoutItem* item = m_rijen->takeAt(0)) {
        if (QWidget* rij = item->widget()) {
            rij->hide();
            // The row lives on until the event loop deletes it. Without its name it cannot be
            // found in place of a new row with the same id.
            rij->setObjectName(QString());
            rij->deleteLater();
        }
        // takeAt hands over the layout item, which does not own its widget, so the two are
        // disposed of separately.
        delete item;
    }
    for (const Melding& melding : meldingen()) {
        auto* rij = new QWidget;
        rij->setObjectName(melding.id);
        auto* regel = new QHBoxLayout(rij);
        regel->setContentsMargins(14, 6, 14, 6);
        regel->setSpacing(8);
        auto* teken = new QLabel;
        teken->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        teken->setPixmap(
            Iconen::beeld(u"exclamationmark.triangle.fill", Palet::oranje(), 14, devicePixelRatioF()));
        regel->addWidget(teken, 0, Qt::AlignTop);
        auto* teksten = new QVBoxLayout;
        teksten->setSpacing(2);
        auto* titel = new QLabel(melding.titel);
        titel->setTextFormat(Qt::PlainText);
        titel->setObjectName(u"titel"_s);
        titel->setFont(Letters::callout(QFont::Medium));
        titel->setWordWrap(true);
        auto* fout = new QLabel(melding.fout);
        fout->setTextFormat(Qt::PlainText);
        fout->setObjectName(u"fout"_s);
        QPalette p = fout->palette();
        p.setColor(QPalette::WindowText, Palet::secundair());
        fout->setPalette(p);
        fout->setWordWrap(true);
        fout->setTextInteractionFlags(Qt::TextSelectableByMouse);
        teksten->addWidget(titel);
        teksten->addWidget(fout);
        regel->addLayout(teksten, 1);
        // The connection below keeps its own copy of weg, because the temporary list behind this
        // loop is gone when the button is clicked.
        auto* ok = new Pilknop(u"OK"_s, QString(), Pilknop::Stijl{true, false, false});
        // The service drops the failure; the bar is rebuilt when it says so.
        connect(ok, &Pilknop::clicked, this, [weg = melding.weg] { weg(); });
        regel->addWidget(ok, 0, Qt::AlignTop);
        m_rijen->addWidget(rij);
    }
    const bool onderweg = Wachtrijtekst::ietsOnderweg(bronnen);
    // When the line is hidden its label keeps the old text, which is why standtekst tests the line
    // first.
    m_standlijn->setVisible(onderweg);
    if (onderweg) {
        // Exactly one of the two signs goes with the text: the crossed-out symbol while offline,
        // the moving bar in any other state.
        const bool offline = m_verbinding.stand() == Verbinding::Stand::offline;
        m_standicoon->setVisible(offline);
        m_bezig->setVisible(!offline);
        m_standtekst->setText(Wachtrijtekst::huidig(bronnen));
    }
    // Comes last, so the bar appears with its rows and text already in place.
    setVisible(Wachtrijtekst::zichtbaar(bronnen));
}
