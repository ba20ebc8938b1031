/*
 * Builds a window-modal sheet that shows one work of a given owner and offers to take it over. The
 * constructor reads the facts, the parts and the files from the model once and lays them out for
 * good. What can change afterwards, the status lines and the two foot buttons, is redone by
 * `werkBij`, which the model's change signal reaches through the queued `planBijwerken`. The model
 * also receives a callback that accepts the dialog, while the closing cross rejects it. Each file
 * has a menu that leads to `bekijk` or `deel`, both of which pass the model's work and owner
 * along.
 */
#include "Tarsendo/Bibliotheek/Werkkaart.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Tarsendo/Bibliotheek/Deelbladen.h"
#include "Tarsendo/Bibliotheek/Partituurbladen.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A symbol before a line of text.
QWidget* symboolregel(const QString& symbool, const QString& tekst, const QFont& letters, const QColor& kleur,
                      const QString& naam) {
    // The row carries `naam` and its label `naam` plus "tekst", so "slot" gives a label called
    // "slottekst". Both can then be found by name.
    auto* regel = new QWidget;
    regel->setObjectName(naam);
    auto* rij = new QHBoxLayout(regel);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(5);
    auto* teken = new QLabel;
    // The symbol is as high as the font's ascent and sits at the top of the row, so it stays
    // beside the first line when the text takes several.
    teken->setPixmap(
        Iconen::beeld(symbool, kleur, QFontMetrics(letters).ascent(), regel->devicePixelRatioF()));
    rij->addWidget(teken, 0, Qt::AlignTop);
    QLabel* label = tekstlabel(tekst, letters, kleur, true);
    label->setObjectName(naam + u"tekst"_s);
    rij->addWidget(label, 1);
    return regel;
}

QVBoxLayout* lijst() {
    // The layout has no parent yet; the caller must add it to a card's column, which then owns it.
    auto* lagen = new QVBoxLayout;
    lagen->setContentsMargins(-11, 0, -11, 0);
    lagen->setSpacing(0);
    return lagen;
}

QFont kleinVast() {
    return Letters::vasteBreedte(Letters::Stijl::caption2);
}

} // namespace

// The order matters: the model must exist before anything is read from it, and the status layout
// and both buttons must exist before the first `werkBij` at the end.
Werkkaart::Werkkaart(Administratie& administratie, Werk werk, QString eigenaarId, QString eigenaarnaam,
                     QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"werkkaart"_s);
    // Read before `werk` is moved into the model below; from there on the work is reached through
    // `w`.
    setWindowTitle(werk.titel);
    setWindowModality(Qt::WindowModal);
    Platform::vasteBladmaat(this, 520, hoogte(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);
    // The model is a child of the dialog and dies with it, so the callback's `this` stays valid
    // for as long as the model can call it.
    m_model = new Werkkaartmodel(
        administratie, std::move(werk), std::move(eigenaarId), std::move(eigenaarnaam), [this] { accept(); },
        this);
    Werkkaartmodel* model = m_model;
    const Werk& w = model->werk();

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(
        Sluitkruis::metKop(new Bladkop(ingekort(w.titel), model->ondertitel()), [this] { reject(); }));

    QScrollArea* schuif = rolvlak(Qt::ScrollBarAsNeeded);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    // The work.
    Blokkaart* gegevens = Blokkaart::metKolom(10);
    gegevens->setObjectName(u"gegevens"_s);
    auto* kop = new QVBoxLayout;
    kop->setContentsMargins(0, 0, 0, 0);
    kop->setSpacing(4);
    kop->addWidget(new Kaartkop(ingekort(w.titel), u"music.note"_s));
    if (const QString makers = model->makersregel(); !makers.isEmpty()) {
        QLabel* label = tekstlabel(ingekort(makers), Letters::callout(), Palet::secundair(), true);
        label->setObjectName(u"makers"_s);
        kop->addWidget(label);
    }
    kop->addWidget(symboolregel(u"lock"_s, model->slotregel(), kleinVast(), Palet::secundair(), u"slot"_s));
    if (const std::optional<QString> favoriet = model->favorietregel())
        kop->addWidget(
            symboolregel(u"star.fill"_s, *favoriet, kleinVast(), Palet::secundair(), u"favoriet"_s));
    gegevens->kolom()->addLayout(kop);
    auto* rijen = new QVBoxLayout;
    rijen->setContentsMargins(0, 0, 0, 0);
    rijen->setSpacing(0);
    // The same flag serves the three lists below: it is true for the first row only, and is set
    // again before the parts and before the files.
    bool eerste = true;
    for (const Werkkaartmodel::Rij& rij : model->rijen()) {
        QLabel* waarde = tekstlabel(ingekort(rij.waarde), Letters::body(), Palet::primair(), true);
        // Lets the teacher select a value with the mouse and copy it.
        waarde->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* regel = new Formregel(rij.label, waarde, false, eerste);
        regel->setObjectName(u"rij-"_s + rij.label);
        rijen->addWidget(regel);
        eerste = false;
    }
    gegevens->kolom()->addLayout(rijen);
    kolom->addWidget(gegevens);

    // The parts.
    if (const QList<Werkkaartmodel::Deelrij> delen = model->deelrijen(); !delen.isEmpty()) {
        // A work without parts gets no card at all, unlike the files, whose card stays and says
        // that there are none.
        Blokkaart* opsomming = Blokkaart::metKolom(6);
        opsomming->setObjectName(u"opsomming"_s);
        opsomming->kolom()->addWidget(new Kaartkop(u"Opsomming"_s, u"list.number"_s));
        QVBoxLayout* deelrijen = lijst();
        eerste = true;
        for (const Werkkaartmodel::Deelrij& deel : delen) {
            deelrijen->addWidget(new Tabelrij(ingekort(deel.titel), deel.ondertitel, std::nullopt, eerste,
                                              nullptr, Qt::AlignTop));
            eerste = false;
        }
        opsomming->kolom()->addLayout(deelrijen);
        kolom->addWidget(opsomming);
    }

    // The files.
    Blokkaart* bestanden = Blokkaart::metKolom(6);
    bestanden->setObjectName(u"bestanden"_s);
    bestanden->kolom()->addWidget(new Kaartkop(u"Bestanden"_s, u"doc.text"_s));
    if (w.bestanden.isEmpty()) {
        QLabel* geen =
            tekstlabel(u"Aan dit werk hangt geen bestand."_s, Letters::caption(), Palet::tertiair());
        geen->setObjectName(u"geenBestand"_s);
        bestanden->kolom()->addWidget(geen);
    } else {
        QVBoxLayout* bestandrijen = lijst();
        eerste = true;
        for (const Werk::Bestand& bestand : w.bestanden) {
            auto* meer = new QToolButton;
            meer->setObjectName(u"meer-"_s + bestand.id);
            meer->setAutoRaise(true);
            meer->setIcon(Iconen::icoon(u"ellipsis.circle"_s, Palet::secundair()));
            meer->setAccessibleName(u"Meer over "_s + bestand.naam);
            // The lambda keeps its own copy of `bestand`, because the loop's reference is gone by
            // the time of the click. The menu is built anew for each click.
            connect(meer, &QToolButton::clicked, this, [this, meer, bestand] {
                QMenu* menu = maakBestandsmenu(bestand);
                // The menu is a child of the dialog, so without this every click would leave
                // another one behind until the dialog goes.
                menu->setAttribute(Qt::WA_DeleteOnClose);
                // Opens at the button's lower left corner. `popup` returns at once, which is why
                // the menu has to delete itself.
                menu->popup(meer->mapToGlobal(QPoint(0, meer->height())));
            });
            auto* rij = new Tabelrij(ingekort(bestand.naam), Werk::Bestand::naamVan(bestand.soort),
                                     std::nullopt, eerste, meer, Qt::AlignTop);
            rij->setObjectName(u"bestand-"_s + bestand.id);
            bestandrijen->addWidget(rij);
            eerste = false;
        }
        bestanden->kolom()->addLayout(bestandrijen);
    }
    kolom->addWidget(bestanden);

    // Whose it is, and whether there is a copy.
    m_status = new QVBoxLayout;
    m_status->setContentsMargins(0, 0, 0, 0);
    m_status->setSpacing(8);
    kolom->addLayout(m_status);
    // Takes up the spare height, so the cards stay together at the top when the content is shorter
    // than the sheet.
    kolom->addStretch(1);
    schuif->setWidget(inhoud);
    lagen->addWidget(schuif, 1);

    m_overnemen = new Bladknop(u"Overnemen"_s, true);
    m_overnemen->setObjectName(u"overnemen"_s);
    connect(m_overnemen, &QAbstractButton::clicked, model, [model] { model->neemOver(); });
    m_exemplaar = new Bladknop(u"Open mijn exemplaar"_s);
    m_exemplaar->setObjectName(u"openExemplaar"_s);
    m_exemplaar->setEnabled(false);
    lagen->addWidget(new Bladvoet({}, {m_overnemen, m_exemplaar}));
    // Qt tells the main Return key from the keypad's Enter, so each needs its own shortcut. The
    // context makes them work whichever child of the dialog has the focus.
    for (int toets : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* sneltoets = new QShortcut(QKeySequence(toets), this);
        sneltoets->setContext(Qt::WidgetWithChildrenShortcut);
        connect(sneltoets, &QShortcut::activated, this, [this] {
            // The shortcut also fires while the button is hidden, and `click` would still work on
            // a hidden button. Without the visibility test, Return could take over a work that
            // already has a copy.
            if (m_overnemen->isVisible() && m_overnemen->isEnabled())
                m_overnemen->click();
        });
    }

    connect(model, &Werkkaartmodel::gewijzigd, this, &Werkkaart::planBijwerken);
    // The first fill is called directly, not queued, so the sheet is complete before it is shown.
    werkBij();
}

int Werkkaart::hoogte(std::optional<int> beschikbaar) {
    // An unknown available height counts as 720: `hoogte(std::nullopt)` asks for `bladhoogte(720,
    // 420, 720)`, and `hoogte(600)` for `bladhoogte(600, 420, 720)`.
    return bladhoogte(beschikbaar.value_or(720), 420, 720);
}

void Werkkaart::planBijwerken() {
    // Several changes in one turn of the event loop give one rebuild: with three signals in a row,
    // the first queues the call and the other two return here.
    if (m_gepland)
        return;
    m_gepland = true;
    // Queued, so the code that raised the signal finishes before status widgets are replaced. Qt
    // drops the pending call if the dialog is destroyed first.
    QMetaObject::invokeMethod(this, &Werkkaart::werkBij, Qt::QueuedConnection);
}

void Werkkaart::werkBij() {
    // Cleared before the rebuild rather than after it, so a change signalled during the rebuild
    // still plans a new one.
    m_gepland = false;
    const Werkkaartmodel& m = *m_model;
    // Everything below is added afresh, so without this the old lines would pile up above the new.
    Lagen::leeg(m_status);
    // One value decides two things: when it is present, the line that the work is already in the
    // library replaces the explanation, and the second button takes the place of "Overnemen".
    const std::optional<QString> hulp = m.exemplaarhulp();
    if (hulp) {
        m_status->addWidget(symboolregel(u"checkmark.circle"_s, Werkkaartmodel::alInBibliotheek,
                                         Letters::callout(), Palet::groen(), u"overgenomenWerk"_s));
    } else {
        QLabel* uitleg = tekstlabel(m.uitleg(), kleinVast(), Palet::secundair(), true);
        uitleg->setObjectName(u"uitleg"_s);
        m_status->addWidget(uitleg);
    }
    // A refusal and the fetching row below depend on neither each other nor the choice above, so
    // they can appear together, in this order.
    if (const std::optional<QString>& weigering = m.weigering()) {
        QLabel* label = tekstlabel(*weigering, Letters::callout(), Palet::rood(), true);
        label->setObjectName(u"weigering"_s);
        m_status->addWidget(label);
    }
    if (m.bezig()) {
        auto* rij = new QHBoxLayout;
        rij->setContentsMargins(0, 0, 0, 0);
        rij->setSpacing(8);
        auto* wiel = new Draaiwiel;
        rij->addWidget(wiel);
        QLabel* ophalen = tekstlabel(Werkkaartmodel::ophalen, kleinVast(), Palet::secundair());
        ophalen->setObjectName(u"ophalen"_s);
        rij->addWidget(ophalen, 1);
        m_status->addLayout(rij);
    }
    // The two visibilities are opposites, so exactly one of the buttons is offered at a time.
    m_overnemen->setVisible(!hulp);
    m_overnemen->setEnabled(m.kanOvernemen());
    m_exemplaar->setVisible(hulp.has_value());
    // Without a copy the tooltip is set to an empty string, which clears an earlier one.
    m_exemplaar->setToolTip(hulp.value_or(QString()));
}

QMenu* Werkkaart::maakBestandsmenu(const Werk::Bestand& bestand) {
    // The dialog is the parent, but the caller sets the deletion on close. The actions hold copies
    // of `bestand`, so they do not depend on the argument's lifetime.
    auto* menu = new QMenu(this);
    menu->setObjectName(u"bestandsmenu"_s);
    menu->addAction(Werkkaartmodel::bekijktekst(bestand), this, [this, bestand] { bekijk(bestand); });
    // Sharing is left out of the menu, not greyed out, for a file the model does not call
    // shareable.
    if (Werkkaartmodel::isDeelbaar(bestand))
        menu->addAction(u"Delen met een leerling…"_s, this, [this, bestand] { deel(bestand); });
    return menu;
}

void Werkkaart::bekijk(const Werk::Bestand& bestand) {
    // The model may give a null pointer here; the choice then does nothing.
    if (Administratie* administratie = m_model->administratie())
        Partituurbladen::open(*administratie, Partituurkeuze{m_model->werk(), bestand, m_model->eigenaar()},
                              this);
}

void Werkkaart::deel(const Werk::Bestand& bestand) {
    // The same null check as in `bekijk`. The item to share is made at this moment from the file,
    // the work and its owner.
    if (Administratie* administratie = m_model->administratie())
        Deelbladen::open(*administratie,
                         Deelstukken::deelstukVanWerkbestand(*administratie, bestand, m_model->werk(),
                                                             m_model->eigenaar()),
                         std::nullopt, this);
}
