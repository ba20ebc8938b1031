/*
 * Builds the attachments card and keeps it in step with a Bijlagenmodel. User actions go to the
 * model or to the subclass, the model answers with gewijzigd, and werkBij then reads the whole
 * state again: rows, spinner, questions, message and preview. bouw has to come first, since the
 * other methods use the model and the widgets it sets. Callbacks for rows, menus and questions
 * hold a QPointer, so that they can outlive the panel.
 */
#include "Tarsendo/Bijlagen/Bijlagenpaneel.h"

#include "Tarsendo/Bijlagen/Bijlageleegvak.h"
#include "Tarsendo/Bijlagen/Bijlagelijst.h"
#include "Tarsendo/Bijlagen/Bijlagevensters.h"
#include "Tarsendo/Onderdelen/Bestandsval.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

// Cannot be folded into this class's own constructor: it ends in werkBij, which calls rijinhoud, a
// pure virtual that only a subclass fills in.
void Bijlagenpaneel::bouw(Bijlagenmodel* model, Opbouw opbouw) {
    m_basis = model;
    m_naamprompt = std::move(opbouw.naamprompt);
    setAcceptDrops(true);
    m_vraag = new Verwijderingsvraag(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    Blokkaart* kaart = Blokkaart::metKolom(6);
    lagen->addWidget(kaart);
    if (opbouw.rekOnder)
        lagen->addStretch(1);
    QVBoxLayout* kolom = kaart->kolom();

    auto* rechts = new QWidget;
    auto* kop = new QHBoxLayout(rechts);
    kop->setContentsMargins(0, 0, 0, 0);
    kop->setSpacing(8);
    m_aantal = tekstlabel(QString(), Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair());
    m_aantal->setObjectName(u"aantal"_s);
    kop->addWidget(m_aantal);
    m_bezig = new Draaiwiel;
    m_bezig->setObjectName(u"bezig"_s);
    m_bezig->setFixedSize(16, 16);
    kop->addWidget(m_bezig);
    m_voegToe = new Pilknop(u"Voeg toe…"_s, u"plus"_s, {.gevuld = true});
    m_voegToe->setObjectName(u"voegToe"_s);
    connect(m_voegToe, &QAbstractButton::clicked, this, &Bijlagenpaneel::kiesBestanden);
    kop->addWidget(m_voegToe);
    kolom->addWidget(new Kaartkop(u"Bijlagen"_s, u"paperclip"_s, rechts));

    if (opbouw.tussen)
        kolom->addWidget(opbouw.tussen);
    m_lijst = new Bijlagelijst;
    m_lijst->setObjectName(u"lijst"_s);
    m_rijen = new QVBoxLayout(m_lijst);
    m_rijen->setContentsMargins(0, 0, 0, 0);
    m_rijen->setSpacing(0);
    kolom->addWidget(m_lijst);
    m_leeg = new Bijlageleegvak;
    kolom->addWidget(m_leeg);

    connect(m_basis, &Bijlagenmodel::gewijzigd, this, &Bijlagenpaneel::werkBij);
    werkBij();
}

QList<QWidget*> Bijlagenpaneel::rijen() const {
    QList<QWidget*> uit;
    for (int i = 0; i < m_rijen->count(); ++i)
        if (QWidget* w = m_rijen->itemAt(i)->widget())
            uit.append(w);
    return uit;
}

void Bijlagenpaneel::werkBij() {
    const Bijlagenmodel& m = *m_basis;
    const std::optional<QString> aantal = m.aantal();
    m_aantal->setText(aantal.value_or(QString()));
    m_aantal->setVisible(aantal.has_value());
    m_bezig->setVisible(m.bezig());
    m_voegToe->setEnabled(!m.bezig());
    // Goes before the loop over the rows below: rebuilt rows are new widgets, whose wheels still
    // have to be set.
    bouwRijen();
    m_lijst->setVisible(!m.rijen().isEmpty());
    m_leeg->setVisible(m.rijen().isEmpty());
    static_cast<Bijlagelijst*>(m_lijst)->zetGemikt(m.sleeptErover());
    static_cast<Bijlageleegvak*>(m_leeg)->zetGemikt(m.sleeptErover());
    for (QWidget* rij : rijen())
        static_cast<Bijlagerij*>(rij)->wiel()->setVisible(m.haaltOp() ==
                                                          rij->property("bijlageId").toString());
    // A question that is still open keeps a new one waiting in the model until a later update.
    if (m.verwijdering() && !m_vraag->verwijdering()) {
        // Copied out first, since zetVerwijdering empties the original. That call also emits
        // gewijzigd and so runs werkBij again inside this one; the model's question is gone by
        // then, which keeps it from being asked twice.
        Verwijdering vraag = *m.verwijdering();
        m_basis->zetVerwijdering(std::nullopt);
        m_vraag->vraag(std::move(vraag));
    }
    toonNaamvraag();
    QPointer<Bijlagenpaneel> zelf(this);
    Bijlagevensters::toonMelding(this, m_meldingvenster, m.melding(), [zelf] {
        if (zelf)
            zelf->m_basis->sluitMelding();
    });
    const std::optional<Bijlagenmodel::Bekijken>& bekijken = m.bekijken();
    Bijlagevensters::toonVoorbeeld(this, m_voorbeeld,
                                   bekijken ? std::optional<QString>(bekijken->pad) : std::nullopt,
                                   bekijken ? bekijken->bijlage : Les::Bijlage{}, [zelf] {
                                       if (zelf)
                                           zelf->m_basis->sluitBekijken();
                                   });
}

void Bijlagenpaneel::bouwRijen() {
    const Rijen rijen = rijinhoud();
    // The key alone decides whether the rows are rebuilt, so a subclass has to put into it all
    // that a row shows; a difference missing from it leaves the old rows standing.
    if (rijen.sleutel == m_sleutel)
        return;
    m_sleutel = rijen.sleutel;
    while (QLayoutItem* ding = m_rijen->takeAt(0)) {
        if (QWidget* w = ding->widget()) {
            // A rebuild can be set off from a row's own click or menu, so the row is hidden now
            // and deleted only when control is back in the event loop.
            w->hide();
            w->deleteLater();
        }
        delete ding;
    }
    QPointer<Bijlagenpaneel> zelf(this);
    for (const Bijlagerij::Inhoud& rij : rijen.inhoud) {
        const Les::Bijlage bijlage = rij.bijlage;
        auto* w = new Bijlagerij(
            rij,
            [zelf, bijlage] {
                if (zelf)
                    zelf->klik(bijlage);
            },
            [zelf, bijlage](QWidget* ouder) {
                // The row gets a real menu, though an empty one, even when the panel is gone.
                return zelf ? zelf->maakMenu(bijlage, ouder) : new QMenu(ouder);
            });
        w->setProperty("bijlageId", bijlage.id);
        m_rijen->addWidget(w);
    }
}

// The actions copy the attachment, as the reference passed in need not last until one is chosen.
QMenu* Bijlagenpaneel::maakMenu(const Les::Bijlage& bijlage, QWidget* ouder) {
    auto* menu = new QMenu(ouder);
    QPointer<Bijlagenpaneel> zelf(this);
    QAction* open = menu->addAction(u"Openen"_s);
    open->setObjectName(u"Openen"_s);
    connect(open, &QAction::triggered, this, [zelf, bijlage] {
        if (zelf)
            zelf->open(bijlage);
    });
    QAction* naam = menu->addAction(u"Naam wijzigen…"_s);
    naam->setObjectName(u"Naam wijzigen…"_s);
    connect(naam, &QAction::triggered, this, [zelf, bijlage] {
        if (zelf)
            zelf->m_basis->hernoem(bijlage);
    });
    menu->addSeparator();
    QAction* weg = menu->addAction(u"Bijlage verwijderen…"_s);
    weg->setObjectName(u"Bijlage verwijderen…"_s);
    connect(weg, &QAction::triggered, this, [zelf, bijlage] {
        if (zelf)
            zelf->m_basis->vraagVerwijdering(bijlage);
    });
    return menu;
}

// Choosing ends in the same voegBestandenToe as dropping; its task is not awaited, as the outcome
// comes back through gewijzigd.
void Bijlagenpaneel::kiesBestanden() {
    Bestandsvenster::openKeuze(
        this, u"Bijlagen toevoegen"_s, Bestandsvenster::beginmap(QStandardPaths::DocumentsLocation),
        Bijlagevensters::filters(), Bestandsvenster::Keuze::bestanden, this,
        [this](const QStringList& paden) { m_basis->voegBestandenToe(Bestandsvenster::adressen(paden)); });
}

// Brings the window in line with the model: closes it when no name is asked, opens one when none
// stands, and leaves an open one alone so an update during typing does not replace it.
void Bijlagenpaneel::toonNaamvraag() {
    if (!m_basis->hernoemt()) {
        if (m_naamvraag)
            m_naamvraag->close();
        return;
    }
    if (m_naamvraag)
        return;
    QPointer<Bijlagenpaneel> zelf(this);
    // Typing goes to the model through zetNieuweNaam, which sends no signal, so bewaarNaam finds
    // the latest text without werkBij running for each letter.
    const Bijlagevensters::Naamvraag vraag = Bijlagevensters::naamvraag(
        this, m_basis->nieuweNaam(), m_naamprompt,
        [zelf](const QString& tekst) {
            if (zelf)
                zelf->m_basis->zetNieuweNaam(tekst);
        },
        [zelf](bool bewaard) {
            if (!zelf)
                return;
            if (bewaard)
                zelf->m_basis->bewaarNaam();
            else
                zelf->m_basis->annuleerNaam();
        });
    m_naamvraag = vraag.venster;
    m_naamveld = vraag.veld;
}

void Bijlagenpaneel::dragEnterEvent(QDragEnterEvent* gebeurtenis) {
    if (Bestandsval::lokaleBestanden(gebeurtenis->mimeData()).isEmpty())
        return gebeurtenis->ignore();
    m_basis->zetSleeptErover(true);
    gebeurtenis->acceptProposedAction();
}

void Bijlagenpaneel::dragLeaveEvent(QDragLeaveEvent* gebeurtenis) {
    m_basis->zetSleeptErover(false);
    QWidget::dragLeaveEvent(gebeurtenis);
}

void Bijlagenpaneel::dropEvent(QDropEvent* gebeurtenis) {
    // A drop ends the drag without a leave event, so the highlight is cleared here as well, ahead
    // of the early return.
    m_basis->zetSleeptErover(false);
    const QList<QUrl> urls = Bestandsval::lokaleBestanden(gebeurtenis->mimeData());
    if (urls.isEmpty())
        return gebeurtenis->ignore();
    // Taken at once; the run reports what it could not add.
    gebeurtenis->acceptProposedAction();
    m_basis->voegBestandenToe(urls);
}
