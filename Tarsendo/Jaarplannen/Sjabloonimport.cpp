/*
 * Shows which templates can go into a year plan and passes the choice to its model. The
 * constructor builds the fixed parts; werkBij throws away the blocks in the middle and builds them
 * again from the model, then updates the spinner, the question and the message. Buttons change
 * nothing on the sheet themselves: they call the model, whose gewijzigd signal requests the next
 * redraw.
 */
#include "Tarsendo/Jaarplannen/Sjabloonimport.h"

#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Tarsendo/Jaarplannen/SjabloonimportModel.h"
#include "Tarsendo/Jaarplannen/Sjabloonkop.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Every value other than accent, geen included, ends up as meldingaccent, so this should be asked
// only for a row that has a status.
QColor statuskleur(SjabloonimportModel::Statuskleur kleur) {
    return kleur == SjabloonimportModel::Statuskleur::accent ? Palet::accent() : Palet::meldingaccent();
}

} // namespace

Sjabloonimport::Sjabloonimport(Administratie& administratie, const QString& planId, QWidget* ouder)
    : Sjabloonkader(u"sjabloonimport"_s, u"Sjabloon importeren"_s, {620, 540, 380, 540}, ouder)
    , m_model(new SjabloonimportModel(administratie, planId, this)) {
    QVBoxLayout* kolom = bouwKop(m_model->titel(), m_model->ondertitel(), m_model->naamregel(), 0);
    // The changing blocks get a layout of their own, so that bouwBlokken can empty it without
    // touching the header or the stretch below.
    m_blokken = new QVBoxLayout;
    m_blokken->setContentsMargins(0, 0, 0, 0);
    m_blokken->setSpacing(14);
    kolom->addLayout(m_blokken);
    kolom->addStretch(1);
    m_draaiwiel = new Draaiwiel(u"Bezig met importeren…"_s);
    m_draaiwiel->setObjectName(u"bezig"_s);
    bouwVoet({m_draaiwiel});

    // A burst of store signals is drawn once.
    connect(m_model, &SjabloonimportModel::gewijzigd, this, &Sjabloonimport::planBijwerken);
    connect(m_model, &SjabloonimportModel::sluit, this, &QDialog::accept);
    // The first draw is done directly; otherwise the sheet would stay empty until the model's
    // first signal.
    werkBij();
}

void Sjabloonimport::werkBij() {
    bouwBlokken();
    m_draaiwiel->setVisible(m_model->bezig());

    // The model keeps its request until it is answered, and werkBij can run several times
    // meanwhile; the check on vraag keeps a second question from being put on top of the first.
    if (m_model->tweede() && !vraag()) {
        // The answer comes later, when the model may already be gone; the QPointer is null by
        // then, where a plain pointer would dangle.
        QPointer<SjabloonimportModel> model(m_model);
        stelVraag(m_model->vraagtekst(), m_model->vraaguitleg(), menutekst(m_model->vraagknop()),
                  QMessageBox::AcceptRole, [model](bool ja) {
                      if (!model)
                          return;
                      if (ja)
                          model->bevestig();
                      else
                          model->annuleerVraag();
                  });
    }
    toonMelding(m_model->melding(), [this] { m_model->sluitMelding(); });
}

void Sjabloonimport::bouwBlokken() {
    // Taking an item out of a layout leaves its widget a child of the sheet, still visible, so
    // both are deleted. The widgets go at once, which means this must not run from within a click
    // on one of their own buttons. takeAt returns null on an empty layout, which ends the loop.
    while (QLayoutItem* item = m_blokken->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Read once, so all buttons of one draw agree on being enabled.
    const bool bezig = m_model->bezig();

    const QList<SjabloonimportModel::Overgenomen> al = m_model->overgenomen();
    if (!al.isEmpty()) {
        auto* blok = new QWidget;
        blok->setObjectName(u"alInPlan"_s);
        auto* kolom = new QVBoxLayout(blok);
        kolom->setContentsMargins(0, 0, 0, 0);
        kolom->setSpacing(6);
        kolom->addWidget(Sjabloonkop::blokkop(u"Al in dit jaarplan"_s, u"checkmark.circle"_s));
        for (const SjabloonimportModel::Overgenomen& o : al) {
            auto* regel = new QWidget;
            auto* rij = new QHBoxLayout(regel);
            rij->setContentsMargins(0, 0, 0, 0);
            rij->setSpacing(8);
            rij->addWidget(
                tekstlabel(ingekort(o.naam), Letters::callout(QFont::Medium), Palet::primair(), true), 1);
            // New goals come before the mark: 3 new goals give a button ending in "(3)", even if
            // bijgewerkt is set as well. With 0 the mark appears if bijgewerkt is set, otherwise
            // the name stands alone.
            if (o.nieuweDoelen > 0) {
                auto* knop =
                    new Pilknop(u"Nieuwe doelen overnemen ("_s + QString::number(o.nieuweDoelen) + u")"_s,
                                u"target"_s, Pilknop::Stijl{true, false, false});
                knop->setObjectName(u"doelenOvernemen"_s);
                knop->setToolTip(
                    u"Het sjabloon kreeg doelen bij sinds je het overnam. Dit koppelt die aan de items "
                    u"met dezelfde titel in dit jaarplan. Er komen geen items bij en er gaat niets weg."_s);
                knop->setEnabled(!bezig);
                // Copied, because o refers into the local list, which is gone when the button is
                // clicked.
                const QString id = o.id;
                connect(knop, &QAbstractButton::clicked, m_model,
                        [this, id] { m_model->neemDoelenOver(id); });
                rij->addWidget(knop);
            } else if (o.bijgewerkt) {
                QLabel* label = tekstlabel(u"bijgewerkt"_s, Letters::vasteBreedte(Letters::Stijl::caption),
                                           Palet::tertiair());
                label->setObjectName(u"bijgewerkt"_s);
                rij->addWidget(label);
            }
            kolom->addWidget(regel);
        }
        m_blokken->addWidget(blok);
    }

    if (m_model->toontLeegtekst()) {
        QLabel* leeg =
            tekstlabel(SjabloonimportModel::leegtekst(), Letters::callout(), Palet::secundair(), true);
        leeg->setObjectName(u"leegtekst"_s);
        m_blokken->addWidget(leeg);
    }

    // Builds one titled section; an empty list leaves out the heading as well. It captures by
    // reference, which is fine for the calls below but would not survive being stored in a
    // connection.
    const auto blok = [&](const QString& naam, const QString& kop, const std::optional<QString>& uitleg,
                          const QList<SjabloonimportModel::Rij>& rijen) {
        if (rijen.isEmpty())
            return;
        auto* geheel = new QWidget;
        geheel->setObjectName(naam);
        auto* kolom = new QVBoxLayout(geheel);
        kolom->setContentsMargins(0, 0, 0, 0);
        kolom->setSpacing(6);
        kolom->addWidget(Sjabloonkop::lijstkop(kop, uitleg));
        QList<Sjabloonkop::Regel> regels;
        for (const SjabloonimportModel::Rij& r : rijen) {
            Pilknop* knop =
                Sjabloonkop::regelknop(u"Importeer"_s, u"square.and.arrow.down"_s, u"importeer"_s);
            knop->setToolTip(u"De items van dit sjabloon achteraan in het jaarplan zetten"_s);
            knop->setEnabled(!bezig);
            const QString id = r.id;
            connect(knop, &QAbstractButton::clicked, m_model, [this, id] { m_model->kies(id); });
            std::optional<Status> status;
            // The colour is looked up only when there is a status text; a row without one passes
            // an empty status to the card.
            if (r.status)
                status = Status{*r.status, statuskleur(r.kleur)};
            regels.append({r.id, r.titel, r.ondertitel, status, knop});
        }
        kolom->addWidget(Sjabloonkop::kaart(regels));
        m_blokken->addWidget(geheel);
    };
    // The order of the calls is the order on the sheet: fitting templates, the others, then the
    // examples.
    const QList<SjabloonimportModel::Rij> passend = m_model->passend();
    blok(u"passend"_s, m_model->passendKop(), std::nullopt, passend);
    blok(u"andere"_s, m_model->andereKop(), std::nullopt, m_model->andere());
    blok(u"voorbeelden"_s, u"Voorbeeld"_s, Jaarplansjabloon::voorbeelduitleg, m_model->voorbeelden());
}
