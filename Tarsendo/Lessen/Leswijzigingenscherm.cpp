/*
 * Builds the frame of the screen once and redraws its list from the model when that reports a
 * change or the screen is shown. After the first build, redraws go through vraagWerkBij(), which
 * folds several requests into one queued werkBij(); that rebuilds the rows and then brings the
 * question dialog in step with the model's tochdoor(). Clicks go the other way, straight to the
 * model, whose gewijzigd() starts the next redraw. m_gevraagd remembers what the open dialog asks,
 * so a redraw for another reason leaves it standing.
 */
#include "Tarsendo/Lessen/Leswijzigingenscherm.h"

#include "Tarsendo/Lessen/LeswijzigingenschermModel.h"
#include "Tarsendo/Lessen/Tochdoorvraag.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A line's row: the time span, who and what, and the button that takes the change back.
QWidget* rij(const LeswijzigingenschermModel::Regel& regel, Pilknop* knop) {
    auto* rij = new QWidget;
    auto* lagen = new QHBoxLayout(rij);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(12);
    auto* tijd = tekstlabel(regel.tijd, Letters::vasteBreedte(Letters::Stijl::callout), Palet::primair());
    tijd->setObjectName(u"tijd"_s);
    lagen->addWidget(tijd, 0, Qt::AlignTop);

    auto* tekst = new QVBoxLayout;
    tekst->setContentsMargins(0, 0, 0, 0);
    tekst->setSpacing(2);
    // Two lines at most; without names the line stays, blank.
    auto* wie = tekstlabel(regel.regel.wie, Letters::body(QFont::Medium), Palet::primair(), true);
    wie->setObjectName(u"wie"_s);
    wie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int regelhoogte = wie->fontMetrics().lineSpacing();
    // With a line spacing of 20 the label is at least 20 and at most 40 high, so a row keeps its
    // shape with no names as well as with many.
    wie->setMinimumHeight(regelhoogte);
    wie->setMaximumHeight(2 * regelhoogte);
    tekst->addWidget(wie);
    auto* status = tekstlabel(regel.status, Letters::caption(),
                              regel.verplaatst ? Palet::secundair() : Palet::rood(), true);
    status->setObjectName(u"status"_s);
    tekst->addWidget(status);
    lagen->addLayout(tekst, 1);

    lagen->addSpacing(8);
    knop->setToolTip(regel.hulp);
    lagen->addWidget(knop, 0, Qt::AlignTop);
    return rij;
}

} // namespace

Leswijzigingenscherm::Leswijzigingenscherm(Administratie& administratie, const Klok& klok, Kalender kalender,
                                           QWidget* ouder)
    : QWidget(ouder) {
    setObjectName(u"leswijzigingenscherm"_s);
    m_model = new LeswijzigingenschermModel(administratie, klok, std::move(kalender), this);
    Palet::legPapier(this);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    m_rol = rolvlak();
    m_rol->setObjectName(u"rol"_s);
    Palet::legPapier(m_rol->viewport());
    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"inhoud"_s);
    Palet::legPapier(inhoud);
    auto* breed = new QHBoxLayout(inhoud);
    breed->setContentsMargins(0, 0, 0, 0);
    breed->setSpacing(0);
    auto* kolom = new QWidget;
    kolom->setObjectName(u"kolom"_s);
    kolom->setMaximumWidth(720);
    auto* stapel = new QVBoxLayout(kolom);
    stapel->setContentsMargins(26, 26, 26, 26);
    stapel->setSpacing(18);

    auto* kop = new QVBoxLayout;
    kop->setContentsMargins(0, 0, 0, 0);
    kop->setSpacing(6);
    auto* titel = tekstlabel(LeswijzigingenschermModel::titel, Letters::systeem(19), Palet::primair());
    titel->setObjectName(u"titel"_s);
    kop->addWidget(titel);
    auto* uitleg = tekstlabel(m_model->uitlegtekst(), Letters::callout(), Palet::secundair(), true);
    uitleg->setObjectName(u"uitleg"_s);
    kop->addWidget(uitleg);
    stapel->addLayout(kop);

    auto* lijst = new QWidget;
    lijst->setObjectName(u"lijst"_s);
    m_lijst = new QVBoxLayout(lijst);
    m_lijst->setContentsMargins(0, 0, 0, 0);
    m_lijst->setSpacing(18);
    stapel->addWidget(lijst);
    stapel->addStretch(1);
    breed->addWidget(kolom, 1);
    // Takes the width that the column cannot use beyond its maximum, so the column stays at the
    // left.
    breed->addStretch(0);
    m_rol->setWidget(inhoud);
    lagen->addWidget(m_rol, 1);

    connect(m_model, &LeswijzigingenschermModel::gewijzigd, this, &Leswijzigingenscherm::vraagWerkBij);
    // Called directly, not queued, so the list is filled when the constructor returns.
    werkBij();
}

Leswijzigingenscherm::~Leswijzigingenscherm() {
    // The question goes with the screen, without calling back into it.
    if (QDialog* vraag = std::exchange(m_tochdoorvraag, nullptr)) {
        // The handler of finished uses members of this class, and those are gone by the time
        // ~QWidget deletes its children. So the dialog is cut off and deleted here.
        vraag->disconnect(this);
        delete vraag;
    }
}

// Finds the button by the object name that bouwLijst() gives it; null for an id that is not
// listed. The next rebuild deletes the button, so do not keep the pointer.
Pilknop* Leswijzigingenscherm::herstelknop(const QString& regelId) const {
    return findChild<Pilknop*>(u"herstel:"_s + regelId);
}

Pilknop* Leswijzigingenscherm::mailknop(const QDate& dag) const {
    return findChild<Pilknop*>(u"mail:"_s + dag.toString(Qt::ISODate));
}

void Leswijzigingenscherm::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // Today may have moved on while the screen was away.
    vraagWerkBij();
}

// A button changes the store from inside its own click: the rows follow afterwards.
void Leswijzigingenscherm::vraagWerkBij() {
    // The redraw already queued reads the model when it runs, so it covers this request too: three
    // signals in a row give one rebuild.
    if (m_gepland)
        return;
    m_gepland = true;
    // Must stay queued: bouwLijst() deletes the rows at once, and among them is the button whose
    // click may still be running.
    QMetaObject::invokeMethod(this, &Leswijzigingenscherm::werkBij, Qt::QueuedConnection);
}

void Leswijzigingenscherm::werkBij() {
    // Cleared before the work, so that a change reported during the rebuild queues a new round
    // instead of being dropped.
    m_gepland = false;
    bouwLijst();
    volgTochdoor();
}

void Leswijzigingenscherm::bouwLijst() {
    // Emptying the list can shrink the scroll range, so the position is put back at the end. If
    // the new list is shorter, setValue() cuts it to the range of that moment.
    const int positie = m_rol->verticalScrollBar()->value();
    while (QLayoutItem* item = m_lijst->takeAt(0)) {
        // A layout item does not own its widget, so each is deleted separately.
        delete item->widget();
        delete item;
    }
    // The placeholder, if there was one, has just been deleted with the other widgets.
    m_leeg = nullptr;
    const QList<LeswijzigingenschermModel::Datum> datums = m_model->datums();
    if (datums.isEmpty()) {
        m_leeg = new Placeholder(LeswijzigingenschermModel::leegtekst, u"checkmark.circle"_s);
        m_leeg->setObjectName(u"leeg"_s);
        m_leeg->setMinimumHeight(200);
        m_lijst->addWidget(m_leeg);
    }
    // Becomes null when the model is destroyed. The model is a child of this screen, as the rows
    // are, so it may go before their buttons do.
    QPointer<LeswijzigingenschermModel> model(m_model);
    for (const LeswijzigingenschermModel::Datum& datum : datums) {
        auto* sectie = new QWidget;
        sectie->setObjectName(u"datum:"_s + datum.dag.toString(Qt::ISODate));
        auto* stapel = new QVBoxLayout(sectie);
        stapel->setContentsMargins(0, 0, 0, 0);
        stapel->setSpacing(8);
        auto* kop = new QHBoxLayout;
        kop->setContentsMargins(0, 0, 0, 0);
        auto* dagkop = tekstlabel(datum.kop, Letters::callout(QFont::DemiBold), Palet::primair());
        dagkop->setObjectName(u"kop"_s);
        kop->addWidget(dagkop, 0, Qt::AlignVCenter);
        kop->addStretch(1);
        auto* mail =
            new Pilknop(LeswijzigingenschermModel::mailknop, QString(), Pilknop::Stijl{true, false, true});
        mail->setObjectName(u"mail:"_s + datum.dag.toString(Qt::ISODate));
        mail->setToolTip(LeswijzigingenschermModel::mailhulp);
        mail->setEnabled(datum.mailbaar);
        connect(mail, &QAbstractButton::clicked, this, [model, dag = datum.dag] {
            if (model)
                model->mail(dag);
        });
        kop->addWidget(mail, 0, Qt::AlignVCenter);
        stapel->addLayout(kop);
        for (const LeswijzigingenschermModel::Regel& regel : datum.regels) {
            // The handler keeps its own copy of the id, because datums is a local list that is
            // gone when the click comes.
            const QString id = regel.regel.id();
            auto* knop = new Pilknop(regel.knop, QString(), Pilknop::Stijl{.sterkeRand = true});
            knop->setObjectName(u"herstel:"_s + id);
            connect(knop, &QAbstractButton::clicked, this, [model, id] {
                if (model)
                    model->herstel(id);
            });
            auto* kaart = new Blokkaart(rij(regel, knop));
            kaart->setObjectName(u"regel:"_s + id);
            stapel->addWidget(kaart);
        }
        m_lijst->addWidget(sectie);
    }
    m_rol->verticalScrollBar()->setValue(positie);
}

void Leswijzigingenscherm::volgTochdoor() {
    const std::optional<QList<Lesmoment>>& gevraagd = m_model->tochdoor();
    // The same question, or still none: closing and reopening the dialog here would interrupt the
    // user at each redraw.
    if (gevraagd == m_gevraagd)
        return;
    m_gevraagd = gevraagd;
    if (QDialog* oud = std::exchange(m_tochdoorvraag, nullptr)) {
        // close() emits finished. That handler is for an answer from the user, so the old dialog
        // is cut off before it is closed to make room.
        oud->disconnect(this);
        oud->close();
        oud->deleteLater();
    }
    if (!gevraagd)
        return;
    QMessageBox* vraag = Tochdoorvraag::maak(m_model->administratie(), *gevraagd, this);
    m_tochdoorvraag = vraag;
    // However it closes, the question is over.
    connect(vraag, &QDialog::finished, this, [this, vraag] {
        // A dialog that has been replaced must not end the question of its successor.
        if (m_tochdoorvraag != vraag)
            return;
        m_tochdoorvraag = nullptr;
        // Emptied before zetTochdoor(), whose gewijzigd() queues a redraw: volgTochdoor() then
        // finds both sides empty and does nothing.
        m_gevraagd.reset();
        vraag->deleteLater();
        m_model->zetTochdoor(std::nullopt);
    });
    // open() returns at once, unlike exec(), so werkBij() can finish and the list behind the
    // question stays up to date.
    vraag->open();
}
