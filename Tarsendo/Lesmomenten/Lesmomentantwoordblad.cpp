/*
 * Builds a window-modal dialog of fixed width that shows its model as a column of cards between a
 * head and a foot with three buttons. The constructor makes the frame once; werkBij() discards the
 * cards and builds them again from the model. A change travels from the model's gewijzigd through
 * planBijwerken() to one queued werkBij(). The buttons go the other way: a click is queued to the
 * model, which ends the dialog through the callback that calls accept().
 */
#include "Tarsendo/Lesmomenten/Lesmomentantwoordblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Lesmomentbadge.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The widget is returned without a parent, so the caller must put it in a layout, which then owns
// it. Preferred blocks get the voorkeur badge, the others the kan badge.
QWidget* badges(const QList<Lesmomentblok>& blokken) {
    auto* vak = new QWidget;
    vak->setObjectName(u"badges"_s);
    auto* stroom = new Stroom(5, vak);
    for (const Lesmomentblok& blok : blokken)
        stroom->addWidget(new Lesmomentbadge(blok.tekst(), blok.voorkeur ? Lesmomentbadge::Stand::voorkeur
                                                                         : Lesmomentbadge::Stand::kan));
    return vak;
}

// Starts a card with its heading already in the column, so whatever the caller adds to kolom()
// lands below it.
Blokkaart* kaart(const QString& naam, const QString& titel, const QString& symbool) {
    Blokkaart* k = Blokkaart::metKolom(8);
    k->setObjectName(naam);
    k->kolom()->addWidget(new Kaartkop(titel, symbool));
    return k;
}

} // namespace

Lesmomentantwoordblad::Lesmomentantwoordblad(Administratie& administratie, Lesmomentvraag vraag,
                                             QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"lesmomentantwoordblad"_s);
    setWindowTitle(LesmomentantwoordbladModel::naam);
    setWindowModality(Qt::WindowModal);
    // The model is a child of the dialog its callback captures, so the two go together. Taking
    // over, postponing and withdrawing all end in accept(), so the dialog's result code does not
    // tell them apart.
    m_model = new LesmomentantwoordbladModel(
        administratie, std::move(vraag), [this] { accept(); }, this);
    // With 900 available the ceiling is 700 and the dialog opens 520 high; with 450 available both
    // are 450. dak() never gives less than 400, so the ceiling stays above the lower bound of 360.
    const int hoogste = dak(Platform::beschikbareBladhoogte());
    setFixedWidth(540);
    Platform::vastHoogtebereik(this, 360, hoogste);
    resize(540, std::min(hoogste, 520));
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    m_kop = new Bladkop(LesmomentantwoordbladModel::naam, m_model->ondertitel());
    lagen->addWidget(m_kop);

    QScrollArea* schuif = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    // The cards have a layout of their own inside the column, so werkBij() can empty it without
    // touching the stretch below, which takes up spare height and keeps the cards at the top.
    m_kaarten = new QVBoxLayout;
    m_kaarten->setContentsMargins(0, 0, 0, 0);
    m_kaarten->setSpacing(14);
    kolom->addLayout(m_kaarten);
    kolom->addStretch(1);
    schuif->setWidget(inhoud);
    lagen->addWidget(schuif, 1);

    // A local copy lets the click lambdas capture the model itself, which is also the context
    // object of their connections.
    LesmomentantwoordbladModel* model = m_model;
    m_intrekken = new Bladknop(u"Vraag intrekken"_s, false, true);
    m_intrekken->setObjectName(u"intrekken"_s);
    m_intrekken->setToolTip(LesmomentantwoordbladModel::intrekhulp);
    m_later = new Bladknop(u"Later"_s, false);
    m_later->setObjectName(u"later"_s);
    m_overnemen = new Bladknop(u"Overnemen"_s, true);
    m_overnemen->setObjectName(u"overnemen"_s);
    // Not from inside the click: each closes the sheet.
    for (auto [knop, actie] : {std::pair{m_intrekken, &LesmomentantwoordbladModel::trekIn},
                               std::pair{m_later, &LesmomentantwoordbladModel::later},
                               std::pair{m_overnemen, &LesmomentantwoordbladModel::overnemen}})
        connect(knop, &QAbstractButton::clicked, model,
                [model, actie] { QMetaObject::invokeMethod(model, actie, Qt::QueuedConnection); });
    lagen->addWidget(new Bladvoet({m_intrekken}, {m_later, m_overnemen}));

    // Return and the keypad's Enter are separate keys in Qt, so both are bound. Going through
    // click() gives the keyboard the same queued path as the mouse.
    for (int toets : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* sneltoets = new QShortcut(QKeySequence(toets), this);
        sneltoets->setContext(Qt::WidgetWithChildrenShortcut);
        connect(sneltoets, &QShortcut::activated, this, [this] {
            if (m_overnemen->isEnabled())
                m_overnemen->click();
        });
    }
    // Escape takes the path of "Later", so the dialog ends through the model with accept() instead
    // of QDialog's usual reject().
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_later, &QAbstractButton::click);

    // The first fill is called directly, not queued, so the cards are there before the dialog can
    // be shown.
    connect(model, &LesmomentantwoordbladModel::gewijzigd, this, &Lesmomentantwoordblad::planBijwerken);
    werkBij();
}

// Without a value the result is 640; 300 gives 400 and 900 gives 700.
int Lesmomentantwoordblad::dak(std::optional<int> beschikbaar) {
    return std::clamp(beschikbaar.value_or(640), 400, 700);
}

// The checkbox changes the model from inside its own signal: the cards follow afterwards.
void Lesmomentantwoordblad::planBijwerken() {
    // Several changes before the event loop runs again give one rebuild: the first sets the flag
    // and queues it, the rest return here until werkBij() clears the flag.
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Lesmomentantwoordblad::werkBij, Qt::QueuedConnection);
}

void Lesmomentantwoordblad::werkBij() {
    // Cleared before the work starts, so a change reported during the rebuild queues a new one
    // instead of being dropped.
    m_gepland = false;
    const LesmomentantwoordbladModel& m = *m_model;
    zetTekst(m_kop->ondertitel(), m.ondertitel());
    // From here the cards are made anew, so keep no pointer to a card or to a widget inside one
    // between runs. The head and the buttons do stay the same objects.
    Lagen::leeg(m_kaarten);

    Blokkaart* leerling = kaart(u"vanDeLeerling"_s, u"Van de leerling"_s, u"person"_s);
    // What is left and what has gone are asked separately: when some of the ticked hours remain
    // and others do not, the card shows both the badges and the warning line.
    if (const QList<Lesmomentblok> gekozen = m.gekozen(); !gekozen.isEmpty()) {
        leerling->kolom()->addWidget(badges(gekozen));
    } else {
        QLabel* geen =
            tekstlabel(LesmomentantwoordbladModel::geenGekozen, Letters::callout(), Palet::oranje(), true);
        geen->setObjectName(u"geenGekozen"_s);
        leerling->kolom()->addWidget(geen);
    }
    if (const std::optional<QString> weg = m.verdwenen()) {
        auto* regel = new QWidget;
        regel->setObjectName(u"verdwenen"_s);
        auto* rij = new QHBoxLayout(regel);
        rij->setContentsMargins(0, 0, 0, 0);
        rij->setSpacing(6);
        auto* teken = new QLabel;
        // The icon is sized to the ascent of the caption font beside it and drawn for the dialog's
        // pixel ratio, so it stays sharp on a scaled screen.
        const QFont letters = Letters::caption();
        teken->setPixmap(Iconen::beeld(u"exclamationmark.triangle"_s, Palet::oranje(),
                                       QFontMetrics(letters).ascent(), devicePixelRatioF()));
        rij->addWidget(teken, 0, Qt::AlignTop);
        QLabel* tekst = tekstlabel(*weg, letters, Palet::oranje(), true);
        tekst->setObjectName(u"tekst"_s);
        rij->addWidget(tekst, 1);
        leerling->kolom()->addWidget(regel);
    }
    m_kaarten->addWidget(leerling);

    // Without a remark there is no card and so no checkbox, but the model keeps its note choice.
    if (const std::optional<QString> opmerking = m.opmerking()) {
        Blokkaart* k = kaart(u"opmerking"_s, u"Opmerking"_s, u"text.bubble"_s);
        QLabel* tekst =
            tekstlabel(ingekort(*opmerking, alineagrens), Letters::body(), Palet::primair(), true);
        tekst->setObjectName(u"opmerkingtekst"_s);
        tekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
        k->kolom()->addWidget(tekst);
        auto* vink = new QCheckBox(menutekst(ingekort(m.notitielabel())));
        vink->setObjectName(u"notitie"_s);
        // The checkbox is new at each rebuild, so its state has to come from the model. It is set
        // before connecting, so that filling it in does not call back into the model.
        vink->setChecked(m.notitie());
        LesmomentantwoordbladModel* model = m_model;
        connect(vink, &QCheckBox::toggled, model, &LesmomentantwoordbladModel::zetNotitie);
        k->kolom()->addWidget(vink);
        m_kaarten->addWidget(k);
    }

    Blokkaart* nu = kaart(u"watErNuStaat"_s, u"Wat er nu staat"_s, u"calendar"_s);
    // One block for each row of the model; without rows the card holds just its heading and the
    // explanation.
    for (const LesmomentantwoordbladModel::Vakrij& rij : m.vakken()) {
        auto* vak = new QWidget;
        auto* vakkolom = new QVBoxLayout(vak);
        vakkolom->setContentsMargins(0, 0, 0, 0);
        vakkolom->setSpacing(4);
        if (rij.vak)
            vakkolom->addWidget(tekstlabel(ingekort(*rij.vak), Letters::callout(), Palet::primair()));
        if (rij.blokken.isEmpty())
            vakkolom->addWidget(tekstlabel(u"Nog niets."_s, Letters::callout(), Palet::tertiair()));
        else
            vakkolom->addWidget(badges(rij.blokken));
        nu->kolom()->addWidget(vak);
    }
    QLabel* uitleg = tekstlabel(m.uitleg(), Letters::caption(), Palet::tertiair(), true);
    uitleg->setObjectName(u"uitleg"_s);
    nu->kolom()->addWidget(uitleg);
    m_kaarten->addWidget(nu);

    // The button follows the model as late as the cards do, since it is updated in the same queued
    // run. The model therefore checks kanOvernemen() again when the takeover arrives.
    m_overnemen->setEnabled(m.kanOvernemen());
}
