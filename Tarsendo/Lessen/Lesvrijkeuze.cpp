/*
 * Shows a grid of checkboxes, appointments down and academies across, with a box above each column
 * that acts on the whole column. The boxes hold no state of their own: a click goes to
 * LesvrijkeuzeModel, and its gewijzigd signal makes werkBij read every box back from the model.
 * Boxes are found again by object name, so the names given in bouwRooster must match those that
 * vinkje and kolomvinkje look for.
 */
#include "Tarsendo/Lessen/Lesvrijkeuze.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kolombreedte = 120;

// The tab keeps the two ids apart: without it "a1" with "2" and "a" with "12" would both end in
// "a12", and a lookup could give the wrong box.
QString vinknaam(const QString& activiteitId, const QString& academieId) {
    return u"vink:"_s + activiteitId + u'\t' + academieId;
}

// A checkbox centred in a cell of a column's width.
QWidget* cel(QCheckBox* vinkje) {
    auto* vak = new QWidget;
    vak->setFixedWidth(kolombreedte);
    auto* lagen = new QHBoxLayout(vak);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(vinkje, 0, Qt::AlignCenter);
    return vak;
}

} // namespace

Lesvrijkeuze::Lesvrijkeuze(Administratie& administratie, const QString& agendaId, QWidget* ouder)
    : Rolblad(u"lesvrijkeuze"_s, LesvrijkeuzeModel::titel, 780, hoogte(Platform::beschikbareBladhoogte()),
              ouder) {
    // The model comes first because the texts and the grid below are read from it. It gets the
    // closing of the sheet as a callback and needs no knowledge of the sheet itself.
    m_model = new LesvrijkeuzeModel(
        administratie, agendaId, belgischeKalender(), [this] { accept(); }, this);
    QVBoxLayout* kolom = this->kolom();
    auto* uitleg = tekstlabel(m_model->uitleg(), Letters::callout(), Palet::secundair(), true);
    uitleg->setObjectName(u"uitleg"_s);
    kolom->addWidget(uitleg);

    // Without academies there is no card at all; with academies but no appointments the card holds
    // a line of text in place of the grid.
    if (!m_model->kolommen().isEmpty()) {
        Blokkaart* afspraken = Blokkaart::metKolom(6);
        afspraken->setObjectName(u"afspraken"_s);
        afspraken->kolom()->addWidget(new Kaartkop(LesvrijkeuzeModel::kaarttitel, u"sun.max"_s));
        if (m_model->afspraken().isEmpty()) {
            auto* leeg =
                tekstlabel(LesvrijkeuzeModel::leegtekst, Letters::callout(), Palet::tertiair(), true);
            leeg->setObjectName(u"leeg"_s);
            afspraken->kolom()->addWidget(leeg);
        } else {
            afspraken->kolom()->addWidget(bouwRooster());
        }
        kolom->addWidget(afspraken);
    }
    m_bewaar = sluitAf(u"Bewaar"_s, u"bewaar"_s);
    // Set once, here: werkBij leaves the button alone.
    m_bewaar->setEnabled(m_model->kanBewaren());
    connect(m_bewaar, &QAbstractButton::clicked, m_model, &LesvrijkeuzeModel::bewaar);
    connect(m_model, &LesvrijkeuzeModel::gewijzigd, this, &Lesvrijkeuze::werkBij);
    // The boxes are built unticked, so this first pass gives them the model's state.
    werkBij();
}

int Lesvrijkeuze::hoogte(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar, 380, 680);
}

// Null when no box has that name, as when the grid wasn't built.
QCheckBox* Lesvrijkeuze::vinkje(const QString& activiteitId, const QString& academieId) const {
    return findChild<QCheckBox*>(vinknaam(activiteitId, academieId));
}

QCheckBox* Lesvrijkeuze::kolomvinkje(const QString& academieId) const {
    return findChild<QCheckBox*>(u"alle:"_s + academieId);
}

// The appointments down, the academies across; the list is fixed while the sheet is open.
QWidget* Lesvrijkeuze::bouwRooster() {
    auto* rooster = new QWidget;
    rooster->setObjectName(u"rooster"_s);
    auto* raster = new QGridLayout(rooster);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setHorizontalSpacing(12);
    raster->setVerticalSpacing(0);
    // The column of appointments takes the spare width; the academy columns keep their fixed one.
    raster->setColumnStretch(0, 1);
    const QList<LesvrijkeuzeModel::Kolom>& kolommen = m_model->kolommen();
    LesvrijkeuzeModel* model = m_model;

    auto* kop = tekstlabel(u"Afspraak"_s, Letters::caption(QFont::DemiBold), Palet::secundair());
    kop->setContentsMargins(0, 0, 0, 8);
    raster->addWidget(kop, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    for (qsizetype k = 0; k < kolommen.size(); ++k) {
        const QString academieId = kolommen[k].academieId;
        auto* vak = new QWidget;
        vak->setFixedWidth(kolombreedte);
        auto* stapel = new QVBoxLayout(vak);
        stapel->setContentsMargins(0, 0, 0, 8);
        stapel->setSpacing(4);
        auto* titel =
            tekstlabel(kolommen[k].titel, Letters::caption(QFont::DemiBold), Palet::secundair(), true);
        titel->setObjectName(u"kolomtitel"_s);
        titel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // A long academy name wraps to two lines at most, which limits the height of the heading
        // row.
        titel->setMaximumHeight(2 * titel->fontMetrics().lineSpacing());
        stapel->addWidget(titel);
        auto* alle = new QCheckBox;
        alle->setObjectName(u"alle:"_s + academieId);
        alle->setAccessibleName(u"Alle"_s);
        alle->setToolTip(LesvrijkeuzeModel::kolomhulp);
        stapel->addWidget(alle, 0, Qt::AlignHCenter);
        // The model is also the connection's context, and the id is captured by value, since the
        // loop's own copy is gone by the time of a click.
        connect(alle, &QCheckBox::toggled, model,
                [model, academieId](bool aan) { model->zetKolomAan(academieId, aan); });
        // Column 0 holds the appointments, so academy k stands in column k + 1.
        raster->addWidget(vak, 0, int(k) + 1, Qt::AlignHCenter | Qt::AlignBottom);
    }

    // Row 0 is the heading and each appointment takes two rows, a line and its content: the first
    // has rows 1 and 2, the second 3 and 4. With 3 academies the line spans 4 columns.
    int rij = 1;
    for (const LesvrijkeuzeModel::Afspraak& afspraak : m_model->afspraken()) {
        raster->addWidget(new Balklijn, rij++, 0, 1, int(kolommen.size()) + 1);
        auto* tekst = new QWidget;
        auto* stapel = new QVBoxLayout(tekst);
        stapel->setContentsMargins(0, 8, 0, 8);
        stapel->setSpacing(2);
        auto* titel = tekstlabel(afspraak.titel, Letters::body(QFont::Medium), Palet::primair(), true);
        titel->setObjectName(u"afspraaktitel"_s);
        stapel->addWidget(titel);
        auto* datum = tekstlabel(afspraak.datum, Letters::caption(), Palet::secundair(), true);
        datum->setObjectName(u"afspraakdatum"_s);
        stapel->addWidget(datum);
        raster->addWidget(tekst, rij, 0);
        for (qsizetype k = 0; k < kolommen.size(); ++k) {
            const QString academieId = kolommen[k].academieId;
            const QString activiteitId = afspraak.id;
            auto* vinkje = new QCheckBox;
            vinkje->setObjectName(vinknaam(activiteitId, academieId));
            vinkje->setAccessibleName(ingekort(afspraak.titel));
            connect(vinkje, &QCheckBox::toggled, model, [model, activiteitId, academieId](bool aan) {
                model->zetAan(activiteitId, academieId, aan);
            });
            raster->addWidget(cel(vinkje), rij, int(k) + 1, Qt::AlignCenter);
        }
        ++rij;
    }
    return rooster;
}

// Every box shows the model; a box that changes here sets no other one off.
void Lesvrijkeuze::werkBij() {
    const auto zet = [](QCheckBox* vinkje, bool aan) {
        if (vinkje && vinkje->isChecked() != aan) {
            // Without the blocker, toggled would send the change back to the model. If one
            // appointment of a full column goes off and isKolomAan turns false, unticking the
            // column's box would call zetKolomAan with false and so reach the other appointments
            // too. It blocks only this one box, until the end of the block.
            const QSignalBlocker stil(vinkje);
            vinkje->setChecked(aan);
        }
    };
    // One change can alter both a single box and its column's box, so all are read again: 2
    // academies with 5 appointments make 2 * (1 + 5) = 12 boxes.
    for (const LesvrijkeuzeModel::Kolom& kolom : m_model->kolommen()) {
        zet(kolomvinkje(kolom.academieId), m_model->isKolomAan(kolom.academieId));
        for (const LesvrijkeuzeModel::Afspraak& afspraak : m_model->afspraken())
            zet(vinkje(afspraak.id, kolom.academieId), m_model->isAan(afspraak.id, kolom.academieId));
    }
}
