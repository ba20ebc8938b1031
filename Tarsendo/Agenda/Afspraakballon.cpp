/*
 * Builds the balloon's widgets from the model and replaces them as a whole when the store reports
 * a change. The constructor lays the frame, builds once and then connects the store's signals to
 * the same build step. Renaming and removing close the balloon before their callback runs, while
 * the lesson-free tick and the hide button write to the store and leave it open. The button
 * lookups search the current content by object name, so a pointer they return must not be kept
 * past the next build.
 */
#include "Tarsendo/Agenda/Afspraakballon.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Agenda/Agendabolletje.h"
#include "Tarsendo/Agenda/Herinneringskeuze.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Afspraakballon::Afspraakballon(Administratie& administratie, const QString& id,
                               std::optional<QString> agendanaam, std::function<void()> hernoem,
                               std::function<void()> verwijder, QWidget* ouder)
    : Ballon(ouder)
    , m_model(administratie, id, std::move(agendanaam))
    , m_hernoem(std::move(hernoem))
    , m_verwijder(std::move(verwijder)) {
    setObjectName(u"afspraakballon"_s);
    // Closing also destroys the balloon, so whoever opened it must not hold on to a bare pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    m_lagen = new QVBoxLayout(this);
    m_lagen->setContentsMargins(14, 14, 14, 14);
    // The layout keeps the balloon at the size its content asks for, so it grows and shrinks with
    // each build.
    m_lagen->setSizeConstraint(QLayout::SetFixedSize);
    bouw();
    // Queued: the store may still be inside the change a tick in this balloon started.
    connect(&administratie, &Administratie::activiteitenGewijzigd, this, &Afspraakballon::bouw,
            Qt::QueuedConnection);
    // The tint is asked of the store again at each build, whereas the calendar's name stays the
    // one given to the constructor.
    connect(&administratie, &Administratie::agendasGewijzigd, this, &Afspraakballon::bouw,
            Qt::QueuedConnection);
}

// Null once the activity is gone from the store, because the content is then empty.
Pilknop* Afspraakballon::hernoemknop() const {
    return m_inhoud ? m_inhoud->findChild<Pilknop*>(u"hernoem"_s) : nullptr;
}

// Null as well for a lesson-free appointment, which gets no such button.
Pilknop* Afspraakballon::verbergknop() const {
    return m_inhoud ? m_inhoud->findChild<Pilknop*>(u"verberg"_s) : nullptr;
}

// Null as long as the appointment is still in its calendar.
Pilknop* Afspraakballon::verwijderknop() const {
    return m_inhoud ? m_inhoud->findChild<Pilknop*>(u"verwijder"_s) : nullptr;
}

// The argument refers to a member of the balloon, which is on its way to deletion after close().
// The lambda therefore takes a copy, and the timer hangs on the application instead of on the
// balloon, so the question still comes. An empty callback is passed over.
void Afspraakballon::sluitEnVraag(const std::function<void()>& vraag) {
    close();
    QTimer::singleShot(0, qApp, [vraag] {
        if (vraag)
            vraag();
    });
}

void Afspraakballon::bouw() {
    // Hiding takes the old content out of the layout's size at once, while its deletion waits for
    // the event loop. Old and new thus exist side by side for a moment, with m_inhoud pointing to
    // the new one.
    if (m_inhoud) {
        m_inhoud->hide();
        m_inhoud->deleteLater();
    }
    m_inhoud = new QWidget;
    m_inhoud->setObjectName(u"inhoud"_s);
    // The 28 is the left and right margin of 14 each, which leaves 282 of the 310; a change of the
    // margins must be made here too.
    m_inhoud->setFixedWidth(breedte - 28);
    m_lagen->addWidget(m_inhoud);
    const std::optional<Activiteit> activiteit = m_model.activiteit();
    // The balloon does not close when its activity disappears: it keeps an empty content widget
    // without height, so m_inhoud stays valid.
    if (!activiteit) {
        m_inhoud->setFixedHeight(0);
        adjustSize();
        return;
    }
    auto* kolom = new QVBoxLayout(m_inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(10);
    auto* kop = new QVBoxLayout;
    kop->setSpacing(4);
    if (const std::optional<QString>& naam = m_model.agendanaam()) {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(5);
        rij->addWidget(new Agendabolletje(m_model.tint(), 8), 0, Qt::AlignVCenter);
        QLabel* label = tekstlabel(*naam, Letters::caption(QFont::Medium), Palet::secundair());
        label->setObjectName(u"agenda"_s);
        rij->addWidget(label, 1);
        kop->addLayout(rij);
    }
    QLabel* titel =
        tekstlabel(m_model.titel(), Letters::stijl(Letters::Stijl::headline), Palet::primair(), true);
    titel->setObjectName(u"titel"_s);
    kop->addWidget(titel);
    if (const std::optional<QString> oorspronkelijk = m_model.agendatitel()) {
        QLabel* label = tekstlabel(*oorspronkelijk, Letters::caption(), Palet::secundair(), true);
        label->setObjectName(u"agendatitel"_s);
        kop->addWidget(label);
    }
    QLabel* datum = tekstlabel(m_model.datumtekst(), Letters::callout(), Palet::secundair(), true);
    datum->setObjectName(u"datum"_s);
    kop->addWidget(datum);
    if (!activiteit->plaats.isEmpty()) {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(5);
        auto* speld = new QLabel;
        speld->setPixmap(Iconen::beeld(u"mappin.and.ellipse", Palet::secundair(), 13, devicePixelRatioF()));
        rij->addWidget(speld, 0, Qt::AlignTop);
        QLabel* plaats = tekstlabel(activiteit->plaats, Letters::callout(), Palet::secundair(), true);
        plaats->setObjectName(u"plaats"_s);
        rij->addWidget(plaats, 1);
        kop->addLayout(rij);
    }
    kolom->addLayout(kop);
    const std::optional<ActiviteitkaartModel::Pil> weg = m_model.verdwenen();
    // The same value decides on the mark here and on the "Verwijder" button at the bottom, so the
    // two appear together.
    if (weg) {
        auto* mark = new QVBoxLayout;
        mark->setSpacing(4);
        auto* pil = new Statuspil(weg->tekst, Palet::oranje());
        pil->setObjectName(u"verdwenen"_s);
        pil->setToolTip(platteTip(weg->hulp));
        mark->addWidget(pil, 0, Qt::AlignLeft);
        if (!weg->hulp.isEmpty()) {
            QLabel* uitleg = tekstlabel(weg->hulp, Letters::caption(), Palet::secundair(), true);
            uitleg->setObjectName(u"verdwenenuitleg"_s);
            mark->addWidget(uitleg);
        }
        kolom->addLayout(mark);
    }
    if (!activiteit->notitie.isEmpty()) {
        QLabel* notitie = tekstlabel(activiteit->notitie, Letters::callout(), Palet::primair(), true);
        notitie->setObjectName(u"notitie"_s);
        // A note takes up at most eight lines: at a line spacing of 17 the label stops at 136
        // pixels.
        notitie->setMaximumHeight(8 * notitie->fontMetrics().lineSpacing());
        kolom->addWidget(notitie);
    }
    auto* lijn = new QWidget;
    lijn->setFixedHeight(1);
    Palet::legVlak(lijn, Palet::randlijn());
    lijn->setAutoFillBackground(true);
    kolom->addWidget(lijn);
    if (m_model.toontLesvrij()) {
        auto* lesvrij = new QCheckBox(u"Lesvrij: geen les"_s);
        lesvrij->setObjectName(u"lesvrij"_s);
        // Set before the signal is connected; otherwise building a ticked box would write to the
        // store, and a change reported from there would start another build.
        lesvrij->setChecked(activiteit->lesvrij);
        // The handler holds its own copy of the model, which carries only the id and a guarded
        // pointer to the store, not the activity's state.
        const AfspraakballonModel model = m_model;
        connect(lesvrij, &QCheckBox::toggled, this, [model](bool aan) { model.zetLesvrij(aan); });
        kolom->addWidget(lesvrij);
    }
    // The store can be dereferenced here, since a reminder is shown only when the activity was
    // just found in it.
    if (m_model.toontHerinnering())
        kolom->addWidget(new Herinneringskeuze(*m_model.administratie(), m_model.id()));
    auto* knoppen = new QHBoxLayout;
    knoppen->setSpacing(8);
    knoppen->addStretch(1);
    if (weg) {
        auto* verwijder = new Pilknop(u"Verwijder"_s, QString(), {.rood = true});
        verwijder->setObjectName(u"verwijder"_s);
        knoppen->addWidget(verwijder);
        connect(verwijder, &QAbstractButton::clicked, this, [this] { sluitEnVraag(m_verwijder); });
    }
    auto* hernoem = new Pilknop(u"Wijzig naam"_s, QString(), {});
    hernoem->setObjectName(u"hernoem"_s);
    knoppen->addWidget(hernoem);
    connect(hernoem, &QAbstractButton::clicked, this, [this] { sluitEnVraag(m_hernoem); });
    if (const std::optional<AfspraakballonModel::Knop> knop = m_model.verbergknop()) {
        auto* verberg = new Pilknop(knop->tekst, knop->symbool, {});
        verberg->setObjectName(u"verberg"_s);
        knoppen->addWidget(verberg);
        const AfspraakballonModel model = m_model;
        // The balloon stays open; the build that follows the store's change swaps "Verberg" for
        // "Toon weer" or back.
        connect(verberg, &QAbstractButton::clicked, this, [model] { model.wisselVerborgen(); });
    }
    kolom->addLayout(knoppen);
    // Content added to a balloon that is already on screen is not visible yet, and the layout
    // would leave it out of the size that adjustSize() takes.
    m_inhoud->show();
    adjustSize();
}
