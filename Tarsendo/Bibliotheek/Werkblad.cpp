/*
 * Builds the window-modal sheet on which one work is edited and keeps it in step with its model.
 * Fields and buttons hand their edits to the model; when the model reports a change, werkBij
 * writes the whole state back to the widgets. The rows with grade pills are rebuilt only when a
 * key string of what they show differs from the last one. Questions and errors are also opened
 * from werkBij, and tell the model when they close so that they do not come back.
 */
#include "Tarsendo/Bibliotheek/Werkblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Tarsendo/Bibliotheek/Deelbladen.h"
#include "Tarsendo/Bibliotheek/Lijstbeheer.h"
#include "Tarsendo/Bibliotheek/Partituurbladen.h"
#include "Tarsendo/Bibliotheek/Werkbladkaarten.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The round step arrow of the header: a symbol in a 28-point circle, the primary colour while it can
// be used.
class Pijlknop : public QAbstractButton {
public:
    explicit Pijlknop(const QString& symbool) : m_symbool(symbool) {
        setFixedSize(28, 28);
        setCursor(Qt::PointingHandCursor);
        // Stepping with the mouse leaves the keyboard focus where it was.
        setFocusPolicy(Qt::NoFocus);
    }

    // Takes the target, the availability and the texts from one Bladpijl at once, so a click
    // cannot step to the target of an earlier state. A disabled button sends no click, whatever
    // target it holds.
    void zet(const Bladpijl& pijl) {
        m_doel = pijl.doel;
        setEnabled(pijl.bruikbaar());
        setToolTip(platteTip(pijl.hulptekst()));
        setAccessibleName(pijl.richting);
        update();
    }
    const std::optional<Werk>& doel() const { return m_doel; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(isDown() ? 0.7 : 1.0);
        p.setPen(QPen(Palet::randlijn(), 1));
        p.setBrush(Palet::kaartvlak());
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        Iconen::teken(p, QRectF(8, 8, 12, 12), m_symbool, isEnabled() ? Palet::primair() : Palet::tertiair());
    }

private:
    QString m_symbool;
    std::optional<Werk> m_doel;
};

// A small plain button of a part row: only its symbol, in the secondary colour.
class Symboolknop : public QAbstractButton {
public:
    // The button paints no text, so its hint doubles as the name for assistive technology.
    Symboolknop(const QString& symbool, const QString& hulp) : m_symbool(symbool) {
        setFixedSize(20, 20);
        setToolTip(hulp);
        setAccessibleName(hulp);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(isDown() ? 0.6 : 1.0);
        Iconen::teken(p, QRectF(3, 3, 14, 14), m_symbool, Palet::secundair());
    }

private:
    QString m_symbool;
};

QString graadnaam(Werk::Graad graad) {
    return Werk::ruweWaarde(graad);
}

// A grade pill with its menu; each entry calls `kies`.
Keuzepil* graadpil(const Werkbladmodel::Pil& pil, const QList<Werkbladmodel::Graadkeuze>& keuzes, bool klein,
                   const QString& hulp, const QString& naam,
                   const std::function<void(std::optional<Werk::Graad>)>& kies) {
    // The pill shows the current state and its menu offers the choices; choosing one changes
    // nothing on the pill itself. The new text arrives when the row is rebuilt from the model.
    auto* knop = new Keuzepil(pil.tekst, pil.leeg, klein);
    knop->setObjectName(naam);
    knop->setToolTip(hulp);
    for (const Werkbladmodel::Graadkeuze& keuze : keuzes) {
        QAction* actie = knop->keuzes()->addAction(keuze.tekst);
        // The entry without a grade has no raw value to be named after and gets a fixed name.
        actie->setObjectName(keuze.graad ? graadnaam(*keuze.graad) : u"geen"_s);
        // The callback and the grade are copied into the handler, because the references passed in
        // end with this function while the menu lives on. With the pill as context, the connection
        // goes when the pill does.
        QObject::connect(actie, &QAction::triggered, knop, [kies, graad = keuze.graad] { kies(graad); });
    }
    return knop;
}

QLabel* totwoord(bool klein) {
    QFont letters = klein ? Letters::vasteBreedte(Letters::Stijl::caption) : Letters::callout();
    return tekstlabel(u"tot"_s, letters, Palet::secundair());
}

} // namespace

// The work comes in by value and is moved into the model, so editing starts on a copy and not on
// the caller's object. The model is made in the initialiser list because the header and the cards
// below already read from it.
Werkblad::Werkblad(Administratie& administratie, Werk werk, Werkbladmodel::Buur buur, Werkbladmodel::Ga ga,
                   Voorkeuren* voorkeuren, QWidget* ouder)
    : QDialog(ouder)
    , m_model(new Werkbladmodel(administratie, std::move(werk), std::move(buur), std::move(ga), voorkeuren,
                                this)) {
    setObjectName(u"werkblad"_s);
    setWindowTitle(u"Werk bewerken"_s);
    setWindowModality(Qt::WindowModal);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(kop());

    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"kaarten"_s);
    inhoud->setAutoFillBackground(false);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    kolom->addWidget(werkkaart());
    kolom->addWidget(Werkbladkaarten::instrumenten(*m_model, nullptr));
    kolom->addWidget(Werkbladkaarten::trefwoorden(*m_model, nullptr));
    kolom->addWidget(delenkaart());
    kolom->addWidget(Werkbladkaarten::bestanden(*m_model, nullptr));
    kolom->addStretch(1);
    // With the bar always present, the cards keep their width as parts are added or removed. Of
    // the three layers only this one stretches, so the header and the footer stay in view while
    // the cards scroll.
    QScrollArea* rol = rolvlak(Qt::ScrollBarAlwaysOn);
    rol->viewport()->setAutoFillBackground(false);
    rol->setWidget(inhoud);
    lagen->addWidget(rol, 1);
    lagen->addWidget(voet());

    // Connected after the last builder: werkBij touches widgets from the header, the cards and the
    // footer, so it cannot run before all of them exist. The direct call gives the first fill.
    connect(m_model, &Werkbladmodel::gewijzigd, this, &Werkblad::werkBij);
    werkBij();
}

// Leaves 60 of the available width free and then keeps the result between 580 and 760: 700 gives
// 640, 1000 gives 760 and 500 gives 580. A height of 300 becomes 420 and one of 800 stays. Without
// measurements the sheet is 700 by 1000.
QSize Werkblad::maat(std::optional<int> breedte, std::optional<int> hoogte) {
    const int b = breedte ? std::min(std::max(*breedte - 60, 580), 760) : 700;
    const int h = hoogte ? std::clamp(*hoogte, 420, 1000) : 1000;
    return {b, h};
}

QDialog* Werkblad::openLijstbeheer(Administratie& administratie, Bibliotheekinstellingen::Lijst lijst,
                                   QWidget* ouder) {
    auto* blad = new Lijstbeheer(administratie, lijst, ouder);
    // The sheet deletes itself when it closes and open() returns at once, so the returned pointer
    // holds only while the sheet is open. A caller may use it to make connections but must not
    // keep it unguarded.
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->open();
    return blad;
}

void Werkblad::bekijk(const Werk::Bestand& bestand) {
    // The work comes from the model, so the viewer gets it with the edits made so far on this
    // sheet; deel does the same.
    Partituurbladen::open(m_model->administratie(), Partituurkeuze{m_model->werk(), bestand, std::nullopt},
                          this);
}

void Werkblad::deel(const Werk::Bestand& bestand) {
    Administratie& a = m_model->administratie();
    Deelbladen::open(a, Deelstukken::deelstukVanWerkbestand(a, bestand, m_model->werk(), std::nullopt),
                     std::nullopt, this);
}

void Werkblad::showEvent(QShowEvent* gebeurtenis) {
    if (!m_gemeten) {
        // Once: the sheet keeps the size it opened with while its window changes.
        m_gemeten = true;
        const QSize vast = maat(Platform::beschikbareBladbreedte(), Platform::beschikbareBladhoogte());
        Platform::vasteBladmaat(this, vast.width(), vast.height());
    }
    QDialog::showEvent(gebeurtenis);
}

// Return saves from anywhere on the sheet unless a widget handles the key first. It is swallowed
// even when saving is not possible, because QDialog would otherwise press its default button.
// Other keys go on to QDialog, so Escape still cancels.
void Werkblad::keyPressEvent(QKeyEvent* gebeurtenis) {
    const bool bevestig = gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter;
    if (bevestig) {
        if (m_model->kanBewaren())
            bewaarEnSluit();
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}

// Watches two kinds of field: the one for a new part, for Return, and the names of the existing
// parts, for their focus. Any other object gives index -1 and falls through to the base class.
bool Werkblad::eventFilter(QObject* ding, QEvent* gebeurtenis) {
    if (ding == m_nieuwDeel && gebeurtenis->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent*>(gebeurtenis)->key();
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
            m_model->voegDeelToe();
            // Ends the key here; passed on, it could reach keyPressEvent and save and close the
            // sheet.
            return true;
        }
    }
    // The model knows which part's name is being edited, so a removal can take the focus away.
    if (const qsizetype index = m_deelvelden.indexOf(qobject_cast<QLineEdit*>(ding)); index >= 0) {
        // Losing the focus clears the mark only while it still points at this row, so a late event
        // from row 1 cannot wipe a mark already set for row 3.
        if (gebeurtenis->type() == QEvent::FocusIn)
            m_model->zetDeelInBewerking(int(index));
        else if (gebeurtenis->type() == QEvent::FocusOut && m_model->deelInBewerking() == int(index))
            m_model->zetDeelInBewerking(std::nullopt);
    }
    return QDialog::eventFilter(ding, gebeurtenis);
}

QWidget* Werkblad::kop() {
    auto* kop = new QWidget;
    auto* raster = new QGridLayout(kop);
    raster->setContentsMargins(0, 0, 0, 0);
    auto* bladkop = new Bladkop(m_model->koptitel());
    m_koptitel = bladkop->titel();
    m_koptitel->setObjectName(u"koptitel"_s);
    // The header and the arrows share cell 0, 0 of the grid, so the arrows lie on top of the
    // header at its right end and do not take a column of their own.
    raster->addWidget(bladkop, 0, 0);
    if (m_model->heeftPijlen()) {
        // A long title ends before the arrows instead of under them.
        QLayoutItem* blok = bladkop->layout() ? bladkop->layout()->itemAt(0) : nullptr;
        // The title block is the first item of the header's layout; if there is no layout there,
        // the margins stay as they are.
        if (QLayout* kopruimte = blok ? blok->layout() : nullptr) {
            QMargins marges = kopruimte->contentsMargins();
            // Adds 78: the edge of 16, two arrows of 28 and the gap of 6 between them. These
            // numbers repeat the margins and spacing of the row below and the fixed size of
            // Pijlknop, so they change together.
            marges.setRight(marges.right() + 16 + 28 + 6 + 28);
            kopruimte->setContentsMargins(marges);
        }
        auto* pijlen = new QWidget;
        pijlen->setObjectName(u"pijlen"_s);
        auto* rij = new QHBoxLayout(pijlen);
        rij->setContentsMargins(0, 0, 16, 0);
        rij->setSpacing(6);
        auto* vorige = new Pijlknop(u"chevron.left"_s);
        vorige->setObjectName(u"vorige"_s);
        auto* volgende = new Pijlknop(u"chevron.right"_s);
        volgende->setObjectName(u"volgende"_s);
        rij->addWidget(vorige);
        rij->addWidget(volgende);
        raster->addWidget(pijlen, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_vorige = vorige;
        m_volgende = volgende;
        // A guarded pointer turns null when the model is destroyed, so a handler can test it
        // before use. The other handlers on this sheet that capture the model work the same way.
        QPointer<Werkbladmodel> model(m_model);
        for (Pijlknop* pijl : {vorige, volgende})
            connect(pijl, &QAbstractButton::clicked, this, [model, pijl] {
                // The step replaces this sheet; the model is gone once it returns.
                if (model && pijl->doel())
                    model->naarBuurwerk(*pijl->doel());
            });
    }
    return kop;
}

// Makes the fields of the work itself and fills them from the model before connecting them, so the
// first values do not count as edits. The two grade rows stay empty here, as bouwGraadrij puts the
// pills in.
QWidget* Werkblad::werkkaart() {
    Blokkaart* kaart = Blokkaart::metKolom(6);
    kaart->setObjectName(u"kaart:Werk"_s);
    QVBoxLayout* kolom = kaart->kolom();
    kolom->addWidget(new Kaartkop(u"Werk"_s, u"music.note"_s));

    auto* rijen = new QVBoxLayout;
    rijen->setSpacing(0);
    const Werk& w = m_model->werk();

    m_titel = Tekstveld::kaalVeld(u"Concertino"_s);
    m_titel->setObjectName(u"titel"_s);
    m_titel->setText(w.titel);
    m_titelregel = new Formregel(u"Titel"_s, m_titel, false, true);
    // textEdited comes from typing and not from setText, so text that werkBij writes back is not
    // sent to the model again as an edit.
    connect(m_titel, &QLineEdit::textEdited, m_model, &Werkbladmodel::zetTitel);

    m_componist = Tekstveld::kaalVeld(u"Jean-Baptiste Lully"_s);
    m_componist->setObjectName(u"componist"_s);
    m_componist->setText(Werkbladmodel::optioneleTekst(w.componist));
    m_componistregel = new Formregel(u"Componist"_s, m_componist);
    connect(m_componist, &QLineEdit::textEdited, m_model, &Werkbladmodel::zetComponist);

    m_arrangeur = Tekstveld::kaalVeld(u"—"_s);
    m_arrangeur->setObjectName(u"arrangeur"_s);
    m_arrangeur->setText(Werkbladmodel::optioneleTekst(w.arrangeur));
    connect(m_arrangeur, &QLineEdit::textEdited, m_model, &Werkbladmodel::zetArrangeur);

    auto* graad = new QWidget;
    m_graadrij = new QHBoxLayout(graad);
    m_graadrij->setContentsMargins(0, 4, 0, 4);
    m_graadrij->setSpacing(8);

    auto* kast = new QWidget;
    m_kastrij = new QHBoxLayout(kast);
    m_kastrij->setContentsMargins(0, 4, 0, 4);
    m_kastregel = new Formregel(u"In de kast bij"_s, kast);

    auto* nummer = new QWidget;
    auto* nummerrij = new QHBoxLayout(nummer);
    nummerrij->setContentsMargins(0, 0, 0, 0);
    nummerrij->setSpacing(6);
    m_nummer = Tekstveld::kaalVeld(u"—"_s);
    m_nummer->setObjectName(u"kastnummer"_s);
    m_nummer->setFont(Letters::vasteBreedte(Letters::Stijl::body));
    m_nummer->setText(m_model->kastnummerTekst());
    m_teltDoor = tekstlabel(u"telt door"_s, Letters::caption(), Palet::tertiair());
    nummerrij->addWidget(m_nummer, 1);
    nummerrij->addWidget(m_teltDoor);
    // The typed text goes to the model and its version is written straight back, so the field
    // shows what the model holds and not the raw keystrokes, even if no change is reported.
    connect(m_nummer, &QLineEdit::textEdited, this, [this](const QString& tekst) {
        m_model->zetKastnummerTekst(tekst);
        Tekstveld::zetTekst(m_nummer, m_model->kastnummerTekst());
    });

    auto* categorie = new QWidget;
    auto* categorierij = new QHBoxLayout(categorie);
    categorierij->setContentsMargins(0, 2, 0, 2);
    categorierij->setSpacing(6);
    m_categorie = new Menuknop(menutekst(m_model->categorietekst()));
    m_categorie->setObjectName(u"categorie"_s);
    // Filled when it opens, so a list edited meanwhile shows at once.
    connect(m_categorie->keuzes(), &QMenu::aboutToShow, this, [this] {
        // clear() also deletes the actions the menu owns, and their connections with them, so
        // opening the menu repeatedly does not pile up handlers.
        Keuzelijst* lijst = m_categorie->keuzes();
        lijst->clear();
        QPointer<Werkbladmodel> model(m_model);
        connect(lijst->addAction(u"—"_s), &QAction::triggered, this, [model] {
            if (model)
                model->zetCategorie(std::nullopt);
        });
        for (const QString& naam : m_model->categorieen())
            connect(lijst->addAction(menutekst(naam)), &QAction::triggered, this, [model, naam] {
                if (model)
                    model->zetCategorie(naam);
            });
        // A current category that is not in the list is still shown, below a separator. Its entry
        // has no handler, so picking it leaves the category as it was.
        if (const std::optional<QString> buiten = m_model->categorieBuitenLijst()) {
            lijst->addSeparator();
            lijst->addAction(menutekst(*buiten));
        }
    });
    auto* lijstknop = new Pilknop(u"Lijst bewerken…"_s, {}, {.gevuld = true});
    lijstknop->setObjectName(u"categorielijst"_s);
    connect(lijstknop, &QAbstractButton::clicked, this, [this] {
        // The cast holds because openLijstbeheer makes a Lijstbeheer and hands it back as a
        // QDialog; returning another kind of sheet there would break this line.
        auto* blad = static_cast<Lijstbeheer*>(
            openLijstbeheer(m_model->administratie(), Bibliotheekinstellingen::Lijst::categorieen, this));
        // The working copy follows the renames, so "Bewaar" does not write the old name back.
        connect(blad->model(), &Lijstbeheermodel::bewaard, m_model, &Werkbladmodel::neemLijstOver);
    });
    categorierij->addWidget(m_categorie);
    categorierij->addStretch(1);
    categorierij->addWidget(lijstknop);

    m_favoriet = new QCheckBox;
    m_favoriet->setObjectName(u"favoriet"_s);
    m_favoriet->setAccessibleName(u"Favoriet"_s);
    // Set before connecting, because toggled, unlike textEdited, also fires for changes made by
    // code. Later calls in werkBij with the same value send nothing, so they cause no loop.
    m_favoriet->setChecked(w.favoriet);
    connect(m_favoriet, &QCheckBox::toggled, m_model, &Werkbladmodel::zetFavoriet);
    m_prive = new QCheckBox;
    m_prive->setObjectName(u"prive"_s);
    m_prive->setAccessibleName(u"Privé"_s);
    m_prive->setToolTip(
        u"Wie je bibliotheek meeleest, ziet dit werk niet. Wie het al overnam, houdt de eigen kopie."_s);
    m_prive->setChecked(w.prive);
    connect(m_prive, &QCheckBox::toggled, m_model, &Werkbladmodel::zetPrive);

    rijen->addWidget(m_titelregel);
    rijen->addWidget(m_componistregel);
    rijen->addWidget(new Formregel(u"Arrangeur"_s, m_arrangeur));
    rijen->addWidget(new Formregel(u"Graad"_s, graad));
    rijen->addWidget(m_kastregel);
    rijen->addWidget(new Formregel(u"Kastnummer"_s, nummer));
    rijen->addWidget(new Formregel(u"Categorie"_s, categorie));
    rijen->addWidget(new Formregel(u"Favoriet"_s, m_favoriet));
    rijen->addWidget(new Formregel(u"Privé"_s, m_prive));
    kolom->addLayout(rijen);

    // Built once with a fixed text; werkBij shows or hides the whole row, symbol included.
    m_waarschuwingsregel = new QWidget;
    auto* regel = new QHBoxLayout(m_waarschuwingsregel);
    regel->setContentsMargins(0, 4, 0, 0);
    regel->setSpacing(5);
    auto* symbool = new QLabel;
    symbool->setPixmap(Iconen::beeld(u"exclamationmark.circle", Palet::oranje(), 12, devicePixelRatioF()));
    m_waarschuwing = tekstlabel(Werkbladmodel::waarschuwing, Letters::caption(), Palet::oranje());
    m_waarschuwing->setObjectName(u"waarschuwing"_s);
    regel->addWidget(symbool);
    regel->addWidget(m_waarschuwing, 1);
    kolom->addWidget(m_waarschuwingsregel);
    return kaart;
}

QWidget* Werkblad::delenkaart() {
    Blokkaart* kaart = Blokkaart::metKolom(6);
    kaart->setObjectName(u"kaart:Opsomming"_s);
    QVBoxLayout* kolom = kaart->kolom();
    kolom->addWidget(new Kaartkop(u"Opsomming"_s, u"list.number"_s));
    kolom->addWidget(tekstlabel(u"de delen van dit werk, of de stukken in een verzameling"_s,
                                Letters::callout(), Palet::tertiair()));
    // Stays empty until bouwDelen adds the rows. It has a layout of its own so that those rows can
    // be cleared without touching the heading or the field for a new part.
    m_delen = new QVBoxLayout;
    m_delen->setSpacing(0);
    kolom->addLayout(m_delen);

    // Separates the existing parts from the field below; werkBij hides it while there are no parts
    // to separate.
    m_nieuwDeelLijn = new Balklijn;
    kolom->addWidget(m_nieuwDeelLijn);
    auto* toevoegen = new QHBoxLayout;
    toevoegen->setContentsMargins(0, 8, 0, 8);
    toevoegen->setSpacing(8);
    m_nieuwDeel = Tekstveld::kaalVeld(u"Allegro moderato"_s);
    m_nieuwDeel->setObjectName(u"nieuwDeel"_s);
    m_nieuwDeel->setFont(Letters::callout());
    m_voegToe = new Pilknop(u"Deel toevoegen"_s, u"plus"_s, {.gevuld = true});
    m_voegToe->setObjectName(u"deelToevoegen"_s);
    connect(m_nieuwDeel, &QLineEdit::textEdited, m_model, &Werkbladmodel::zetNieuwDeel);
    // Return here adds the part instead of saving the sheet.
    m_nieuwDeel->installEventFilter(this);
    // The button and Return in the field lead to the same model call, so both add a part under the
    // same rules.
    connect(m_voegToe, &QAbstractButton::clicked, m_model, &Werkbladmodel::voegDeelToe);
    toevoegen->addWidget(m_nieuwDeel, 1);
    toevoegen->addWidget(m_voegToe);
    kolom->addLayout(toevoegen);
    return kaart;
}

QWidget* Werkblad::voet() {
    auto* annuleer = new Bladknop(u"Annuleer"_s);
    annuleer->setObjectName(u"annuleer"_s);
    m_bewaar = new Bladknop(u"Bewaar"_s, true);
    m_bewaar->setObjectName(u"bewaar"_s);
    // Rejecting closes the sheet without calling bewaar, unlike the button beside it.
    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_bewaar, &QAbstractButton::clicked, this, &Werkblad::bewaarEnSluit);
    return new Bladvoet({annuleer}, {m_bewaar});
}

void Werkblad::bewaarEnSluit() {
    // Return and the button both end here. The check stands in this method too, so that no route
    // can save a work that the model does not consider complete.
    if (!m_model->kanBewaren())
        return;
    m_model->bewaar(true);
    accept();
}

// Runs once from the constructor and again for each change the model reports, often while the user
// is typing, so every step must be repeatable. The row builders compare a key first, and the
// windows at the end open only when none is there yet.
void Werkblad::werkBij() {
    const Werkbladmodel& m = *m_model;
    zetTekst(m_koptitel, m.koptitel());
    if (m_vorige) {
        // The casts hold because kop() puts nothing but Pijlknop objects in these two members. It
        // fills both or neither, so one test is enough.
        static_cast<Pijlknop*>(m_vorige)->zet(m.vorige());
        static_cast<Pijlknop*>(m_volgende)->zet(m.volgende());
    }
    m_bewaar->setEnabled(m.kanBewaren());
    m_titelregel->zetFout(!m.titelIngevuld());
    m_componistregel->zetFout(!m.componistIngevuld());
    // The same condition drives the button and the warning, so a disabled "Bewaar" comes with its
    // explanation.
    m_waarschuwingsregel->setVisible(!m.kanBewaren());

    Tekstveld::zetTekst(m_titel, m.werk().titel);
    Tekstveld::zetTekst(m_componist, Werkbladmodel::optioneleTekst(m.werk().componist));
    Tekstveld::zetTekst(m_arrangeur, Werkbladmodel::optioneleTekst(m.werk().arrangeur));
    Tekstveld::zetTekst(m_nummer, m.kastnummerTekst());
    m_teltDoor->setVisible(m.toontTeltDoor());
    m_categorie->setText(menutekst(m.categorietekst()));
    m_categorie->updateGeometry();
    m_favoriet->setChecked(m.werk().favoriet);
    m_prive->setChecked(m.werk().prive);
    bouwGraadrij();

    bouwDelen();
    Tekstveld::zetTekst(m_nieuwDeel, m.nieuwDeel());
    m_voegToe->setEnabled(m.kanDeelToevoegen());
    m_nieuwDeelLijn->setVisible(!m.werk().opsomming.isEmpty());

    // A request stays in the model until its window closes, and other changes can arrive
    // meanwhile; without the second test each of them would open another question.
    if (m.wegTeHalenDeel() && !m_vraag)
        vraagWeg();
    if (m.fout() && !m_alert) {
        m_alert = new QMessageBox(QMessageBox::Warning, u"Dat lukte niet"_s, *m.fout(), QMessageBox::NoButton,
                                  this);
        m_alert->setObjectName(u"fout"_s);
        // The message is shown literally, so a title or name in it that looks like markup is not
        // interpreted.
        m_alert->setTextFormat(Qt::PlainText);
        m_alert->setAttribute(Qt::WA_DeleteOnClose);
        m_alert->setWindowModality(Qt::WindowModal);
        m_alert->addButton(u"Oké"_s, QMessageBox::RejectRole);
        QPointer<Werkbladmodel> model(m_model);
        // Clears the error however the alert is closed. Left in the model, it would bring the
        // alert back at the next change.
        connect(m_alert, &QDialog::finished, this, [model] {
            if (model)
                model->zetFout(std::nullopt);
        });
        m_alert->open();
    }
}

// Fills the grade row and the cabinet row together, under one key. With pill texts A, B and C,
// both optional pieces shown and no pill empty, the key is "A|B|C|1|1|0|0|0". Anything new that
// the pills come to show has to join the key, or the rows will not follow it.
void Werkblad::bouwGraadrij() {
    const Werkbladmodel& m = *m_model;
    const Werk& w = m.werk();
    // Rebuilt only when what the pills show changed.
    const QString sleutel = QStringList{m.beginpil().tekst,
                                        m.eindpil().tekst,
                                        m.kastpil().tekst,
                                        QString::number(m.toontTot()),
                                        QString::number(m.toontKastgraad()),
                                        QString::number(m.beginpil().leeg),
                                        QString::number(m.eindpil().leeg),
                                        QString::number(m.kastpil().leeg)}
                                .join(u'|');
    // Stopping here also spares a pill whose menu is open from being replaced by an unrelated
    // change, such as typing in the title.
    if (sleutel == m_graadsleutel)
        return;
    m_graadsleutel = sleutel;
    Lagen::leeg(m_graadrij);
    Lagen::leeg(m_kastrij);
    QPointer<Werkbladmodel> model(m_model);
    m_graadrij->addWidget(graadpil(m.beginpil(), m.beginkeuzes(), false, {}, u"begingraad"_s,
                                   [model](std::optional<Werk::Graad> g) {
                                       if (!model)
                                           return;
                                       // Choosing no grade at the start is a separate action in
                                       // the model. The end and cabinet pills pass an empty choice
                                       // on as it is.
                                       if (g)
                                           model->kiesVanGraad(*g);
                                       else
                                           model->wisGraad();
                                   }));
    // Whether the end pill is shown is part of the key, so it comes and goes through a rebuild and
    // needs no hiding.
    if (m.toontTot()) {
        m_graadrij->addWidget(totwoord(false));
        m_graadrij->addWidget(graadpil(m.eindpil(), m.eindkeuzes(), false, {}, u"eindgraad"_s,
                                       [model](std::optional<Werk::Graad> g) {
                                           if (model)
                                               model->kiesTotGraad(g);
                                       }));
    }
    m_graadrij->addStretch(1);
    // The cabinet pill is made even while its row is hidden; only the row's visibility follows the
    // model.
    m_kastregel->setVisible(m.toontKastgraad());
    m_kastrij->addWidget(graadpil(m.kastpil(), m.kastkeuzes(), false, {}, u"kastgraad"_s,
                                  [model](std::optional<Werk::Graad> g) {
                                      if (model)
                                          model->kiesGraad(g);
                                  }));
    m_kastrij->addStretch(1);
    Q_UNUSED(w);
}

// Keeps one row per part, in the order of the work's list. Names are left out of the key on
// purpose: a rebuild on each keystroke would replace the field being typed in.
void Werkblad::bouwDelen() {
    const Werkbladmodel& m = *m_model;
    // Rebuilt when a part comes or goes or a grade changes; typing a name leaves the rows alone.
    QStringList stukken{QString::number(m.werk().opsomming.size())};
    for (qsizetype i = 0; i < m.werk().opsomming.size(); ++i) {
        const Werkbladmodel::Deelgraad dg = m.deelgraadVan(int(i));
        // A missing grade counts as -1. Two parts, the first without grades and the second with
        // enum values 2 and 3, give "2,-1--1,2-3". A work without parts gives "0", which still
        // differs from an empty key.
        stukken.append(QString::number(dg.van ? int(*dg.van) : -1) + u'-' +
                       QString::number(dg.tot ? int(*dg.tot) : -1));
    }
    const QString sleutel = stukken.join(u',');
    if (sleutel == m_delensleutel) {
        // The rows fit, so just the names are refreshed. Both bounds are tested, so neither list
        // is read past its end.
        for (qsizetype i = 0; i < m_deelvelden.size() && i < m.werk().opsomming.size(); ++i)
            Tekstveld::zetTekst(m_deelvelden[i], m.werk().opsomming[i]);
        return;
    }
    m_delensleutel = sleutel;
    // The row is remembered by number, since the field itself is about to go. If the focus is
    // elsewhere this gives -1 and nothing is restored afterwards.
    const int focus = int(m_deelvelden.indexOf(qobject_cast<QLineEdit*>(focusWidget())));
    // Out of the list first: the old fields lose the focus as they go, which is no edit ending.
    m_deelvelden.clear();
    Lagen::leeg(m_delen);
    QPointer<Werkbladmodel> model(m_model);
    for (qsizetype i = 0; i < m.werk().opsomming.size(); ++i) {
        // The handlers below capture this number by value. It stays right because a change in the
        // number of parts changes the key and makes new rows with new numbers.
        const int index = int(i);
        if (i > 0)
            m_delen->addWidget(new Balklijn);
        auto* rij = new QWidget;
        rij->setObjectName(u"deel"_s + QString::number(index));
        auto* lagen = new QHBoxLayout(rij);
        lagen->setContentsMargins(0, 8, 0, 8);
        lagen->setSpacing(10);
        QFont cijfers = Letters::stijl(Letters::Stijl::callout, QFont::Medium, true);
        lagen->addWidget(tekstlabel(QString::number(index + 1) + u'.', cijfers, Palet::secundair()));
        QLineEdit* naam = Tekstveld::kaalVeld(u"Allegro moderato"_s);
        naam->setObjectName(u"deelnaam"_s);
        naam->setFont(Letters::callout(QFont::Medium));
        naam->setText(m.werk().opsomming[i]);
        connect(naam, &QLineEdit::textEdited, this, [model, index](const QString& tekst) {
            if (model)
                model->zetDeelnaam(index, tekst);
        });
        // Lets eventFilter tell the model when this name gains or loses the focus; the field must
        // also be in m_deelvelden, where the filter looks up its row.
        naam->installEventFilter(this);
        m_deelvelden.append(naam);
        lagen->addWidget(naam, 1);

        auto* pillen = new QHBoxLayout;
        pillen->setSpacing(4);
        pillen->addWidget(graadpil(m.deelVanPil(index), Werkbladmodel::deelVanKeuzes(), true,
                                   u"De graad van dit deel"_s, u"deelvan"_s,
                                   [model, index](std::optional<Werk::Graad> g) {
                                       if (model)
                                           model->zetVanGraad(g, index);
                                   }));
        // The second pill depends on this part alone, so rows in the same list can differ in how
        // many pills they have.
        if (m.toontDeelTot(index)) {
            pillen->addWidget(totwoord(true));
            pillen->addWidget(graadpil(m.deelTotPil(index), m.deelTotKeuzes(index), true,
                                       u"Tot welke graad dit deel past"_s, u"deeltot"_s,
                                       [model, index](std::optional<Werk::Graad> g) {
                                           if (model)
                                               model->zetTotGraad(g, index);
                                       }));
        }
        lagen->addLayout(pillen);
        auto* wijzig = new Symboolknop(u"pencil"_s, u"Wijzig de naam van dit deel"_s);
        connect(wijzig, &QAbstractButton::clicked, this, [this, index] {
            // The fields are looked up at the click and not captured, as a rebuild replaces them;
            // the test keeps an old number from reaching past the end.
            if (index < m_deelvelden.size()) {
                m_deelvelden[index]->setFocus();
                // Marks the part even when its field already had the focus, in which case setFocus
                // sends no event for the filter to see.
                m_model->zetDeelInBewerking(index);
            }
        });
        auto* weg = new Symboolknop(u"minus.circle"_s, u"Haal dit deel weg"_s);
        weg->setObjectName(u"haalWeg"_s);
        // The click only puts the request to the model and leaves the rows alone; werkBij opens
        // the question when the model holds a part to remove.
        connect(weg, &QAbstractButton::clicked, this, [model, index] {
            if (model)
                model->vraagDeelWeg(index);
        });
        lagen->addWidget(wijzig);
        lagen->addWidget(weg);
        m_delen->addWidget(rij);
    }
    // Gives the focus back only if that row still exists and the model still marks a part as being
    // edited. With the focus in row 2, counted from 0, and two rows left, 2 < 2 fails and no field
    // gets it.
    if (focus >= 0 && focus < m_deelvelden.size() && m.deelInBewerking())
        m_deelvelden[focus]->setFocus();
}

void Werkblad::vraagWeg() {
    // Must only be called while the model holds a request, as werkBij checks. The part is copied,
    // so the answer keeps its number and name even after the model lets go of the request.
    const Werkbladmodel::Opsommingsdeel deel = *m_model->wegTeHalenDeel();
    m_vraag =
        Vraagvenster::maak(this, Werkbladmodel::deelWeghalenTitel(deel), m_model->deelWeghalenUitleg(deel));
    m_vraag->setObjectName(u"deelWeghalen"_s);
    QPushButton* haalWeg = Vraagvenster::knop(m_vraag, u"Haal weg"_s, QMessageBox::DestructiveRole);
    Vraagvenster::knop(m_vraag, u"Annuleer"_s, QMessageBox::RejectRole);
    m_vraag->setDefaultButton(haalWeg);
    auto* nietMeer = new QCheckBox(u"Niet meer tonen"_s);
    nietMeer->setObjectName(u"nietMeerTonen"_s);
    m_vraag->setCheckBox(nietMeer);
    QPointer<Werkbladmodel> model(m_model);
    QPointer<QMessageBox> vraag(m_vraag);
    connect(m_vraag, &QMessageBox::buttonClicked, this, [model, vraag, haalWeg, deel](QAbstractButton* knop) {
        if (!model || !vraag)
            return;
        // The box is read for whichever button was clicked, so the preference is kept after
        // "Annuleer" too.
        if (vraag->checkBox() && vraag->checkBox()->isChecked())
            model->zetDeelNietMeerVragen(true);
        // Compared by button and not by role or text; only "Haal weg" removes the part.
        if (knop == haalWeg)
            model->haalDeelWeg(deel.index, deel.naam);
    });
    // Follows every way of closing, so the request does not linger and open the question again at
    // the next change.
    connect(m_vraag, &QDialog::finished, this, [model] {
        if (model)
            model->zetWegTeHalenDeel(std::nullopt);
    });
    // Returns at once; the answer arrives later in the two handlers above, which therefore have to
    // be connected first.
    m_vraag->open();
}
