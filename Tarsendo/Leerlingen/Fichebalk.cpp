/*
 * Builds the button bar at the foot of a pupil's record and keeps it, and the windows over the
 * record, in step with a FichebalkModel. Clicks connected here go to the model; its gewijzigd
 * signal runs toon(), which refreshes the buttons and opens or closes the popover, the questions
 * and the lesson-time picker to match the model's fields. A window that closes reports back to the
 * model, which may signal again, so both sides have to recognise a state they already know.
 * Confirming an answer can close the record and destroy the bar, so it has to be the last step of
 * a handler.
 */
#include "Tarsendo/Leerlingen/Fichebalk.h"

#include "Tarsendo/Leerlingen/FichebalkModel.h"
#include "Tarsendo/Leerlingen/LeerlingficheModel.h"
#include "Tarsendo/Leerlingen/Lesmomentbladen.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Keuzeregel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Ouderportaal/Ouderportaalknop.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The popover of choice rows over a button; `dicht` runs whenever it goes away.
class Keuzevenster : public QFrame {
public:
    // A Qt::Popup closes by itself on a click outside it, without asking the bar; dicht is how the
    // model hears of that.
    Keuzevenster(QWidget* ouder, std::function<void()> dicht)
        : QFrame(ouder, Qt::Popup), m_dicht(std::move(dicht)) {
        // The corners outside the rounded shape drawn in paintEvent have to show what lies
        // beneath.
        setAttribute(Qt::WA_TranslucentBackground);
        // Closing also destroys the popover, which is why the bar holds it in a QPointer.
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(u"jaarplankeuze"_s);
        auto* kolom = new QVBoxLayout(this);
        kolom->setContentsMargins(6, 6, 6, 6);
        kolom->setSpacing(2);
        setMinimumWidth(200);
    }
    // The cast relies on the QVBoxLayout that the constructor installs.
    void voegToe(QWidget* rij) { static_cast<QVBoxLayout*>(layout())->addWidget(rij); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        Vorm::afgerond(schilder, rect(), 10, Palet::kaartvlak(), Palet::randlijn());
    }
    void hideEvent(QHideEvent* gebeurtenis) override {
        QFrame::hideEvent(gebeurtenis);
        // Taken out of the member before the call, so a second hide event, or one set off by dicht
        // itself, finds nothing left to run.
        if (auto dicht = std::exchange(m_dicht, {}))
            dicht();
    }

private:
    std::function<void()> m_dicht;
};

} // namespace

Fichebalk::Fichebalk(LeerlingficheModel& fiche, QWidget* ouder)
    : QWidget(ouder)
    , m_model(new FichebalkModel(fiche, this))
    , m_verwijderingsvraag(new Verwijderingsvraag(this)) {
    setObjectName(u"fichebalk"_s);
    Palet::legPapier(this);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(new Balklijn);
    // A plain QBoxLayout, because schikRijen turns its direction between one row and two.
    m_rij = new QBoxLayout(QBoxLayout::LeftToRight);
    m_rij->setContentsMargins(20, 9, 20, 9);
    m_rij->setSpacing(10);
    kolom->addLayout(m_rij);
    m_links = new QWidget;
    auto* rij = new QHBoxLayout(m_links);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(10);
    m_rechts = new QWidget;
    auto* rechts = new QHBoxLayout(m_rechts);
    rechts->setContentsMargins(0, 0, 0, 0);
    rechts->setSpacing(10);
    m_rij->addWidget(m_links, 0, Qt::AlignLeft);
    m_rij->addStretch(1);
    m_rij->addWidget(m_rechts, 0, Qt::AlignRight);

    m_jaarplan = new Balkknop(FichebalkModel::jaarplantekst, u"book"_s);
    m_jaarplan->setObjectName(u"jaarplan"_s);
    connect(m_jaarplan, &QAbstractButton::clicked, m_model, &FichebalkModel::kiesJaarplan);
    rij->addWidget(m_jaarplan);
    m_ouderportaal = new Ouderportaalknop(fiche.administratie(), fiche.leerling().id);
    rij->addWidget(m_ouderportaal);
    // The enrol buttons get a layout of their own, so that they can be replaced while keeping
    // their place after the portal button.
    m_inschrijfrij = new QHBoxLayout;
    m_inschrijfrij->setSpacing(10);
    rij->addLayout(m_inschrijfrij);

    m_vanzelf = tekstlabel(FichebalkModel::bewaartVanzelf, Letters::caption(), Palet::tertiair());
    m_vanzelf->setObjectName(u"bewaartVanzelf"_s);
    rechts->addWidget(m_vanzelf);
    m_archiveer = new Balkknop(FichebalkModel::archiveertekst, {}, {.rood = true});
    m_archiveer->setObjectName(u"archiveren"_s);
    m_terugzetten = new Balkknop(FichebalkModel::terugzettekst);
    m_terugzetten->setObjectName(u"terugzetten"_s);
    m_verwijder = new Balkknop(FichebalkModel::verwijdertekst, {}, {.rood = true});
    m_verwijder->setObjectName(u"verwijderen"_s);
    for (QWidget* knop : {m_archiveer, m_terugzetten, m_verwijder})
        rechts->addWidget(knop);
    connect(m_archiveer, &QAbstractButton::clicked, m_model, &FichebalkModel::vraagArchiveren);
    connect(m_terugzetten, &QAbstractButton::clicked, m_model, &FichebalkModel::zetTerug);
    connect(m_verwijder, &QAbstractButton::clicked, m_model, &FichebalkModel::vraagVerwijderingAan);

    // However the deletion question closes, the model's pending deletion goes; a confirmation runs
    // its own action just after.
    connect(m_verwijderingsvraag, &Verwijderingsvraag::gewijzigd, this, [this] {
        if (!m_verwijderingsvraag->verwijdering())
            m_model->sluitVerwijdering();
    });
    connect(m_model, &FichebalkModel::gewijzigd, this, &Fichebalk::toon);
    // The model signals only changes, so the first state has to be fetched here, once all the
    // widgets that toon() touches exist.
    toon();
}

// In a narrow record column the buttons keep their whole texts: the right-hand group moves to a row
// of its own instead of squeezing every button below its text.
void Fichebalk::schikRijen() {
    const QMargins marges = m_rij->contentsMargins();
    // With groups of 400 and 300 pixels this is 20 + 400 + 10 + 300 + 20 = 750: a bar 750 wide
    // keeps one row, one of 749 gets two. The size hints do not depend on the present direction,
    // so the relayout that follows a turn comes to the same answer.
    const int nodig = marges.left() + m_links->sizeHint().width() + m_rij->spacing() +
                      m_rechts->sizeHint().width() + marges.right();
    m_rij->setDirection(nodig <= width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// Narrower than one row, the bar still fits on two.
QSize Fichebalk::minimumSizeHint() const {
    QSize maat = QWidget::minimumSizeHint();
    const QMargins marges = m_rij->contentsMargins();
    // Only the wider group counts, not the sum: minimums of 250 and 180 give 20 + 250 + 20 = 290.
    // With the one-row minimum a layout would never let the bar get narrow enough to break into
    // two rows.
    maat.setWidth(std::max(m_links->minimumSizeHint().width(), m_rechts->minimumSizeHint().width()) +
                  marges.left() + marges.right());
    return maat;
}

// A LayoutRequest also comes when a button appears, goes or changes its text, so the rows are
// chosen anew then and not only on a resize.
bool Fichebalk::event(QEvent* gebeurtenis) {
    // Events arrive from the constructor on, before the rows exist.
    if ((gebeurtenis->type() == QEvent::Resize || gebeurtenis->type() == QEvent::LayoutRequest) && m_rij)
        schikRijen();
    return QWidget::event(gebeurtenis);
}

// What hangs on the window and not on the bar must not answer a bar that is gone.
Fichebalk::~Fichebalk() {
    // The model is a child of the bar and still lives at this point; without this its signals
    // could run toon() on a bar that is being taken down.
    m_model->disconnect(this);
    sluitVenster();
    if (QDialog* kiezer = m_kiezer.data()) {
        // Cut before closing, so that finished does not reach the handler in toonVragen.
        kiezer->disconnect(this);
        kiezer->close();
    }
    if (QFrame* keuze = m_keuze.data())
        delete keuze;
    m_verwijderingsvraag->disconnect(this);
    if (QMessageBox* vraag = m_verwijderingsvraag->dialoog()) {
        // With the links from the question to the bar and from the dialog to the question both
        // cut, closing the dialog is not passed on as an answer.
        vraag->disconnect(m_verwijderingsvraag);
        vraag->close();
    }
}

// Brings the bar in line with the model. It runs on every model signal, edits of the record
// included, so each step has to leave things alone when nothing relevant changed.
void Fichebalk::toon() {
    const FichebalkModel::Jaarplan jaarplan = m_model->jaarplan();
    m_jaarplan->setVisible(jaarplan != FichebalkModel::Jaarplan::geen);
    m_jaarplan->setToolTip(platteTip(m_model->jaarplanhulp()));
    m_jaarplan->zetStijl({.pijl = jaarplan == FichebalkModel::Jaarplan::perVak});
    toonInschrijfknoppen();
    const bool actief = m_model->isActief();
    m_archiveer->setVisible(actief);
    m_terugzetten->setVisible(!actief);
    toonJaarplankeuze();
    toonVragen();
}

void Fichebalk::toonInschrijfknoppen() {
    const QList<Schooljaar> jaren = m_model->inschrijfjaren();
    QStringList teksten;
    for (const Schooljaar& jaar : jaren)
        teksten.append(FichebalkModel::inschrijfknop(jaar));
    QStringList getoond;
    for (const Balkknop* knop : std::as_const(m_inschrijfknoppen))
        getoond.append(knop->text());
    // Rebuilding only on a difference keeps the buttons in place, with their focus and pressed
    // state, while unrelated changes come in.
    if (teksten == getoond)
        return;
    // Later: the button may be the one whose click enrolled the pupil.
    for (Balkknop* knop : std::as_const(m_inschrijfknoppen)) {
        m_inschrijfrij->removeWidget(knop);
        // Out of the layout a widget still stays visible, and deleteLater only acts once control
        // is back in the event loop; hiding bridges that time.
        knop->hide();
        knop->deleteLater();
    }
    m_inschrijfknoppen.clear();
    for (const Schooljaar& jaar : jaren) {
        auto* knop = new Balkknop(FichebalkModel::inschrijfknop(jaar));
        knop->setObjectName(u"inschrijven:"_s + QString::number(jaar.startJaar));
        // The year is captured by value, because jaren ends with this method while the button
        // lives on.
        connect(knop, &QAbstractButton::clicked, m_model, [m = m_model, jaar] { m->schrijfInVoor(jaar); });
        m_inschrijfrij->addWidget(knop);
        m_inschrijfknoppen.append(knop);
    }
}

void Fichebalk::toonJaarplankeuze() {
    if (!m_model->kiestJaarplan()) {
        if (QFrame* keuze = m_keuze.data()) {
            // Cleared before closing: close() hides the popover, which runs dicht. The model's
            // choice is already over by then, so sluitJaarplankeuze returns without another
            // signal.
            m_keuze = nullptr;
            keuze->close();
        }
        return;
    }
    if (m_keuze)
        return;
    // The QPointer lets a popover that is hidden after the model has gone call nothing.
    auto* keuze = new Keuzevenster(this, [m = QPointer(m_model)] {
        if (m)
            m->sluitJaarplankeuze();
    });
    for (const Inschrijving& inschrijving : m_model->vakken()) {
        auto* rij = new Keuzeregel(FichebalkModel::vaknaam(inschrijving));
        rij->setObjectName(u"vak:"_s + inschrijving.id);
        // openJaarplan first ends the choice, which leads back here and closes the popover while
        // the row is still handling its click. WA_DeleteOnClose deletes later, so the row outlives
        // that click.
        connect(rij, &QAbstractButton::clicked, m_model,
                [m = m_model, inschrijving] { m->openJaarplan(inschrijving); });
        keuze->voegToe(rij);
    }
    m_keuze = keuze;
    // The size must be settled before placing, since the height sets the top edge: a popover 120
    // high starts 124 above the button, which leaves a gap of 4.
    keuze->adjustSize();
    // The bar sits at the foot of the record: the choice opens above its button.
    Schermruimte::plaatsBij(
        keuze, QRect(m_jaarplan->mapToGlobal(QPoint(0, -keuze->height() - 4)), keuze->size()), m_jaarplan);
    keuze->show();
}

void Fichebalk::toonVragen() {
    // At most one of these three questions is open. When several fields are set, enrolling goes
    // before archiving, and archiving before the lesson times.
    Vraag gewenst = Vraag::geen;
    if (m_model->inschrijfVolgendJaar())
        gewenst = Vraag::inschrijven;
    else if (m_model->archiveer())
        gewenst = Vraag::archiveren;
    else if (m_model->vraagLesmomenten())
        gewenst = Vraag::lesmomenten;
    // m_getoond keeps an open question from being rebuilt on every model signal; its text
    // therefore stays as it was when it opened.
    if (gewenst != m_getoond) {
        sluitVenster();
        if (gewenst != Vraag::geen)
            openVraag(gewenst);
    }

    const std::optional<QString>& lesmomentenVoor = m_model->lesmomentenVoor();
    if (lesmomentenVoor && !m_kiezer) {
        QDialog* kiezer =
            Lesmomentbladen::kiezer(m_model->fiche().administratie(), QStringList{*lesmomentenVoor}, this);
        m_kiezer = kiezer;
        connect(kiezer, &QDialog::finished, this, [this, kiezer] {
            if (kiezer != m_kiezer)
                return;
            // Cleared before the model is told, because its signal runs toonVragen again from
            // inside this handler, and that should find no picker left to close.
            m_kiezer = nullptr;
            m_model->sluitLesmomentkiezer();
        });
    } else if (!lesmomentenVoor && m_kiezer) {
        // Here the model withdrew the request itself, so the link is cut first and the closing is
        // not reported back.
        QDialog* kiezer = std::exchange(m_kiezer, nullptr);
        kiezer->disconnect(this);
        kiezer->close();
    }

    const std::optional<Verwijdering>& verwijdering = m_model->verwijdering();
    const std::optional<Verwijdering>& getoond = m_verwijderingsvraag->verwijdering();
    // Compared by id: a new request replaces the question on screen, while a repeated signal for
    // the same one leaves it open.
    if (verwijdering && (!getoond || getoond->id != verwijdering->id))
        m_verwijderingsvraag->vraag(*verwijdering);
    else if (!verwijdering && getoond)
        m_verwijderingsvraag->annuleer();
}

void Fichebalk::openVraag(Vraag vraag) {
    QString titel;
    QString bericht;
    QString ja;
    QString nee = FichebalkModel::annuleer;
    QMessageBox::ButtonRole rol = QMessageBox::AcceptRole;
    switch (vraag) {
    case Vraag::geen:
        return;
    case Vraag::inschrijven:
        titel = m_model->inschrijftitel();
        bericht = m_model->inschrijfbericht();
        ja = FichebalkModel::schrijfIn;
        break;
    case Vraag::archiveren:
        titel = m_model->archieftitel();
        bericht = m_model->archiefbericht();
        ja = FichebalkModel::archiveerknop;
        rol = QMessageBox::DestructiveRole;
        break;
    case Vraag::lesmomenten:
        titel = m_model->lesmomenttitel();
        bericht = m_model->lesmomentbericht();
        ja = FichebalkModel::geefIn;
        nee = FichebalkModel::laterTekst;
        break;
    }
    QMessageBox* venster = Vraagvenster::maak(this, titel, bericht);
    venster->setObjectName(u"vraag"_s);
    QPushButton* bevestig = Vraagvenster::knop(venster, ja, rol);
    QPushButton* annuleer = Vraagvenster::knop(venster, nee, QMessageBox::RejectRole);
    // Escape and the window's close button now both count as the "no" answer.
    venster->setEscapeButton(annuleer);
    // An archive is not done by pressing Return by accident.
    if (vraag == Vraag::archiveren)
        venster->setDefaultButton(annuleer);
    // A copy of the year, because bevestigInschrijving empties the model's field before it uses
    // the year it was given.
    const std::optional<Schooljaar> jaar = m_model->inschrijfVolgendJaar();
    m_venster = venster;
    m_getoond = vraag;
    connect(venster, &QDialog::finished, this, [this, venster, bevestig, vraag, jaar] {
        if (venster != m_venster)
            return;
        // Both are reset before the model is told. Its signal runs toon() from inside this
        // handler, and after a confirmed enrolment that opens the lesson-time question at once,
        // which needs an empty slot.
        m_venster = nullptr;
        m_getoond = Vraag::geen;
        const bool bevestigd = venster->clickedButton() == bevestig;
        // The last thing done here: archiving and restoring close the record, and this bar with it.
        switch (vraag) {
        case Vraag::geen:
            break;
        case Vraag::inschrijven:
            if (bevestigd && jaar)
                m_model->bevestigInschrijving(*jaar);
            else
                m_model->sluitInschrijving();
            break;
        case Vraag::archiveren:
            if (bevestigd)
                m_model->bevestigArchiveren();
            else
                m_model->sluitArchiveren();
            break;
        case Vraag::lesmomenten:
            if (bevestigd)
                m_model->geefLesmomentenIn();
            else
                m_model->later();
            break;
        }
    });
    // open() returns at once; the answer arrives later through finished.
    venster->open();
}

// Takes down the open question without answering it: the model has moved on already.
void Fichebalk::sluitVenster() {
    m_getoond = Vraag::geen;
    if (QMessageBox* venster = m_venster.data()) {
        // With the pointer cleared and the link cut, the finished handler does not pass this
        // closing on to the model as a "no".
        m_venster = nullptr;
        venster->disconnect(this);
        venster->close();
    }
}
