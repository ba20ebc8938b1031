/*
 * Builds the library screen, with its bars, table and selection bar, and keeps it in step with
 * `Bibliotheekmodel`. User actions go to setters of the model; its signals come back through
 * `volgToestand` for state and sheets and `werkFiltersBij` for the filter choices, while `naRijen`
 * follows the row model. Sheets are opened and closed by comparing the model's state with
 * `m_bladen`. Two flags keep the screen's own updates from returning as user actions: `m_volgt`
 * for the selection and `m_pastToe` for the column layout.
 */
#include "Tarsendo/Bibliotheek/Bibliotheek.h"

#include "Kern/Basis/Csvbestand.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Tarsendo/Bibliotheek/Bibliotheekbladen.h"
#include "Tarsendo/Bibliotheek/Bibliotheekcel.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolommen.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"
#include "Tarsendo/Bibliotheek/Bibliotheekrijen.h"
#include "Tarsendo/Bibliotheek/Celballon.h"
#include "Tarsendo/Bibliotheek/Deelbladen.h"
#include "Tarsendo/Bibliotheek/Partituurbladen.h"
#include "Tarsendo/Bibliotheek/Rijmenu.h"
#include "Tarsendo/Bibliotheek/Rijmenuweergave.h"
#include "Tarsendo/Bibliotheek/Selectiebalkbalk.h"
#include "Tarsendo/Bibliotheek/Trefwoordpil.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Rijzweef.h"
#include "Tarsendo/Onderdelen/Tabelstijl.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Repertoire/Repertoirekiezers.h"
#include "Tarsendo/Venster/Platform.h"

#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Keys into `m_bladen`: each kind of sheet has one slot, so at most one of each kind is tracked at
// a time.
enum Blad { werkblad, werkkaart, lijst, geleende, inlezen, partituren, kijker, deelblad, repertoirekiezer };

QLabel* tekstlabel(const QFont& letters, const QColor& kleur) {
    auto* label = new QLabel;
    // Plain text, so that characters such as < in the text are shown and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(letters);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kleur);
    label->setPalette(p);
    return label;
}

// An invalid QVariant stands for "no filter"; the choices "Alle" and "Iedereen" carry one.
std::optional<QString> alsTekst(const QVariant& waarde) {
    return waarde.isValid() ? std::optional(waarde.toString()) : std::nullopt;
}

// The way back from `alsTekst`. A filter that is set gives a valid value even when its text is a
// null QString, so it stays distinct from no filter.
QVariant alsWaarde(const std::optional<QString>& tekst) {
    return tekst ? QVariant(tekst->isNull() ? u""_s : *tekst) : QVariant();
}

// The position in `definities()` is the logical column number, which stays the same when the user
// drags columns. An unknown id gives -1.
int kolomnummer(const QString& id) {
    const auto& definities = Bibliotheekkolommen::definities();
    for (int i = 0; i < definities.size(); ++i)
        if (definities[i].id == id)
            return i;
    return -1;
}

} // namespace

Bibliotheek::Bibliotheek(Administratie& administratie, bool ingebed, bool enkelFavorieten,
                         std::function<void()> deelBeheren, Voorkeuren* voorkeuren,
                         std::function<void()> sluiten, QWidget* ouder)
    : QWidget(ouder) {
    setObjectName(u"bibliotheek"_s);
    m_model = new Bibliotheekmodel(administratie, ingebed, enkelFavorieten, std::move(deelBeheren),
                                   voorkeuren, Wekker::systeem(), this);
    m_rijen = new Bibliotheekrijen(*m_model, this);

    // Both menus exist before the bars are built, because `maakFilterbalk` attaches the column
    // menu to its button.
    m_kolommenmenu = new QMenu(this);
    m_kolommenmenu->setObjectName(u"kolommenmenu"_s);
    m_meermenu = new QMenu(this);
    m_meermenu->setObjectName(u"meermenu"_s);
    connect(m_meermenu, &QMenu::aboutToShow, this, &Bibliotheek::vulMeermenu);
    // Filled once now and again before each showing, since the entries come from the model's state
    // at that moment.
    vulMeermenu();

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(maakWerkbalk(sluiten));
    lagen->addWidget(new Balklijn);
    lagen->addWidget(maakFilterbalk());
    lagen->addWidget(new Balklijn);
    bouwTabel();
    lagen->addWidget(m_tabel, 1);
    m_selectielijn = new Balklijn;
    lagen->addWidget(m_selectielijn);
    m_selectiebalk = new Selectiebalkbalk(*m_model);
    lagen->addWidget(m_selectiebalk);
    m_vraag = new Verwijderingsvraag(this);
    // Once the question is closed, the model must forget it too; otherwise `volgVerwijdering`
    // would ask it again at the next change of state.
    connect(m_vraag, &Verwijderingsvraag::gewijzigd, this, [this] {
        if (!m_vraag->verwijdering())
            m_model->zetVerwijdering(std::nullopt);
    });

    // Needs the table from `bouwTabel`, as it works on that table's header.
    pasKolommenToe();
    vulKolommenmenu();

    // Connected only when all widgets exist, since the handlers use them all. The three direct
    // calls below then do the first fill along the same path as later changes.
    connect(m_rijen, &Bibliotheekrijen::bijgewerkt, this, &Bibliotheek::naRijen);
    connect(m_model, &Bibliotheekmodel::gegevensGewijzigd, this, &Bibliotheek::werkFiltersBij);
    connect(m_model, &Bibliotheekmodel::toestandGewijzigd, this, &Bibliotheek::volgToestand);
    naRijen();
    werkFiltersBij();
    volgToestand();
}

Bibliotheek::~Bibliotheek() {
    // Sheets ask the model when they close; they go first, without this screen following along.
    disconnect(m_model, nullptr, this, nullptr);
    // The model is a child of this widget and still exists here, so the reset that a sheet
    // triggers on its destruction still finds it. Slots of sheets that are already gone hold null,
    // which `delete` accepts.
    for (const QPointer<QDialog>& blad : std::as_const(m_bladen))
        delete blad.data();
}

QDialog* Bibliotheek::alsBlad(Administratie& administratie, Voorkeuren* voorkeuren, QWidget* ouder) {
    auto* blad = new QDialog(ouder);
    blad->setObjectName(u"bibliotheekblad"_s);
    blad->setWindowTitle(u"Bibliotheek"_s);
    // The dialog deletes itself on closing, so a caller must not keep the returned pointer beyond
    // that; the closure below guards its own copy for the same reason.
    blad->setAttribute(Qt::WA_DeleteOnClose);
    auto* lagen = new QVBoxLayout(blad);
    lagen->setContentsMargins(0, 0, 0, 0);
    QPointer<QDialog> zwak(blad);
    lagen->addWidget(new Bibliotheek(administratie, false, false, {}, voorkeuren, [zwak] {
        if (zwak)
            zwak->reject();
    }));
    blad->setMinimumWidth(900);
    // Kept between 480 and 1000: an available height of 1200 gives 1000, 400 gives 480, and an
    // unknown height gives 700.
    const int hoogte = qMin(qMax(Platform::beschikbareBladhoogte().value_or(700), 480), 1000);
    blad->resize(900, hoogte);
    Platform::vasteBladmaat(blad, std::nullopt, hoogte);
    return blad;
}

QDialog* Bibliotheek::openBlad() const {
    // A slot can still hold a sheet that is closed but not yet deleted, hence the test for
    // visibility.
    for (const QPointer<QDialog>& blad : m_bladen)
        if (blad && blad->isVisible())
            return blad;
    return nullptr;
}

// Bars ---------------------------------------------------------------------------------------------

QWidget* Bibliotheek::maakWerkbalk(const std::function<void()>& sluiten) {
    auto* balk = new QWidget;
    balk->setObjectName(u"werkbalk"_s);
    Palet::legVlak(balk, Palet::tweedevlak());
    balk->setAutoFillBackground(true);
    auto* rij = new QHBoxLayout(balk);
    rij->setContentsMargins(14, 8, 14, 8);
    rij->setSpacing(8);
    // Without a close function there is no close button.
    if (sluiten) {
        auto* dicht = new Balkknop(u"Sluiten"_s);
        dicht->setObjectName(u"sluiten"_s);
        connect(dicht, &QAbstractButton::clicked, this, sluiten);
        rij->addWidget(dicht);
    }
    rij->addStretch(1);
    auto* toevoegen = new Balkknop(u"Werk toevoegen"_s, u"plus"_s);
    toevoegen->setObjectName(u"werktoevoegen"_s);
    toevoegen->setToolTip(u"Zet een werk in je bibliotheek"_s);
    connect(toevoegen, &QAbstractButton::clicked, m_model, &Bibliotheekmodel::voegWerkToe);
    rij->addWidget(toevoegen);
    auto* meer = new Balkknop(u"Meer"_s, u"ellipsis.circle"_s, Balkknop::Stijl{.pijl = true});
    meer->setObjectName(u"meer"_s);
    connect(meer, &QAbstractButton::clicked, this,
            [this, meer] { m_meermenu->popup(meer->mapToGlobal(QPoint(0, meer->height() + 2))); });
    rij->addWidget(meer);
    return balk;
}

QWidget* Bibliotheek::maakFilterbalk() {
    auto* balk = new QWidget;
    balk->setObjectName(u"filterbalk"_s);
    Palet::legVlak(balk, Palet::tweedevlak());
    balk->setAutoFillBackground(true);
    auto* rij = new QHBoxLayout(balk);
    rij->setContentsMargins(14, 8, 14, 8);
    rij->setSpacing(8);

    m_zoek = new Zoekpil(u"Zoek op titel, componist of trefwoord"_s, true, !m_model->ingebed());
    m_zoek->setMinimumWidth(160);
    m_zoek->setMaximumWidth(260);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, &Bibliotheekmodel::zetZoek);
    rij->addWidget(m_zoek, 1);

    // The pills start without choices; `werkFiltersBij` fills them from the model's data, in the
    // constructor and after each change of that data.
    m_graad = new Filterpil(u"Graad"_s, QVariant(), QVariant(), {});
    m_graad->setObjectName(u"graadfilter"_s);
    connect(m_graad, &Filterpil::selectieGekozen, m_model, [this](const QVariant& v) {
        // The grade travels through the pill as an int; `werkFiltersBij` makes the opposite cast.
        m_model->zetGraadFilter(v.isValid() ? std::optional(Werk::Graad(v.toInt())) : std::nullopt);
    });
    rij->addWidget(m_graad);

    m_categorie = new Filterpil(u"Categorie"_s, QVariant(), QVariant(), {});
    m_categorie->setObjectName(u"categoriefilter"_s);
    connect(m_categorie, &Filterpil::selectieGekozen, m_model,
            [this](const QVariant& v) { m_model->zetCategorieFilter(alsTekst(v)); });
    rij->addWidget(m_categorie);

    m_trefwoorden = new Trefwoordpil;
    connect(m_trefwoorden, &Trefwoordpil::gekozenGewijzigd, m_model, &Bibliotheekmodel::zetTagFilters);
    rij->addWidget(m_trefwoorden);

    m_van = new Filterpil(u"Van"_s, QVariant(), QVariant(), {});
    m_van->setObjectName(u"vanfilter"_s);
    connect(m_van, &Filterpil::selectieGekozen, m_model,
            [this](const QVariant& v) { m_model->zetVanFilter(alsTekst(v)); });
    rij->addWidget(m_van);

    m_ster = new Sterpil(false);
    m_ster->setObjectName(u"sterpil"_s);
    // When the screen is limited to favourites, the user cannot switch this filter.
    m_ster->setEnabled(!m_model->enkelFavorieten());
    connect(m_ster, &Sterpil::aanGewijzigd, m_model, &Bibliotheekmodel::zetFavorietFilter);
    rij->addWidget(m_ster);

    auto* wis = new QToolButton;
    wis->setObjectName(u"wisfilters"_s);
    wis->setText(u"Wis filters"_s);
    wis->setAutoRaise(true);
    wis->setFont(Letters::callout());
    wis->setCursor(Qt::PointingHandCursor);
    wis->setStyleSheet(
        u"QToolButton { border: none; padding: 2px; color: %1; }"_s.arg(Palet::accent().name()));
    connect(wis, &QToolButton::clicked, m_model, &Bibliotheekmodel::wisFilters);
    m_wis = wis;
    rij->addWidget(wis);

    rij->addStretch(1);

    auto* kolommen = new QToolButton;
    kolommen->setObjectName(u"kolommen"_s);
    kolommen->setText(u"Kolommen"_s);
    kolommen->setIcon(Iconen::icoon(u"tablecells", Palet::primair()));
    kolommen->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    kolommen->setAutoRaise(true);
    kolommen->setFont(Letters::callout());
    kolommen->setToolTip(u"Kies welke kolommen je wil zien"_s);
    kolommen->setPopupMode(QToolButton::InstantPopup);
    kolommen->setStyleSheet(
        u"QToolButton { border: none; padding: 2px; } QToolButton::menu-indicator { image: none; }"_s);
    // The same menu opens from a right click on the table header.
    kolommen->setMenu(m_kolommenmenu);
    rij->addWidget(kolommen);

    m_telling = tekstlabel(Letters::caption(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    rij->addWidget(m_telling);

    // In a narrow window the bar scrolls sideways instead of widening the window.
    m_filterrol = new QScrollArea;
    m_filterrol->setObjectName(u"filterrol"_s);
    m_filterrol->setFrameShape(QFrame::NoFrame);
    // The bar grows along with the scroll area and is scrolled only when the area is narrower than
    // the bar's minimum width.
    m_filterrol->setWidgetResizable(true);
    m_filterrol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_filterrol->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_filterrol->setWidget(balk);
    // Lets `eventFilter` recompute the height when the width changes, because the horizontal
    // scroll bar can then appear or vanish.
    m_filterrol->installEventFilter(this);
    Palet::legVlak(m_filterrol->viewport(), Palet::tweedevlak());
    werkFilterhoogteBij();
    return m_filterrol;
}

void Bibliotheek::werkFilterhoogteBij() {
    if (!m_filterrol)
        return;
    QWidget* balk = m_filterrol->widget();
    // The minimum width decides, since the bar shrinks that far before it scrolls. With a bar 44
    // high, a minimum width of 900 and a scroll bar of 14, an area 800 wide becomes 58 high and
    // one 1000 wide becomes 44.
    const bool rolt = balk->minimumSizeHint().width() > m_filterrol->width();
    const int hoogte =
        balk->sizeHint().height() + (rolt ? m_filterrol->horizontalScrollBar()->sizeHint().height() : 0);
    // Setting the height causes a resize event, which leads back here through `eventFilter`; the
    // comparison ends that round.
    if (m_filterrol->height() != hoogte)
        m_filterrol->setFixedHeight(hoogte);
}

void Bibliotheek::werkFiltersBij() {
    const Kastgegevens& t = m_model->kastgegevens();
    QList<Keuze> graden{{u"Alle"_s, QVariant()}};
    for (const Werk::Graad graad : t.graden)
        graden.append({Werk::tekst(graad), int(graad)});
    m_graad->zetKeuzes(graden);
    m_graad->zetSelectie(m_model->graadFilter() ? QVariant(int(*m_model->graadFilter())) : QVariant());
    // A filter without values is disabled but stays in place, whereas the owner filter below is
    // hidden when there are no owners to choose.
    m_graad->setEnabled(!t.graden.isEmpty());

    QList<Keuze> categorieen{{u"Alle"_s, QVariant()}};
    for (const QString& categorie : t.categorieen)
        categorieen.append({categorie, categorie});
    m_categorie->zetKeuzes(categorieen);
    m_categorie->zetSelectie(alsWaarde(m_model->categorieFilter()));
    m_categorie->setEnabled(!t.categorieen.isEmpty());

    m_trefwoorden->zet(m_model->tagFilters(), t.trefwoorden);

    QList<Keuze> eigenaars{{u"Iedereen"_s, QVariant()}, {u"Van mij"_s, u""_s}};
    for (const QString& naam : t.eigenaars)
        eigenaars.append({u"Van "_s + naam, naam});
    m_van->zetKeuzes(eigenaars);
    m_van->zetSelectie(alsWaarde(m_model->vanFilter()));
    m_van->setVisible(!t.eigenaars.isEmpty());

    m_ster->zetAan(m_model->favorietFilter());
    m_wis->setVisible(m_model->filtersActief());
    m_telling->setText(Kastgegevens::aantaltekst(t.rijen.size(), t.totaal));
    // Comes last, because showing or hiding pills changes the width that the bar needs.
    werkFilterhoogteBij();
}

// Table --------------------------------------------------------------------------------------------

void Bibliotheek::bouwTabel() {
    m_tabel = new QTableView;
    m_tabel->setObjectName(u"tabel"_s);
    // `setModel` gives the view a new selection model, so the connection to `selectionModel()`
    // further down has to come after it.
    m_tabel->setModel(m_rijen);
    m_wachter = new Rijzweefwachter(m_tabel);
    m_cellen = new Bibliotheekcel(*m_model, *m_rijen, m_wachter, m_tabel);
    m_tabel->setItemDelegate(m_cellen);
    Tabelstijl::pasToe(*m_tabel, Bibliotheekcel::rijhoogte, Bibliotheekcel::rand);
    QHeaderView* kop = m_tabel->horizontalHeader();
    // Sorting runs through the `sectionClicked` handler below and not through the view's own
    // sorting; the indicator is set in `naRijen`.
    kop->setSectionsMovable(true);
    kop->setSectionsClickable(true);
    kop->setSortIndicatorShown(true);
    kop->setStretchLastSection(false);
    kop->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(kop, &QHeaderView::customContextMenuRequested, this,
            [this, kop](const QPoint& plek) { m_kolommenmenu->popup(kop->mapToGlobal(plek)); });
    connect(kop, &QHeaderView::sectionClicked, this, [this](int kolom) {
        // The same column again turns its direction; another one starts ascending.
        const bool zelfde = kolom == m_rijen->sorteerkolom();
        m_rijen->sort(kolom, zelfde && m_rijen->sorteerrichting() == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                        : Qt::AscendingOrder);
    });
    connect(kop, &QHeaderView::sectionMoved, this, [this, kop] {
        if (m_pastToe)
            return;
        QStringList volgorde;
        // Walks the places from left to right and translates each to its logical column. If column
        // 3 is dragged to the front, place 0 gives logical index 3 and that id comes first in the
        // list.
        for (int plaats = 0; plaats < kop->count(); ++plaats)
            volgorde.append(Bibliotheekkolommen::definities().at(kop->logicalIndex(plaats)).id);
        // The layout is changed in a copy and handed back whole, so the model gets each change in
        // one step.
        Bibliotheekkolommen kolommen = m_model->kolommen();
        kolommen.zetVolgorde(volgorde);
        m_model->zetKolommen(kolommen);
    });
    connect(kop, &QHeaderView::sectionResized, this, [this, kop](int kolom, int, int breedte) {
        // Hiding a column also reports a resize, to width 0. Storing that would lose the width the
        // column needs when it is shown again.
        if (m_pastToe || kop->isSectionHidden(kolom) || breedte <= 0)
            return;
        const QString id = Bibliotheekkolommen::definities().at(kolom).id;
        Bibliotheekkolommen kolommen = m_model->kolommen();
        kolommen.zetBreedte(id, breedte);
        if (kolommen.breedte(id) != breedte) {
            // Below its minimum: back to what the layout allows.
            m_pastToe = true;
            kop->resizeSection(kolom, kolommen.breedte(id));
            m_pastToe = false;
        }
        // Stores the width after `zetBreedte` has adjusted it, which is not always the width that
        // was dragged.
        m_model->zetKolommen(kolommen);
    });
    connect(m_tabel->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Bibliotheek::naarModelselectie);
    connect(m_cellen, &Bibliotheekcel::meerGevraagd, this, &Bibliotheek::toonMeer);
    m_tabel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tabel, &QWidget::customContextMenuRequested, this, [this](const QPoint& plek) {
        const QModelIndex index = m_tabel->indexAt(plek);
        // For a scroll area this signal gives the position relative to the viewport, so it fits
        // both `indexAt` and the viewport's `mapToGlobal`. A click outside the rows opens nothing.
        if (index.isValid())
            toonRijmenu(rijenVoor(index), m_tabel->viewport()->mapToGlobal(plek));
    });
    connect(m_tabel, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { Rijmenu(*m_model).openRij(rijenVoor(index)); });
    m_tabel->viewport()->installEventFilter(this);
    // Without tracking, move events arrive only while a button is held down, and `zweef` would not
    // see plain hovering.
    m_tabel->viewport()->setMouseTracking(true);

    m_ballon = new Celballon(this);
    // Scrolling and changes in the header move the cells away from under the balloon, so it is
    // hidden then.
    for (QScrollBar* balk : {m_tabel->verticalScrollBar(), m_tabel->horizontalScrollBar()})
        connect(balk, &QScrollBar::valueChanged, m_ballon, &Celballon::verberg);
    connect(kop, &QHeaderView::geometriesChanged, m_ballon, &Celballon::verberg);
}

void Bibliotheek::pasKolommenToe() {
    QHeaderView* kop = m_tabel->horizontalHeader();
    const Bibliotheekkolommen& kolommen = m_model->kolommen();
    // Moving, resizing and hiding sections emits the same signals as a drag by the user; the flag
    // keeps these steps from being stored as a new layout.
    m_pastToe = true;
    const QStringList volgorde = kolommen.volgorde();
    for (int plaats = 0; plaats < volgorde.size(); ++plaats) {
        const int kolom = kolomnummer(volgorde[plaats]);
        if (kolom < 0)
            continue;
        // Filling the places from the left leaves the earlier ones untouched. With columns A and B
        // and the wanted order B, A, place 0 moves B from 1 to 0; A then already stands at 1 and
        // is not moved.
        if (const int nu = kop->visualIndex(kolom); nu != plaats)
            kop->moveSection(nu, plaats);
        kop->resizeSection(kolom, kolommen.breedte(volgorde[plaats]));
        kop->setSectionHidden(kolom, !kolommen.zichtbaar(volgorde[plaats]));
    }
    // The user cannot resize this column.
    if (const int meer = kolomnummer(Bibliotheekkolommen::meerId); meer >= 0)
        kop->setSectionResizeMode(meer, QHeaderView::Fixed);
    m_pastToe = false;
}

void Bibliotheek::vulKolommenmenu() {
    m_kolommenmenu->clear();
    for (const Bibliotheekkolommen::Schakelaar& schakelaar : Bibliotheekkolommen::schakelaars()) {
        QAction* actie = m_kolommenmenu->addAction(schakelaar.label);
        actie->setObjectName(schakelaar.id);
        actie->setCheckable(true);
        // Set before the signal is connected, so filling the menu does not count as a choice by
        // the user.
        actie->setChecked(m_model->kolommen().schakelaarAan(schakelaar.id));
        const QString id = schakelaar.id;
        connect(actie, &QAction::toggled, this, [this, id](bool aan) {
            Bibliotheekkolommen kolommen = m_model->kolommen();
            kolommen.zetSchakelaar(id, aan);
            m_model->zetKolommen(kolommen);
            // The model already has the new layout; only this one section still has to follow. The
            // flag keeps the resulting resize signal away from the stored widths.
            m_pastToe = true;
            m_tabel->horizontalHeader()->setSectionHidden(kolomnummer(id), !aan);
            m_pastToe = false;
        });
    }
}

void Bibliotheek::vulMeermenu() {
    m_meermenu->clear();
    for (const Bibliotheekmodel::Menuitem& item : m_model->meerMenu()) {
        if (item.scheidingErvoor)
            m_meermenu->addSeparator();
        QAction* actie = m_meermenu->addAction(item.titel);
        // Copied for the closure, because `item` belongs to a list that is gone once the loop
        // ends.
        const Bibliotheekmodel::Menuitem::Soort soort = item.soort;
        // Queued: a sheet or save panel opens once the menu has closed.
        connect(
            actie, &QAction::triggered, m_model, [this, soort] { m_model->kies(soort); },
            Qt::QueuedConnection);
    }
}

void Bibliotheek::naRijen() {
    // The view would lay the new rows out only after it painted them, and then paint them again.
    m_tabel->doItemsLayout();
    // Another row may now lie under the pointer, so the balloon's text may no longer fit the cell.
    m_ballon->verberg();
    // The model keeps the selection by key and the table by position; after a change of rows the
    // positions have to be set again.
    naarTabelselectie();
    const int kolom = m_rijen->sorteerkolom();
    QHeaderView* kop = m_tabel->horizontalHeader();
    if (kolom >= 0)
        kop->setSortIndicator(kolom, m_rijen->sorteerrichting());
    else
        kop->setSortIndicator(-1, Qt::AscendingOrder);
    Placeholder::legOver(m_leeg, m_model->leegtekst(), m_tabel->viewport());
}

void Bibliotheek::naarModelselectie(const QItemSelection& gekozen, const QItemSelection& losgelaten) {
    // Rows that filters hide keep their place in the selection.
    if (m_volgt || m_rijen->volgt())
        return;
    // Only the difference is applied. If A and B are selected, a filter hides B and the user
    // clicks C, then A is released and C is added: the result is B and C.
    QSet<QString> selectie = m_model->selectie();
    for (const QModelIndex& index : losgelaten.indexes())
        selectie.remove(index.data(Bibliotheekrijen::sleutelRol).toString());
    for (const QModelIndex& index : gekozen.indexes())
        selectie.insert(index.data(Bibliotheekrijen::sleutelRol).toString());
    selectie.remove(QString());
    // The setter can lead straight back here through `volgToestand`; `volgSelectie` then returns
    // at once because of this flag.
    m_volgt = true;
    m_model->zetSelectie(std::move(selectie));
    m_volgt = false;
}

void Bibliotheek::volgSelectie() {
    // "Niets", a deletion or a take-over empty the selection from the model: the rows follow.
    if (m_volgt)
        return;
    // Each selected row yields an index per cell; the set reduces those to one key per row.
    QSet<QString> getoond;
    for (const QModelIndex& index : m_tabel->selectionModel()->selectedIndexes())
        getoond.insert(index.data(Bibliotheekrijen::sleutelRol).toString());
    QSet<QString> gewenst;
    for (const int rij : m_rijen->geselecteerdeRijen())
        gewenst.insert(m_rijen->rij(rij).sleutel);
    // Compares only rows that are in the table, so a selected row that is filtered out causes no
    // difference. When the keys agree, the table's selection is left alone.
    if (getoond != gewenst)
        naarTabelselectie();
}

void Bibliotheek::naarTabelselectie() {
    if (m_volgt)
        return;
    QItemSelection rijen;
    const int laatste = m_rijen->columnCount() - 1;
    // Selects from the first to the last column, so whole rows are marked.
    for (const int rij : m_rijen->geselecteerdeRijen())
        rijen.select(m_rijen->index(rij, 0), m_rijen->index(rij, laatste));
    // `ClearAndSelect` also reports the cleared rows; without the flag `naarModelselectie` would
    // take them out of the model's selection.
    m_volgt = true;
    m_tabel->selectionModel()->select(rijen, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_volgt = false;
}

// State and sheets ---------------------------------------------------------------------------------

void Bibliotheek::volgToestand() {
    // Typing reaches this point again by way of `zetZoek`. The comparison leaves the field alone
    // in that case and sets only a text that was changed elsewhere.
    if (m_zoek->tekst() != m_model->zoek())
        m_zoek->zetTekst(m_model->zoek());
    const bool iets = !m_model->selectie().isEmpty();
    volgSelectie();
    m_selectielijn->setVisible(iets);
    m_selectiebalk->setVisible(iets);
    m_wis->setVisible(m_model->filtersActief());
    werkFilterhoogteBij();
    volgBladen();
    volgVerwijdering();
    // Queued, so the panel opens after the current change of state has been handled. Several calls
    // can be waiting by then, which is why `bewaarExport` repeats both tests.
    if (m_model->exporteren() && !Bestandsvenster::open(m_bewaarpaneel))
        QMetaObject::invokeMethod(this, &Bibliotheek::bewaarExport, Qt::QueuedConnection);
}

void Bibliotheek::volgBladen() {
    Bibliotheekmodel& m = *m_model;
    Bibliotheekbladen& makers = Bibliotheekbladen::huidige();
    // Brings one sheet in line with the state: closes it when the model no longer asks for it,
    // creates it when it is asked for and absent. A sheet that is already there is kept, even when
    // the value behind the state has changed.
    const auto volg = [this, &m](int soort, bool open, const Bibliotheekbladen::Maker& maker,
                                 std::function<void()> wis) {
        QPointer<QDialog>& blad = m_bladen[soort];
        if (!open) {
            if (blad)
                blad->close();
            return;
        }
        if (blad || !maker)
            return;
        blad = maker(m, this);
        // If no sheet could be made, the request is cleared, so that the model does not go on
        // reporting a sheet that is not there.
        if (!blad)
            return wis();
        blad->setAttribute(Qt::WA_DeleteOnClose);
        // `finished` covers closing by the user and `destroyed` covers a sheet that is deleted
        // without being closed. Both can come for one sheet, so a reset has to tolerate being run
        // twice.
        connect(blad, &QDialog::finished, this, wis);
        connect(blad, &QObject::destroyed, this, wis);
        blad->open();
    };
    QPointer<Bibliotheekmodel> zwak(m_model);
    // Wraps a reset so that it does nothing once the model is gone.
    const auto wisser = [zwak](auto actie) {
        return [zwak, actie] {
            if (zwak)
                actie(*zwak);
        };
    };
    volg(werkblad, m.bewerken().has_value(), makers.werkbladen,
         wisser([](Bibliotheekmodel& b) { b.zetBewerken(std::nullopt); }));
    volg(werkkaart, m.bekijken().has_value(), makers.werkkaart,
         wisser([](Bibliotheekmodel& b) { b.zetBekijken(std::nullopt); }));
    volg(lijst, m.lijstbeheer().has_value(), makers.lijstbeheer,
         wisser([](Bibliotheekmodel& b) { b.zetLijstbeheer(std::nullopt); }));
    volg(geleende, m.geleendeBeheren(), makers.geleendebeheer,
         wisser([](Bibliotheekmodel& b) { b.zetGeleendeBeheren(false); }));
    volg(inlezen, m.inlezen(), makers.werkeninlezen,
         wisser([](Bibliotheekmodel& b) { b.zetInlezen(false); }));
    volg(partituren, m.partiturenInlezen(), makers.partiturenlezen,
         wisser([](Bibliotheekmodel& b) { b.zetPartiturenInlezen(false); }));
    // The makers here and below may dereference the optional because `volg` calls a maker only
    // when its state is set.
    volg(
        kijker, m.kijken().has_value(),
        [](Bibliotheekmodel& b, QWidget* ouder) {
            return Partituurbladen::open(b.administratie(), *b.kijken(), ouder);
        },
        wisser([](Bibliotheekmodel& b) { b.zetKijken(std::nullopt); }));
    volg(
        deelblad, m.delen().has_value(),
        [](Bibliotheekmodel& b, QWidget* ouder) {
            const Partituurkeuze& keuze = *b.delen();
            return Deelbladen::open(b.administratie(),
                                    Deelstukken::deelstukVanWerkbestand(b.administratie(), keuze.bestand,
                                                                        keuze.werk, keuze.eigenaarId),
                                    std::nullopt, ouder);
        },
        wisser([](Bibliotheekmodel& b) { b.zetDelen(std::nullopt); }));
    volg(
        repertoirekiezer, m.naarRepertoire().has_value(),
        [](Bibliotheekmodel& b, QWidget* ouder) {
            return Repertoirekiezers::open(b.administratie(), b.repertoirekiezer(*b.naarRepertoire()), ouder);
        },
        wisser([](Bibliotheekmodel& b) { b.zetNaarRepertoire(std::nullopt); }));
}

void Bibliotheek::volgVerwijdering() {
    const std::optional<Verwijdering>& gevraagd = m_model->verwijdering();
    if (!gevraagd)
        return;
    const std::optional<Verwijdering>& open = m_vraag->verwijdering();
    // Every change of state comes through here, so the id decides: the question that is already
    // open is not asked again, and one with another id is put to the user.
    if (!open || open->id != gevraagd->id)
        m_vraag->vraag(*gevraagd);
}

void Bibliotheek::bewaarExport() {
    if (Bestandsvenster::open(m_bewaarpaneel) || !m_model->exporteren())
        return;
    // What was asked for is what is saved, whatever changes while the panel is open.
    const QString tekst = m_model->teBewaren().value_or(QString());
    m_bewaarpaneel = Bestandsvenster::openBewaarvraag(
        this, u"Exporteren"_s, u"bibliotheek.csv"_s, u"CSV"_s, u"csv"_s, this,
        [this, tekst](const std::optional<QString>& pad) {
            // No path means that the user cancelled: nothing is written and no message follows.
            if (pad && !Csvbestand{tekst}.alsUitvoerbestand().schrijf(*pad)) {
                auto* fout =
                    new QMessageBox(QMessageBox::Warning, u"Exporteren mislukt"_s,
                                    u"Het bestand kon niet worden bewaard. Kijk na of er plaats genoeg "
                                    u"is en of je in die map mag schrijven."_s,
                                    QMessageBox::Ok, this);
                fout->setObjectName(u"exportfout"_s);
                fout->setAttribute(Qt::WA_DeleteOnClose);
                fout->button(QMessageBox::Ok)->setText(u"OK"_s);
                fout->open();
            }
            // Runs after success, failure and cancelling alike. If the request stayed set, the
            // next change of state would open the panel again.
            m_model->zetExporteren(false);
        });
}

// Pointer ------------------------------------------------------------------------------------------

void Bibliotheek::toonMeer(const QString& sleutel, const QPoint& plek) {
    // This menu is for the one row whose button was pressed, even when that row is part of a
    // larger selection; a right click goes through `rijenVoor` instead.
    toonRijmenu({sleutel}, plek);
}

void Bibliotheek::toonRijmenu(const QSet<QString>& sleutels, const QPoint& plek) {
    const QList<Rijmenu::Item> items = Rijmenu(*m_model).items(sleutels);
    if (items.isEmpty())
        return;
    // Closes the menu of an earlier row first, so that only one row menu is open.
    if (m_rijmenu)
        m_rijmenu->close();
    m_rijmenu = Rijmenuweergave::bouw(items, this);
    m_rijmenu->setProperty("ids", QStringList(sleutels.cbegin(), sleutels.cend()));
    m_rijmenu->popup(plek);
}

// Decides which rows an action applies to. With A and B selected, a click on A gives both, while a
// click on C gives C alone. An index without a key gives an empty set.
QSet<QString> Bibliotheek::rijenVoor(const QModelIndex& index) const {
    const QString sleutel = index.data(Bibliotheekrijen::sleutelRol).toString();
    if (sleutel.isEmpty())
        return {};
    if (m_model->selectie().contains(sleutel))
        return m_model->selectie();
    return {sleutel};
}

void Bibliotheek::zweef(const QPoint& plek) {
    const QModelIndex index = m_tabel->indexAt(plek);
    if (!index.isValid() || index.row() >= m_rijen->rowCount()) {
        m_ballon->verberg();
        return;
    }
    const Werkrij& rij = m_rijen->rij(index.row());
    // The index holds the logical column, so the lookup stays right after columns have been
    // dragged.
    const QString kolom = Bibliotheekkolommen::definities().at(index.column()).id;
    QRect vak;
    // `ballon` returns a new widget, or null when the cell has nothing to show, and fills `vak`
    // with the rectangle in viewport coordinates.
    QWidget* inhoud = Bibliotheekcel::ballon(rij, kolom, m_tabel->visualRect(index), plek, &vak);
    if (!inhoud) {
        m_ballon->verberg();
        return;
    }
    const QString sleutel = rij.sleutel + u'|' + kolom;
    // The pointer is still over the same part of the table and its balloon is visible. The content
    // just made was not handed over, so it is deleted here.
    if (m_ballon->isVisible() && m_ballon->sleutel() == sleutel) {
        delete inhoud;
        return;
    }
    const QPoint links = m_tabel->viewport()->mapToGlobal(vak.topLeft());
    m_ballon->toon(inhoud, QRect(links, vak.size()), sleutel);
}

bool Bibliotheek::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == m_filterrol && gebeurtenis->type() == QEvent::Resize)
        werkFilterhoogteBij();
    // `maakFilterbalk` installs this filter before `bouwTabel` creates the table, hence the test
    // of `m_tabel`.
    if (m_tabel && object == m_tabel->viewport()) {
        switch (gebeurtenis->type()) {
        case QEvent::MouseMove:
            zweef(static_cast<QMouseEvent*>(gebeurtenis)->position().toPoint());
            break;
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::MouseButtonPress:
            m_ballon->verberg();
            break;
        case QEvent::Resize:
            // The text over an empty table lies outside any layout and has to follow the
            // viewport's size by hand.
            if (m_leeg)
                m_leeg->setGeometry(m_tabel->viewport()->rect());
            break;
        default:
            break;
        }
    }
    // The events are only watched: the result of the base class lets them continue to the widget,
    // so clicks still select rows.
    return QWidget::eventFilter(object, gebeurtenis);
}
