/*
 * Shows one participant's programme for editing: the pieces, the attachments and the note. Edits
 * go from the fields to the model, which reports back with signals; a change in the pieces makes
 * `toonStukken` build all rows anew, with the keyboard focus carried over. Rows are tied to pieces
 * by the "stuk" property and fields are found by object name, so both are part of how the sheet
 * works. The attachments card stands apart and follows the store by itself. The destructor does
 * the last save.
 */
#include "Tarsendo/Toonmomenten/Programmablad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Bibliotheek/Partituurbladen.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Repertoire/Programmakiesblad.h"
#include "Tarsendo/Toonmomenten/Programmabijlagen.h"
#include "Tarsendo/Toonmomenten/Repertoireovername.h"
#include "Tarsendo/Toonmomenten/Rollenkeuze.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A plain text box as high as its text, between `van` and `tot` lines; past that it scrolls.
void laatGroeien(QPlainTextEdit* vak, int van, int tot) {
    // For a box from 2 to 6 lines, one line of text gives a height of 2 lines, four give 4, and
    // nine give 6 with a scroll bar. The bar stays off until the text passes `tot`.
    const auto pasAan = [vak, van, tot] {
        // A plain text document measures its height in lines.
        const int lijnen = std::max(1, int(vak->document()->size().height()));
        const int regels = std::clamp(lijnen, van, tot);
        const QMargins marge = vak->contentsMargins();
        vak->setFixedHeight(regels * vak->fontMetrics().lineSpacing() +
                            2 * int(vak->document()->documentMargin()) + marge.top() + marge.bottom() + 4);
        vak->setVerticalScrollBarPolicy(lijnen > tot ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    };
    // The signal below only comes when the size changes, so the first height is set by hand.
    pasAan();
    // The box is the context object, so the connection ends with it and the captured pointer is
    // not used afterwards.
    QObject::connect(vak->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                     vak, pasAan);
}

QPlainTextEdit* tekstvak(const QString& tekst, const QString& plaatshouder, const QFont& letters) {
    auto* vak = new QPlainTextEdit;
    vak->setFont(letters);
    vak->setPlaceholderText(plaatshouder);
    // The text is set before the caller connects `textChanged`, so filling the box is not reported
    // as an edit.
    vak->setPlainText(tekst);
    // Tab goes to the next field; a tab character cannot be typed here.
    vak->setTabChangesFocus(true);
    vak->setFrameShape(QFrame::NoFrame);
    vak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return vak;
}

QToolButton* symboolknop(const QString& symbool, const QString& naam, const QString& tip) {
    auto* knop = new QToolButton;
    knop->setAutoRaise(true);
    knop->setIcon(Iconen::icoon(symbool, Palet::secundair()));
    knop->setIconSize(QSize(16, 16));
    // The button shows no text, so this name is what a screen reader has to go by.
    knop->setAccessibleName(naam);
    knop->setToolTip(tip);
    knop->setCursor(Qt::PointingHandCursor);
    return knop;
}

QToolButton* menuknop(const QString& symbool, const QString& naam, const QString& tip, QMenu* menu) {
    QToolButton* knop = symboolknop(symbool, naam, tip);
    // The button does not become the owner of the menu. Each caller gives the menu a parent and
    // sees to it that it goes when the row does.
    knop->setMenu(menu);
    knop->setPopupMode(QToolButton::InstantPopup);
    // No menu arrow: the symbol is the whole label.
    knop->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0px; }"_s);
    return knop;
}

} // namespace

Programmablad::Programmablad(Administratie& administratie, Programmakeuze keuze, Wekker& wekker,
                             QWidget* ouder)
    : QDialog(ouder), m_administratie(administratie) {
    setObjectName(u"programmablad"_s);
    // The model is a child of the sheet and is made first, because the cards below read from it
    // while they are built.
    m_model = new ProgrammabladModel(administratie, std::move(keuze), wekker, this);
    m_vraag = new Verwijderingsvraag(this);
    Platform::vasteBladmaat(this, breedte, bladhoogte(Platform::beschikbareBladhoogte(), vloer, dak));

    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    m_kop = new Bladkop(QString(), QString());
    kolom->addWidget(m_kop);

    QScrollArea* vlak = rolvlak(Qt::ScrollBarAlwaysOn);
    vlak->setObjectName(u"rolvlak"_s);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kaarten = new QVBoxLayout(inhoud);
    kaarten->setContentsMargins(20, 20, 20, 20);
    kaarten->setSpacing(14);

    // The programme.
    auto* menu = new QMenu(this);
    QAction* uitRepertoire =
        menu->addAction(Iconen::icoon(u"music.note.list"_s, Palet::primair()), u"Werk uit het repertoire…"_s,
                        this, [this] { kiesUitRepertoire(); });
    uitRepertoire->setObjectName(u"uitRepertoire"_s);
    menu->addAction(Iconen::icoon(u"books.vertical"_s, Palet::primair()), u"Werk uit de bibliotheek…"_s, this,
                    [this] { kiesUitBibliotheek(); })
        ->setObjectName(u"uitBibliotheek"_s);
    menu->addAction(Iconen::icoon(u"text.cursor"_s, Palet::primair()), u"Vrije tekst"_s, m_model,
                    [this] { m_model->voegVrijeTekstToe(); })
        ->setObjectName(u"vrijeTekst"_s);
    // Whether the repertoire can be used may change while the sheet is open, so the choice is
    // checked again each time the menu opens. The call after it sets the state for the start.
    connect(menu, &QMenu::aboutToShow, this,
            [this, uitRepertoire] { uitRepertoire->setEnabled(m_model->kanUitRepertoire()); });
    uitRepertoire->setEnabled(m_model->kanUitRepertoire());
    m_toevoegen = new QToolButton;
    m_toevoegen->setObjectName(u"stukToevoegen"_s);
    m_toevoegen->setText(u"Stuk toevoegen"_s);
    m_toevoegen->setIcon(Iconen::icoon(u"plus"_s, Palet::accent()));
    m_toevoegen->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toevoegen->setFont(Letters::callout());
    m_toevoegen->setAutoRaise(true);
    m_toevoegen->setMenu(menu);
    m_toevoegen->setPopupMode(QToolButton::InstantPopup);
    m_toevoegen->setCursor(Qt::PointingHandCursor);
    Blokkaart* programmakaart = Blokkaart::metKolom(8);
    programmakaart->setObjectName(u"programmakaart"_s);
    programmakaart->kolom()->addWidget(new Kaartkop(u"Programma"_s, m_model->kaartsymbool(), m_toevoegen));
    // This holder stays for the life of the sheet; `toonStukken` replaces the one widget inside
    // it, so the pieces keep their place in the card.
    m_stukkenhouder = new QWidget;
    m_stukkenkolom = new QVBoxLayout(m_stukkenhouder);
    m_stukkenkolom->setContentsMargins(0, 0, 0, 0);
    m_stukkenkolom->setSpacing(0);
    programmakaart->kolom()->addWidget(m_stukkenhouder);
    kaarten->addWidget(programmakaart);

    // The attachments, as the store holds them.
    auto* bijlagenhouder = new QWidget;
    m_bijlagenkolom = new QVBoxLayout(bijlagenhouder);
    m_bijlagenkolom->setContentsMargins(0, 0, 0, 0);
    kaarten->addWidget(bijlagenhouder);

    // The note.
    Blokkaart* notitiekaart = Blokkaart::metKolom(10);
    notitiekaart->setObjectName(u"notitiekaart"_s);
    notitiekaart->kolom()->addWidget(new Kaartkop(u"Notitie"_s, u"text.alignleft"_s));
    m_notitie =
        tekstvak(m_model->programma().notitie, ProgrammabladModel::notitieplaatshouder, Letters::body());
    m_notitie->setObjectName(u"notitie"_s);
    laatGroeien(m_notitie, 2, 6);
    // Every change in the box goes to the model as the full text.
    connect(m_notitie, &QPlainTextEdit::textChanged, m_model,
            [this] { m_model->zetNotitie(m_notitie->toPlainText()); });
    notitiekaart->kolom()->addWidget(m_notitie);
    kaarten->addWidget(notitiekaart);
    kaarten->addStretch(1);
    vlak->setWidget(inhoud);
    kolom->addWidget(vlak, 1);

    m_weghalen = new Pilknop(u"Van dit toonmoment halen…"_s, QString(),
                             Pilknop::Stijl{.gevuld = true, .rood = true, .sterkeRand = false});
    m_weghalen->setObjectName(u"weghalen"_s);
    m_gereed = new Bladknop(u"Gereed"_s, true);
    m_gereed->setObjectName(u"gereed"_s);
    kolom->addWidget(new Bladvoet({m_weghalen}, {m_gereed}));

    // The button itself removes nothing: the model makes the question, and `m_vraag` puts it to
    // the user.
    connect(m_weghalen, &QAbstractButton::clicked, this,
            [this] { m_vraag->vraag(m_model->haalVanToonmoment()); });
    connect(m_gereed, &QAbstractButton::clicked, this, &QDialog::accept);
    // The model can close the sheet too, and does so the same way as "Gereed".
    connect(m_model, &ProgrammabladModel::sluiten, this, &QDialog::accept);
    connect(m_model, &ProgrammabladModel::stukkenGewijzigd, this, &Programmablad::toonStukken);
    connect(m_model, &ProgrammabladModel::focusGevraagd, this, &Programmablad::geefFocus);
    // The title can depend on the changed data as well, so the heading is renewed along with the
    // rows.
    connect(m_model, &ProgrammabladModel::gegevensGewijzigd, this, [this] {
        toonKop();
        toonStukken();
    });
    // Closing the sheet in any way, or leaving its window, saves what is still waiting.
    m_model->volg(this);

    // The signals only report later changes, so the first contents are put in by hand.
    toonKop();
    toonStukken();
    toonBijlagen();
}

Programmablad::~Programmablad() {
    // The last save runs while this sheet is still whole, and tells it nothing.
    disconnect(m_model, nullptr, this, nullptr);
    // The model is a child and would only be deleted by the base class, after this part of the
    // sheet is gone. Saving here keeps that moment in our own hands, and the store must still
    // exist then.
    m_model->bewaarNu();
}

Programmablad* Programmablad::open(Administratie& administratie, const Programmakeuze& keuze,
                                   QWidget* ouder) {
    auto* blad = new Programmablad(administratie, keuze, Wekker::systeem(), ouder);
    // The sheet deletes itself on closing, so the returned pointer is valid only until then; a
    // caller that keeps it longer needs a QPointer.
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // The static `open` hides the one from QDialog, so the base class must be named.
    blad->QDialog::open();
    return blad;
}

// Finds the widget `maakRij` made for a piece, or null when there is none. The id must not be
// empty: a child without the property, such as the label for an empty programme, also reads as an
// empty text.
QWidget* Programmablad::rij(const QString& stukId) const {
    if (!m_stukken)
        return nullptr;
    // Only direct children are rows; looking deeper would go through every field in them for
    // nothing.
    for (QWidget* w : m_stukken->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->property("stuk").toString() == stukId)
            return w;
    return nullptr;
}

QDialog* Programmablad::kiesUitRepertoire() {
    if (!m_model->kanUitRepertoire())
        return nullptr;
    // The choice comes back later through a callback, so the model is held by a guarded pointer;
    // after the sheet has closed, the chosen works are dropped.
    QPointer<ProgrammabladModel> model(m_model);
    return Repertoireovername::open(
        m_administratie, m_model->keuze().inschrijvingId, m_model->alOpHetProgramma(),
        [model](const QList<Repertoirekeuze>& keuzes) {
            if (model)
                model->voegUitRepertoireToe(keuzes);
        },
        this);
}

QDialog* Programmablad::kiesUitBibliotheek() {
    // Gets the model's binding rather than a callback as above; chosen works reach the programme
    // through that.
    return Programmakiesblad::open(m_administratie, m_model->keuze().inschrijvingId, m_model->binding(),
                                   &m_administratie.voorkeuren(), this);
}

void Programmablad::keyPressEvent(QKeyEvent* gebeurtenis) {
    // Return is "Gereed", also from a part field; a free text or the note takes its own line breaks.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    // Escape takes this way and closes with `reject`. Unsaved edits do not depend on how the sheet
    // closes, since the destructor saves them.
    QDialog::keyPressEvent(gebeurtenis);
}

void Programmablad::toonBijlagen() {
    // Made once, from the programme as stored (not the copy): the card follows the store itself, so an
    // add run in progress keeps its messages while the sheet saves.
    m_bijlagen = new Programmabijlagen(m_administratie, m_model->opgeslagen());
    m_bijlagen->setObjectName(u"bijlagenkaart"_s);
    m_bijlagenkolom->addWidget(m_bijlagen);
}

void Programmablad::toonKop() {
    // The heading is made with empty texts and gets its words here, at the start and after each
    // change of the data. A heading without a subtitle label is left as it is.
    zetTekst(m_kop->titel(), m_model->titel());
    if (m_kop->ondertitel())
        zetTekst(m_kop->ondertitel(), m_model->ondertitel());
    setWindowTitle(ingekort(m_model->titel()));
}

// Rebuilds every row from the model in three steps: remember which field has the keyboard, put
// away the old rows, and build new ones that get the focus back.
void Programmablad::toonStukken() {
    // The field being typed in keeps the keyboard in the new rows.
    QString focusStuk;
    QString focusVeld;
    // Focus outside the rows, for instance in the note, is left alone.
    if (QWidget* focus = QApplication::focusWidget(); focus && m_stukken && m_stukken->isAncestorOf(focus)) {
        // Climbs from the focused field to the row that carries the piece's id. Typing in the part
        // field of a piece gives that id and the name "deel", which together find the same field
        // again after rebuilding.
        for (QWidget* w = focus; w && w != m_stukken; w = w->parentWidget())
            if (w->property("stuk").isValid())
                focusStuk = w->property("stuk").toString();
        focusVeld = focus->objectName();
    }
    // The old rows go later: a row may be rebuilt from inside its own menu or pill.
    if (m_stukken) {
        // Hidden first, because a widget without a parent is a window of its own. Losing its
        // parent also takes it out of the layout at once, while the deletion waits for the event
        // loop.
        m_stukken->hide();
        m_stukken->setParent(nullptr);
        m_stukken->deleteLater();
    }
    m_stukken = new QWidget;
    auto* kolom = new QVBoxLayout(m_stukken);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    const QList<ProgrammabladModel::Rij> rijen = m_model->rijen();
    if (rijen.isEmpty()) {
        QLabel* leeg =
            tekstlabel(ProgrammabladModel::leegtekst, Letters::callout(), Palet::secundair(), true);
        leeg->setObjectName(u"leeg"_s);
        leeg->setContentsMargins(0, 6, 0, 6);
        kolom->addWidget(leeg);
    }
    for (qsizetype i = 0; i < rijen.size(); ++i)
        kolom->addWidget(maakRij(rijen.at(i), i == 0));
    m_stukkenkolom->addWidget(m_stukken);
    // If the piece has been removed in the meantime, no row is found and the focus is not
    // restored.
    if (QWidget* houder = focusStuk.isEmpty() ? nullptr : rij(focusStuk))
        if (auto* veld = houder->findChild<QWidget*>(focusVeld); veld && !focusVeld.isEmpty()) {
            veld->setFocus(Qt::OtherFocusReason);
            // A new text box starts with its cursor in front of the text, so it is moved to the
            // end to let typing go on. A line edit made with a text already has it there.
            if (auto* vak = qobject_cast<QPlainTextEdit*>(veld))
                vak->moveCursor(QTextCursor::End);
        }
}

QWidget* Programmablad::maakRij(const ProgrammabladModel::Rij& rij, bool eerste) {
    auto* houder = new QWidget;
    // `rij` and the focus search in `toonStukken` recognise the row by this property.
    houder->setProperty("stuk", rij.id);
    auto* kolom = new QVBoxLayout(houder);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    if (!eerste)
        kolom->addWidget(new Balklijn);

    auto* regel = new QHBoxLayout;
    regel->setContentsMargins(0, 9, 0, 9);
    regel->setSpacing(10);
    QLabel* nummer = tekstlabel(rij.nummer, Letters::stijl(Letters::Stijl::callout, QFont::Normal, true),
                                Palet::secundair());
    nummer->setObjectName(u"nummer"_s);
    nummer->setFixedWidth(22);
    nummer->setAlignment(Qt::AlignRight | Qt::AlignTop);
    regel->addWidget(nummer, 0, Qt::AlignTop);

    auto* tekstkolom = new QVBoxLayout;
    tekstkolom->setSpacing(6);
    // The actions below outlive `rij`, which refers to an entry in a temporary list, so they
    // capture a copy of the id.
    const QString id = rij.id;
    // A work has a title and a line for its part; a free text has a single growing box instead.
    // The title is only read here, where the piece is not free text.
    if (!rij.vrij()) {
        auto* werkkolom = new QVBoxLayout;
        werkkolom->setSpacing(1);
        QLabel* titel = tekstlabel(*rij.titel, Letters::body(QFont::Medium), Palet::primair(), true);
        titel->setObjectName(u"titel"_s);
        werkkolom->addWidget(titel);
        if (rij.componist)
            werkkolom->addWidget(tekstlabel(*rij.componist, Letters::caption(), Palet::secundair()));
        tekstkolom->addLayout(werkkolom);
        auto* deelrij = new QHBoxLayout;
        deelrij->setSpacing(8);
        auto* deel = new QLineEdit(rij.tekst);
        deel->setObjectName(u"deel"_s);
        deel->setFrame(false);
        deel->setFont(Letters::callout());
        deel->setPlaceholderText(rij.plaatshouder);
        // `textEdited` reports typing only. A text set by code does not come back to the model as
        // an edit.
        connect(deel, &QLineEdit::textEdited, m_model,
                [this, id](const QString& t) { m_model->zetTekst(id, t); });
        deelrij->addWidget(deel, 1);
        if (!rij.delen.isEmpty()) {
            // The row owns this menu, so it goes with the row and needs no clean-up of its own.
            auto* menu = new QMenu(houder);
            for (qsizetype i = 0; i < rij.delen.size(); ++i) {
                const ProgrammabladModel::Deelkeuze keuze = rij.delen.at(i);
                menu->addAction(menutekst(ingekort(keuze.label)), m_model,
                                [this, id, keuze] { m_model->kiesDeel(id, keuze.deel); });
                // The first choice is set apart from the others by a line.
                if (i == 0)
                    menu->addSeparator();
            }
            QToolButton* deelmenu =
                menuknop(u"list.number"_s, u"Deel kiezen"_s, u"Kies een deel uit de opsomming"_s, menu);
            deelmenu->setObjectName(u"deelmenu"_s);
            deelrij->addWidget(deelmenu);
        }
        tekstkolom->addLayout(deelrij);
    } else {
        QPlainTextEdit* vrij = tekstvak(rij.tekst, rij.plaatshouder, Letters::body());
        vrij->setObjectName(u"vrijeTekst"_s);
        laatGroeien(vrij, 1, 6);
        // The captured box is also the sender, so the function cannot run after the box is gone.
        connect(vrij, &QPlainTextEdit::textChanged, m_model,
                [this, id, vrij] { m_model->zetTekst(id, vrij->toPlainText()); });
        tekstkolom->addWidget(vrij);
    }
    tekstkolom->addWidget(
        new Rollenkeuze(rij.rollen, [this, id](Programmastuk::Rol rol) { m_model->wisselRol(id, rol); }));
    regel->addLayout(tekstkolom, 1);
    regel->addSpacing(6);
    // Null when the piece has no files; the row then has only its menu at the right.
    if (QWidget* bestanden = maakBestandknop(rij))
        regel->addWidget(bestanden, 0, Qt::AlignTop);
    regel->addWidget(maakRijmenu(rij), 0, Qt::AlignTop);
    kolom->addLayout(regel);
    return houder;
}

// One file gets a button that opens it directly, several get a menu, and none gives null.
QWidget* Programmablad::maakBestandknop(const ProgrammabladModel::Rij& rij) {
    const QString id = rij.id;
    if (rij.bestanden.size() == 1) {
        const ProgrammabladModel::Bestandkeuze bestand = rij.bestanden.first();
        const QString tip = bestand.opname ? u"Speel de opname af"_s : u"Toon de partituur"_s;
        QToolButton* knop = symboolknop(bestand.symbool(), tip, tip);
        knop->setObjectName(u"bestand"_s);
        connect(knop, &QToolButton::clicked, this, [this, id, bestand] { bekijk(id, bestand.id); });
        return knop;
    }
    if (rij.bestanden.size() < 2)
        return nullptr;
    auto* menu = new QMenu(this);
    for (const ProgrammabladModel::Bestandkeuze& bestand : rij.bestanden)
        menu->addAction(menutekst(ingekort(bestand.label)), this,
                        [this, id, bestand] { bekijk(id, bestand.id); });
    QToolButton* knop =
        menuknop(u"doc.text.magnifyingglass"_s, u"Toon een partituur"_s, u"Toon een partituur"_s, menu);
    knop->setObjectName(u"bestanden"_s);
    // The sheet owns the menu, so without this every rebuild of the rows would leave another one
    // behind until the sheet closes. Deleting it later lets a menu whose action is still running
    // finish first.
    connect(knop, &QObject::destroyed, menu, &QObject::deleteLater);
    return knop;
}

QToolButton* Programmablad::maakRijmenu(const ProgrammabladModel::Rij& rij) {
    const QString id = rij.id;
    auto* menu = new QMenu(this);
    // The files are listed here as well as behind the file button, with a line below them only
    // when there are any.
    for (const ProgrammabladModel::Bestandkeuze& bestand : rij.bestanden)
        menu->addAction(Iconen::icoon(bestand.symbool(), Palet::primair()),
                        menutekst(ingekort(bestand.label)), this,
                        [this, id, bestand] { bekijk(id, bestand.id); });
    if (!rij.bestanden.isEmpty())
        menu->addSeparator();
    // Moving goes by one place, -1 up and +1 down. The model says through `kanOmhoog` and
    // `kanOmlaag` which direction is open for this row.
    QAction* omhoog = menu->addAction(Iconen::icoon(u"arrow.up"_s, Palet::primair()), u"Omhoog"_s, m_model,
                                      [this, id] { m_model->verschuif(id, -1); });
    omhoog->setObjectName(u"omhoog"_s);
    omhoog->setEnabled(rij.kanOmhoog);
    QAction* omlaag = menu->addAction(Iconen::icoon(u"arrow.down"_s, Palet::primair()), u"Omlaag"_s, m_model,
                                      [this, id] { m_model->verschuif(id, +1); });
    omlaag->setObjectName(u"omlaag"_s);
    omlaag->setEnabled(rij.kanOmlaag);
    menu->addSeparator();
    QAction* weg = menu->addAction(Iconen::icoon(u"trash"_s, Palet::rood()), u"Van het programma halen…"_s,
                                   this, [this, id] { haalStukWeg(id); });
    weg->setObjectName(u"haalWeg"_s);
    QToolButton* knop = menuknop(u"ellipsis.circle"_s, u"Meer"_s, QString(), menu);
    knop->setObjectName(u"rijmenu"_s);
    connect(knop, &QObject::destroyed, menu, &QObject::deleteLater);
    return knop;
}

void Programmablad::bekijk(const QString& rijId, const QString& bestandId) {
    // The menus hold only ids, and the model looks the file up at the moment of the click. If it
    // finds none, nothing opens.
    if (const std::optional<Partituurkeuze> keuze = m_model->bestand(rijId, bestandId))
        Partituurbladen::open(m_administratie, *keuze, this);
}

void Programmablad::haalStukWeg(const QString& id) {
    // A question is shown only if the model returns one.
    if (std::optional<Verwijdering> vraag = m_model->haalStukWeg(id))
        m_vraag->vraag(std::move(*vraag));
}

// Puts the cursor in a free text after the model asks for it. The row must already be there, so
// the model has to announce the changed pieces before it asks for the focus; otherwise nothing
// happens.
void Programmablad::geefFocus(const QString& id) {
    QWidget* houder = rij(id);
    if (!houder)
        return;
    // Only a free text has such a box, so a request for a work changes nothing.
    if (auto* vak = houder->findChild<QPlainTextEdit*>(u"vrijeTekst"_s)) {
        vak->setFocus(Qt::OtherFocusReason);
        // A new row can lie below the visible part, so the sheet scrolls to it.
        if (auto* vlak = findChild<QScrollArea*>(u"rolvlak"_s))
            vlak->ensureWidgetVisible(vak);
    }
}
