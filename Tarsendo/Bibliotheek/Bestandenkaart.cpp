/*
 * Shows the files of a work and lets the user add, view, share, relabel and delete them. The
 * constructor builds the fixed parts once; after that werkBij() copies the state of the
 * Bestandenkaartmodel into the widgets at each `gewijzigd`. Input takes the other way: buttons,
 * menus and drops call the model or the work sheet and leave the display to that signal. The file
 * dialog and a drop both end in verwerkBestanden(). The rows are rebuilt only when something they
 * show has changed, and their menus are filled on opening.
 */
#include "Tarsendo/Bibliotheek/Bestandenkaart.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Bestandstypen.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Tarsendo/Bibliotheek/Deelbladen.h"
#include "Tarsendo/Bibliotheek/Partituurbladen.h"
#include "Tarsendo/Bibliotheek/Werkbladmodel.h"
#include "Tarsendo/Onderdelen/Bestandsval.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Venster/Platform.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The upload panel's ground: the accent colour, faint, in a rounded rectangle.
class Paneelvlak : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor vlak = Palet::accent();
        vlak.setAlphaF(0.08);
        p.setPen(Qt::NoPen);
        p.setBrush(vlak);
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

// The arrow of the upload line: a filled accent circle with an arrow up.
class Oplaadpijl : public QWidget {
public:
    Oplaadpijl() { setFixedSize(14, 14); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Palet::accent());
        p.drawEllipse(QRectF(0.5, 0.5, 13, 13));
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The shaft stops at 3.8, just under the tip at 3.6. With a pen of 1.6 its round end
        // reaches up to 3.0 and the head to 2.8, so the shaft does not stick out above the point.
        p.drawLine(QPointF(7, 10.5), QPointF(7, 3.8));
        p.drawPolyline(QList<QPointF>{{4.3, 6.3}, {7, 3.6}, {9.7, 6.3}});
    }
};

// Laid over the card while files hover over it: a faint accent fill in a dashed accent outline.
class Sleepvlak : public QWidget {
public:
    explicit Sleepvlak(QWidget* ouder) : QWidget(ouder) {
        // The layer covers the entire card, so the mouse has to reach the widgets beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QColor vlak = Palet::accent();
        vlak.setAlphaF(0.1);
        Bestandsval::tekenKader(p, rect(), vlak, Palet::accent());
    }
};

} // namespace

// The model is a child of the card and goes with it. The work sheet is taken by reference and read
// again at every refresh, so it must outlive the card.
Bestandenkaart::Bestandenkaart(Werkbladmodel& werkblad, QWidget* ouder, Bestandenkaartmodel::Lezer lezer)
    : QWidget(ouder), m_model(new Bestandenkaartmodel(werkblad, std::move(lezer), this)) {
    setObjectName(u"kaart:Bestanden"_s);
    setAcceptDrops(true);
    m_vraag = new Verwijderingsvraag(this);
    // The model is handed the way to open a file instead of calling the desktop itself.
    // fromLocalFile() keeps characters such as # and % in a file name from being read as parts of
    // an address.
    m_model->zetOpener([](const QString& pad) { QDesktopServices::openUrl(QUrl::fromLocalFile(pad)); });

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    Blokkaart* kaart = Blokkaart::metKolom(6);
    lagen->addWidget(kaart);
    QVBoxLayout* kolom = kaart->kolom();

    m_bezig = new Draaiwiel;
    m_bezig->setFixedSize(16, 16);
    kolom->addWidget(new Kaartkop(u"Bestanden"_s, u"doc.text"_s, m_bezig));

    m_paneel = new Paneelvlak;
    m_paneel->setObjectName(u"oplaadpaneel"_s);
    auto* paneel = new QVBoxLayout(m_paneel);
    paneel->setContentsMargins(10, 10, 10, 10);
    paneel->setSpacing(5);
    auto* regel = new QHBoxLayout;
    regel->setSpacing(6);
    regel->addWidget(new Oplaadpijl);
    m_paneelregel = tekstlabel(QString(), Letters::callout(), Palet::primair());
    m_paneelregel->setObjectName(u"paneelregel"_s);
    regel->addWidget(m_paneelregel, 1);
    regel->addSpacing(8);
    m_teller = tekstlabel(QString(), Letters::stijl(Letters::Stijl::callout, QFont::Normal, true),
                          Palet::secundair());
    m_teller->setObjectName(u"teller"_s);
    regel->addWidget(m_teller);
    paneel->addLayout(regel);
    m_voortgang = new QProgressBar;
    m_voortgang->setObjectName(u"voortgang"_s);
    // A progress bar counts in whole numbers, so the fraction is shown in thousandths: 0.374
    // becomes 374.
    m_voortgang->setRange(0, 1000);
    m_voortgang->setTextVisible(false);
    m_voortgang->setFixedHeight(6);
    paneel->addWidget(m_voortgang);
    paneel->addWidget(
        tekstlabel(Bestandenkaartmodel::achtergrondtekst, Letters::caption(), Palet::secundair(), true));
    kolom->addWidget(m_paneel);

    m_rijen = new QVBoxLayout;
    m_rijen->setContentsMargins(0, 0, 0, 0);
    m_rijen->setSpacing(0);
    kolom->addLayout(m_rijen);
    m_leeg = tekstlabel(Bestandenkaartmodel::leegtekst, Letters::callout(), Palet::tertiair(), true);
    m_leeg->setObjectName(u"leeg"_s);
    m_leeg->setContentsMargins(0, 4, 0, 4);
    kolom->addWidget(m_leeg);

    auto* toevoegen = new QHBoxLayout;
    toevoegen->setContentsMargins(0, 2, 0, 0);
    toevoegen->setSpacing(10);
    m_soort = new QComboBox;
    m_soort->setObjectName(u"soort"_s);
    m_soort->setAccessibleName(u"Soort"_s);
    m_soort->setFont(Letters::callout());
    // Each entry carries its kind as data. Both the handler below and werkBij() go by that number,
    // so the order of the entries is free to change.
    for (const Werk::Bestand::Soort soort : Werk::Bestand::alleSoorten())
        m_soort->addItem(Werk::Bestand::naamVan(soort), int(soort));
    m_soort->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // `activated` comes from a choice by the user and not from setCurrentIndex(), so the refresh
    // in werkBij() does not write the kind back to the model.
    connect(m_soort, &QComboBox::activated, this,
            [this](int index) { m_model->zetSoort(Werk::Bestand::Soort(m_soort->itemData(index).toInt())); });
    m_voegToe = new Pilknop(u"Bestand toevoegen…"_s, u"plus"_s, {.gevuld = true});
    m_voegToe->setObjectName(u"bestandToevoegen"_s);
    connect(m_voegToe, &QAbstractButton::clicked, this, &Bestandenkaart::kiesBestand);
    toevoegen->addWidget(m_soort);
    toevoegen->addWidget(m_voegToe);
    toevoegen->addStretch(1);
    kolom->addLayout(toevoegen);
    kolom->addWidget(
        tekstlabel(Bestandenkaartmodel::rechtentekst, Letters::caption(), Palet::tertiair(), true));

    // Left out of the layout because it lies over the card; resizeEvent() gives it its size.
    m_sleepvlak = new Sleepvlak(this);
    connect(m_model, &Bestandenkaartmodel::gewijzigd, this, &Bestandenkaart::werkBij);
    // Brings the first state on screen. It must stay last, since it touches nearly all the widgets
    // made above.
    werkBij();
}

// Goes through the complete state whatever the change was, so it can be called at any time and any
// number of times. The one thing it takes out of the model is a pending deletion.
void Bestandenkaart::werkBij() {
    const Bestandenkaartmodel& m = *m_model;
    m_bezig->setVisible(m.bezig());
    const std::optional<Bestandenkaartmodel::Paneel> p = m.paneel();
    m_paneel->setVisible(p.has_value());
    if (p) {
        // Shortened in the middle, so the beginning and the end of the line stay readable; the
        // tooltip has it in full. 120 is kept free for what stands beside the text, and the text
        // gets at least 120: a panel of 400 leaves 280, one of 200 leaves 120 and not 80.
        m_paneelregel->setText(m_paneelregel->fontMetrics().elidedText(
            p->regel, Qt::ElideMiddle, std::max(120, m_paneel->width() - 120)));
        m_paneelregel->setToolTip(p->regel);
        m_teller->setText(p->teller.value_or(QString()));
        m_teller->setVisible(p->teller.has_value());
        m_voortgang->setValue(int(p->voortgang * 1000));
    }
    const int index = m_soort->findData(int(m.soort()));
    // An index of -1, for a kind that is not in the list, would leave the box without a choice.
    if (index != m_soort->currentIndex())
        m_soort->setCurrentIndex(index);
    m_voegToe->setEnabled(m.kanToevoegen());
    bouwRijen();
    // While an earlier question is still pending, the new deletion stays in the model and is taken
    // up by a later refresh.
    if (m.verwijdering() && !m_vraag->verwijdering()) {
        // Copied before the next line empties the optional it comes from. The model is emptied
        // before the question is put, so if that signals a change and this method runs again, it
        // finds no deletion and does not ask twice.
        Verwijdering vraag = *m.verwijdering();
        m_model->zetVerwijdering(std::nullopt);
        m_vraag->vraag(std::move(vraag));
    }
    if (m.sleeptErover() != m_sleepvlak->isVisible()) {
        m_sleepvlak->setVisible(m.sleeptErover());
        m_sleepvlak->raise();
    }
}

// Rebuilds the rows only when their key differs from the last one. The key holds what a row
// displays: id, name and subtitle of each file, in order. Renaming a file changes it, a step of
// the upload progress does not, so a menu that is open on a row survives such a step. Anything new
// shown on a row has to go into the key as well, or the row will not follow it.
void Bestandenkaart::bouwRijen() {
    const QList<Werk::Bestand>& bestanden = m_model->werkblad().werk().bestanden;
    QStringList stukken;
    for (const Werk::Bestand& b : bestanden)
        stukken.append(b.id + u'|' + b.naam + u'|' + Bestandenkaartmodel::bestandOndertitel(b));
    const QString sleutel = stukken.join(u'\n');
    // Set before the early return, so the note for an empty list is right even when the rows are
    // left alone.
    m_leeg->setVisible(bestanden.isEmpty());
    if (sleutel == m_sleutel)
        return;
    m_sleutel = sleutel;
    // Taking out the first item moves the others up, so this runs until the layout is empty.
    // takeAt() hands over the item, which is deleted here apart from its widget.
    while (QLayoutItem* ding = m_rijen->takeAt(0)) {
        if (QWidget* w = ding->widget()) {
            w->hide();
            // Not deleted at once: the rebuild can be the result of a choice in this row's own
            // menu, which is then still handling its signal. Hiding it first keeps the old row
            // from showing beside the new ones.
            w->deleteLater();
        }
        delete ding;
    }
    for (qsizetype i = 0; i < bestanden.size(); ++i) {
        // A copy, because the menu's handler keeps the file after the list in the work may have
        // changed.
        const Werk::Bestand bestand = bestanden[i];
        auto* knop = new QToolButton;
        knop->setObjectName(u"bestandmenu"_s);
        knop->setAutoRaise(true);
        knop->setFixedSize(24, 24);
        knop->setIcon(QIcon(Iconen::beeld(u"ellipsis.circle", Palet::secundair(), 16, devicePixelRatioF())));
        knop->setAccessibleName(u"Meer voor "_s + bestand.naam);
        knop->setPopupMode(QToolButton::InstantPopup);
        knop->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0; }"_s);
        QPointer<Bestandenkaart> zelf(this);
        QMenu* menu = new QMenu(knop);
        // Filled when it opens, so the kind shown is the current one.
        connect(menu, &QMenu::aboutToShow, this, [zelf, menu, bestand] {
            if (!zelf)
                return;
            menu->clear();
            // clear() removes the entries but not the submenus, which remain children of the menu.
            // Without this loop each opening would leave one more behind.
            for (QMenu* oud : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
                oud->deleteLater();
            zelf->vulMenu(menu, bestand);
        });
        knop->setMenu(menu);
        auto* rij = new Tabelrij(bestand.naam, Bestandenkaartmodel::bestandOndertitel(bestand), std::nullopt,
                                 i == 0, knop, Qt::AlignTop);
        rij->setObjectName(u"bestand"_s);
        m_rijen->addWidget(rij);
    }
}

// Fills a separate menu in the same way as the one on a row. It belongs to the card and lives as
// long, unless the caller deletes it sooner.
QMenu* Bestandenkaart::maakMenu(const Werk::Bestand& bestand) {
    auto* menu = new QMenu(this);
    vulMenu(menu, bestand);
    return menu;
}

// Turns the model's list into entries. The label entry becomes a submenu with all kinds, set off
// by dividers; the others become plain actions that lead to voerUit(). Entries are added to what
// the menu holds already, so a menu that is used again has to be cleared first.
void Bestandenkaart::vulMenu(QMenu* menu, const Werk::Bestand& bestand) {
    using A = Bestandenkaartmodel::Menupunt::Actie;
    QPointer<Bestandenkaart> zelf(this);
    for (const Bestandenkaartmodel::Menupunt& punt : m_model->menu(bestand)) {
        if (punt.actie == A::label) {
            menu->addSeparator();
            QMenu* label = menu->addMenu(punt.tekst);
            // An action group is exclusive by default, so one kind at a time is ticked. It is a
            // child of the submenu and disappears with it.
            auto* groep = new QActionGroup(label);
            // Asked of the work sheet at this moment and not read from `bestand`, which may be the
            // copy made when the row was built.
            const Werk::Bestand::Soort huidig = m_model->werkblad().soortVan(bestand);
            for (const Werk::Bestand::Soort soort : Werk::Bestand::alleSoorten()) {
                QAction* keuze = label->addAction(Werk::Bestand::naamVan(soort));
                keuze->setCheckable(true);
                keuze->setChecked(soort == huidig);
                groep->addAction(keuze);
                connect(keuze, &QAction::triggered, this, [zelf, bestand, soort] {
                    if (zelf)
                        zelf->m_model->werkblad().zetSoortVan(bestand, soort);
                });
            }
            menu->addSeparator();
            continue;
        }
        QAction* actie = menu->addAction(punt.tekst);
        actie->setEnabled(punt.aan);
        actie->setObjectName(punt.tekst);
        // The action and the file are captured by value, as the entry of the list is gone by the
        // time the user chooses.
        connect(actie, &QAction::triggered, this, [zelf, a = punt.actie, bestand] {
            if (zelf)
                zelf->voerUit(a, bestand);
        });
    }
}

// Carries out a menu choice for one file. Viewing and sharing open sheets over the window, the
// rest goes to the model, which also does the actual saving and asks before a deletion.
void Bestandenkaart::voerUit(Bestandenkaartmodel::Menupunt::Actie actie, const Werk::Bestand& bestand) {
    using A = Bestandenkaartmodel::Menupunt::Actie;
    Werkbladmodel& blad = m_model->werkblad();
    Administratie& a = blad.administratie();
    switch (actie) {
    case A::bekijk:
        Partituurbladen::open(a, Partituurkeuze{blad.werk(), bestand, std::nullopt}, window());
        break;
    case A::openAnders:
        m_model->openInAnderProgramma(bestand);
        break;
    case A::download:
        Bestandsvenster::openBewaarlocatie(this, Bestandstypen::veiligeNaam(bestand.naam), this,
                                           [this, bestand](const std::optional<QString>& doel) {
                                               // Runs when the dialog reports back, after voerUit()
                                               // may have returned, hence its own copy of the file.
                                               // Without a chosen place nothing is downloaded.
                                               if (doel)
                                                   m_model->downloadBestand(bestand, *doel);
                                           });
        break;
    case A::deel:
        Deelbladen::open(a, Deelstukken::deelstukVanWerkbestand(a, bestand, blad.werk(), std::nullopt),
                         std::nullopt, window());
        break;
    // Nothing to do here: the kinds in the submenu made by vulMenu() write their choice to the
    // work sheet themselves.
    case A::label:
        break;
    case A::verwijder:
        // Only raises the question. The deletion waits in the model until werkBij() passes it to
        // m_vraag.
        m_model->vraagBestandWeg(bestand);
        break;
    }
}

void Bestandenkaart::kiesBestand() {
    Bestandsvenster::openKeuze(
        this, u"Bestand toevoegen"_s, Bestandsvenster::beginmap(QStandardPaths::DocumentsLocation),
        {Bestandstypen::kiesfilter()}, Bestandsvenster::Keuze::bestand, this,
        [this](const QStringList& paden) { m_model->verwerkBestanden(Bestandsvenster::adressen(paden)); });
}

void Bestandenkaart::dragEnterEvent(QDragEnterEvent* gebeurtenis) {
    // A drag without local files, such as a piece of text, is refused on entry; the card then
    // neither lights up nor receives the drop.
    if (Bestandsval::lokaleBestanden(gebeurtenis->mimeData()).isEmpty())
        return gebeurtenis->ignore();
    m_model->zetSleeptErover(true);
    gebeurtenis->acceptProposedAction();
}

void Bestandenkaart::dragLeaveEvent(QDragLeaveEvent* gebeurtenis) {
    m_model->zetSleeptErover(false);
    QWidget::dragLeaveEvent(gebeurtenis);
}

void Bestandenkaart::dropEvent(QDropEvent* gebeurtenis) {
    // A drop takes the place of the leave event, so the highlight has to be put out here as well.
    m_model->zetSleeptErover(false);
    // The model decides whether it takes the files; its answer tells the source of the drag
    // whether the drop was accepted.
    if (m_model->verwerkBestanden(Bestandsval::lokaleBestanden(gebeurtenis->mimeData())))
        gebeurtenis->acceptProposedAction();
    else
        gebeurtenis->ignore();
}

void Bestandenkaart::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    // Also done while the layer is hidden, so it covers the full card as soon as a drag makes it
    // visible.
    m_sleepvlak->setGeometry(rect());
}
