/*
 * Builds the settings page for the school years: the picker with its key figures, the change of
 * year, the list of years and the clean-up notice. The constructor lays out the fixed widgets
 * once; `toon` then fills the changing parts from the model and runs again on each `gewijzigd`.
 * Choices go to the model or to the opener passed in, and the widgets follow from the model's
 * answer. The year rows are the one part that is rebuilt, and only when they differ from those
 * last drawn.
 */
#include "Tarsendo/Instellingen/Schooljaarinstellingen.h"
#include "Tarsendo/Instellingen/Paginakolom.h"

#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Instellingen/Instellingrij.h"
#include "Tarsendo/Instellingen/Instellingsanker.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kaartsectie.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Kerncijfer.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Model = SchooljaarinstellingenModel;

namespace {

// Room under a card for its shadow: the outline follows the card itself.
constexpr QMargins schaduwrand{0, 0, 0, 4};

// The last status leaves the switch and takes the colour after it, which gives the function a
// result for any value. Without a default a compiler can still warn about a status added later.
QColor statuskleur(Model::Status status) {
    switch (status) {
    case Model::Status::nu:
        return Palet::groen();
    case Model::Status::getoond:
        return Palet::paletkleur(Palet::donker(), {0x007AFF, 0x0A84FF});
    case Model::Status::volgend:
        break;
    }
    return Palet::paletkleur(Palet::donker(), {0x8E8E93, 0x98989D});
}

// Goes with `statuskleur`: a new status needs a case in both, or it shows up as "volgend".
QString statustekst(Model::Status status) {
    switch (status) {
    case Model::Status::nu:
        return u"nu"_s;
    case Model::Status::getoond:
        return u"getoond"_s;
    case Model::Status::volgend:
        break;
    }
    return u"volgend"_s;
}

// Gives back the same card, so a card can be anchored inside the `addWidget` call. The outline
// leaves out the margin kept for the shadow.
QWidget* gemarkeerd(QWidget* kaart, const QString& anker) {
    new Instellingsanker(kaart, anker, 13, schaduwrand);
    return kaart;
}

} // namespace

Schooljaarinstellingen::Schooljaarinstellingen(Administratie& administratie, bool metWolk,
                                               Jaarovergangopener openJaarovergang, Voorkeuren* voorkeuren,
                                               const Klok& klok, QWidget* ouder)
    : QWidget(ouder)
    , m_model(new Model(administratie, metWolk, klok, this))
    , m_openJaarovergang(std::move(openJaarovergang))
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"Schooljaarinstellingen"_s);
    // Without preferences from the caller the page makes its own in memory. They sit in a member
    // because the `Infoknop` further on is given a reference to them, and a local would be gone
    // once the constructor returns.
    if (!voorkeuren) {
        m_eigenVoorkeuren = std::make_unique<Geheugenvoorkeuren>();
        voorkeuren = m_eigenVoorkeuren.get();
    }
    QVBoxLayout* kolom = paginakolom(this, 640);

    // Heading.
    auto* kop = new QVBoxLayout;
    kop->setSpacing(6);
    kop->setContentsMargins(0, 0, 0, 10);
    kop->addWidget(tekstlabel(Model::titel, Letters::systeem(19), Palet::primair()));
    m_ondertitel = tekstlabel({}, Letters::callout(), Palet::secundair(), true);
    m_ondertitel->setObjectName(u"ondertitel"_s);
    kop->addWidget(m_ondertitel);
    kolom->addLayout(kop);

    // The shown year.
    auto* keuzerij = new QWidget;
    auto* keuzelagen = new QHBoxLayout(keuzerij);
    keuzelagen->setContentsMargins(0, 0, 0, 0);
    keuzelagen->setSpacing(10);
    m_kiezer = new QComboBox;
    m_kiezer->setObjectName(u"kiezer"_s);
    m_kiezer->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    keuzelagen->addWidget(m_kiezer);
    m_kiezerwiel = new Draaiwiel;
    keuzelagen->addWidget(m_kiezerwiel);
    keuzelagen->addStretch(1);
    auto* getoondInhoud = new QWidget;
    auto* getoond = new QVBoxLayout(getoondInhoud);
    getoond->setContentsMargins(0, 0, 0, 0);
    getoond->setSpacing(0);
    getoond->addWidget(new Formregel(u"Schooljaar"_s, keuzerij, false, true));
    getoond->addWidget(new Balklijn);
    auto* cijfers = new Veldenrij(158, std::nullopt);
    cijfers->setContentsMargins(0, 10, 0, 10);
    // The number of figures and their labels are fixed here. `toon` later sets only the values, by
    // position, so the model must keep the same figures in the same order.
    for (const Model::Kerncijfer& c : m_model->kerncijfers()) {
        auto* cijfer = new Kerncijfer(c.label, c.waarde);
        m_cijfers.append(cijfer);
        cijfers->voegToe(cijfer);
    }
    getoond->addWidget(cijfers);
    m_anderJaar = new QWidget;
    m_anderJaar->setObjectName(u"anderJaar"_s);
    auto* ander = new QHBoxLayout(m_anderJaar);
    ander->setContentsMargins(0, 0, 0, 0);
    ander->setSpacing(6);
    auto* symbool = new QLabel;
    symbool->setPixmap(Iconen::beeld(u"clock.arrow.circlepath", Palet::oranje(), 14, devicePixelRatioF()));
    ander->addWidget(symbool, 0, Qt::AlignTop);
    ander->addWidget(tekstlabel(Model::anderJaartekst, Letters::callout(), Palet::oranje(), true), 1);
    kolom->addWidget(
        gemarkeerd(new Kaartsectie(u"Getoond schooljaar"_s, u"calendar"_s, getoondInhoud, m_anderJaar),
                   u"schooljaar.getoond"_s));

    // The change of year.
    auto* knoprij = new QWidget;
    auto* knoplagen = new QHBoxLayout(knoprij);
    knoplagen->setContentsMargins(0, 0, 0, 0);
    // Made without a text, like the title of the card around it: both depend on the model and are
    // filled in by `toon`.
    m_overgangsknop = new Pilknop({}, u"arrow.forward.circle"_s, {.gevuld = true});
    m_overgangsknop->setObjectName(u"jaarovergang"_s);
    knoplagen->addWidget(m_overgangsknop);
    knoplagen->addStretch(1);
    m_overgang = new Kaartsectie(
        QString(), u"arrow.forward.circle"_s,
        tekstlabel(Model::overgangstekst, Letters::callout(), Palet::secundair(), true), knoprij);
    kolom->addWidget(gemarkeerd(m_overgang, u"schooljaar.overgang"_s));
    QPointer<Schooljaarinstellingen> pagina(this);
    // Without an opener the click does nothing. The opener is handed the page, which does not
    // itself notice the end of the change of year and learns of it through `jaarovergangGesloten`.
    connect(m_overgangsknop, &QAbstractButton::clicked, this, [pagina] {
        if (pagina && pagina->m_openJaarovergang)
            pagina->m_openJaarovergang(pagina);
    });

    // The school years.
    auto* jaren = Blokkaart::metKolom(6);
    auto* kopRechts = new QWidget;
    auto* kopLagen = new QHBoxLayout(kopRechts);
    kopLagen->setContentsMargins(0, 0, 0, 0);
    kopLagen->setSpacing(6);
    m_jarenwiel = new Draaiwiel;
    kopLagen->addWidget(m_jarenwiel);
    kopLagen->addWidget(new Infoknop(*voorkeuren, Model::wisuitleg));
    jaren->kolom()->addWidget(new Kaartkop(u"Schooljaren"_s, u"clock.arrow.circlepath"_s, kopRechts));
    // The rows get a layout of their own within the card, so `toonJaren` can empty it completely
    // without touching the heading above.
    m_rijen = new QVBoxLayout;
    m_rijen->setSpacing(0);
    jaren->kolom()->addLayout(m_rijen);
    kolom->addWidget(gemarkeerd(jaren, u"schooljaar.jaren"_s));

    // The yearly clean-up, worked out once for the moment the page was built.
    QWidget* voet = nullptr;
    // Without a foot text the card is given a null pointer. `toon` does not touch this card, so
    // later changes in the model do not reach it.
    if (const std::optional<QString> tekst = m_model->opruimvoet())
        voet = Kaartsectie::voettekst(*tekst);
    auto* opruimen = new Kaartsectie(
        Model::opruimtitel, u"calendar.badge.clock"_s,
        tekstlabel(m_model->opruimtekst(), Letters::callout(), Palet::secundair(), true), voet);
    opruimen->setObjectName(u"opruimen"_s);
    kolom->addWidget(gemarkeerd(opruimen, u"schooljaar.opruimen"_s));
    kolom->addStretch(1);

    // `activated` fires for a choice by the user and not when code sets the index, so refilling
    // the picker in `toon` does not choose a year.
    connect(m_kiezer, &QComboBox::activated, this, [pagina](int index) {
        if (!pagina)
            return;
        // The year comes from the item's data, not from its position: `toon` stores the value
        // there and looks the chosen start year up in the same data.
        const Schooljaar jaar{pagina->m_kiezer->itemData(index).toLongLong()};
        pagina->m_model->kies(jaar);
    });
    connect(m_model, &Model::gewijzigd, this, &Schooljaarinstellingen::toon);
    // The signal reports only later changes, so the first filling is done by hand, once all the
    // widgets that `toon` touches exist.
    toon();
}

// Written out in this file, where the include makes `Geheugenvoorkeuren` a complete type, which
// deleting the page's own preferences can need.
Schooljaarinstellingen::~Schooljaarinstellingen() = default;

void Schooljaarinstellingen::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Only a show by the application itself reloads the years.
    if (!gebeurtenis->spontaneous())
        m_model->herlaad();
}

void Schooljaarinstellingen::jaarovergangGesloten() {
    m_model->herlaad();
}

void Schooljaarinstellingen::zetGezochteKaart(const std::optional<QString>& anker) {
    Instellingsanker::zetGezocht(this, anker);
}

// Reads the layout and not the child widgets, so replaced rows that still wait for their deletion
// are not counted. An item without a widget is skipped.
QList<QWidget*> Schooljaarinstellingen::jaarrijen() const {
    QList<QWidget*> uit;
    for (int i = 0; i < m_rijen->count(); ++i)
        if (QWidget* w = m_rijen->itemAt(i)->widget())
            uit.append(w);
    return uit;
}

void Schooljaarinstellingen::toon() {
    const Model& m = *m_model;
    m_ondertitel->setText(m.ondertitel());

    // Clearing and refilling shifts the current index several times. The blocker holds back the
    // picker's signals until `toon` returns.
    const QSignalBlocker stil(m_kiezer);
    m_kiezer->clear();
    for (const Keuze& k : m.keuzes())
        m_kiezer->addItem(k.naam, k.waarde);
    // A year that is not among the choices gives -1 from `findData`, which leaves the picker
    // without a selection.
    m_kiezer->setCurrentIndex(m_kiezer->findData(QVariant(m.gekozen().startJaar)));
    m_kiezer->setEnabled(!m.bezig());
    m_kiezerwiel->setVisible(m.bezig());

    const QList<Model::Kerncijfer> cijfers = m.kerncijfers();
    // Bounded by both lists, so a differing number of figures never reads past the end: with four
    // values and three widgets the fourth value is dropped.
    for (qsizetype i = 0; i < cijfers.size() && i < m_cijfers.size(); ++i)
        m_cijfers[i]->zetWaarde(cijfers[i].waarde);
    m_anderJaar->setVisible(m.anderJaar().has_value());

    m_overgang->kop()->titel()->setText(m.overgangstitel());
    m_overgangsknop->setText(m.overgangsknop());
    m_overgangsknop->setEnabled(m.kanOvergaan());

    m_jarenwiel->setVisible(m.laadt());
    toonJaren();
}

void Schooljaarinstellingen::toonJaren() {
    // The comparison decides whether anything is redrawn, so whatever a row shows must take part
    // in the equality of `Jaarrij`; a field left out of it would keep its old text on screen.
    const QList<Model::Jaarrij> rijen = m_model->jaarrijen();
    // Unchanged rows stay, so a trash button is not replaced under the pointer.
    if (rijen == m_getoondeRijen)
        return;
    m_getoondeRijen = rijen;
    // `takeAt` hands over the layout item but not its widget, so each is cleaned up separately.
    // Hiding takes the old row off the screen at once, while `deleteLater` waits for the event
    // loop, so that a row is not destroyed under a handler of its own button that may still be
    // running.
    while (QLayoutItem* item = m_rijen->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    QPointer<Schooljaarinstellingen> pagina(this);
    for (const Model::Jaarrij& r : rijen) {
        QWidget* rechts = nullptr;
        // The tip doubles as the permission: a year without one gets no trash button, and `rechts`
        // stays null.
        if (r.wistip) {
            auto* wis = new QToolButton;
            wis->setObjectName(u"wis"_s);
            wis->setIcon(Iconen::icoon(u"trash", Palet::secundair()));
            wis->setAutoRaise(true);
            wis->setToolTip(platteTip(*r.wistip));
            wis->setStyleSheet(u"QToolButton { border: none; }"_s);
            // Copied because `r` refers into a list that is gone when this function returns, long
            // before a click. The click only puts the question that the model builds for this
            // year.
            const Schooljaar jaar = r.jaar;
            connect(wis, &QAbstractButton::clicked, this, [pagina, jaar] {
                if (pagina)
                    pagina->m_vraag->vraag(pagina->m_model->wisvraag(jaar));
            });
            rechts = wis;
        }
        std::optional<Instellingrij::Status> status;
        if (r.status)
            status = Instellingrij::Status{statustekst(*r.status), statuskleur(*r.status)};
        auto* rij = new Instellingrij(r.titel, r.ondertitel, status, r.eerste, Qt::AlignVCenter, rechts);
        // The start year makes the name unique per year and findable: start year 2024 gives
        // "jaar:2024".
        rij->setObjectName(u"jaar:"_s + QString::number(r.jaar.startJaar));
        m_rijen->addWidget(rij);
    }
}
