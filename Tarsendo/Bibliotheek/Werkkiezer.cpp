/*
 * Shows the works in a table, lets the teacher pick one and hands it to a callback. The search,
 * filters and headings write their choice into the Werkkiezermodel, which rebuilds its rows and
 * emits gewijzigd; werkBij then brings the widgets back in line, so the state lives in the model
 * and the widgets show it. Selection and score preview travel the same way over signals of their
 * own. kies ends the dialog: the model turns a key into a work, the callback receives it, and the
 * dialog is accepted.
 */
#include "Tarsendo/Bibliotheek/Werkkiezer.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Bibliotheek/Partituurbladen.h"
#include "Tarsendo/Bibliotheek/Werkkiezertabel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Tabelstijl.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Platform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The card the table lies on: rounded, edged with a thin line inside.
class Tabelkaart : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        // Half a pixel inwards puts the middle of the thin edge on pixel centres, so it is drawn
        // sharp and not cut off at the widget's border.
        Vorm::afgerond(schilder, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 13, Palet::kaartvlak(),
                       Palet::randlijn());
    }
};

// The title cell: the title with a star after it for a favourite, and the quiet line below it.
class Titelcelteken : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* schilder, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override {
        QStyleOptionViewItem achter = optie;
        initStyleOption(&achter, index);
        // With the text cleared the style paints only the rest of the cell, such as background and
        // selection; the title would otherwise appear twice.
        achter.text.clear();
        optie.widget->style()->drawControl(QStyle::CE_ItemViewItem, &achter, schilder, optie.widget);

        const QString titel = index.data(Qt::DisplayRole).toString();
        const QString onder = index.data(Werkkiezertabel::onderregelRol).toString();
        const bool favoriet = index.data(Werkkiezertabel::favorietRol).toBool();
        const QRect vak = optie.rect.adjusted(8, 2, -6, -2);
        const QFont letters = Letters::body();
        const QFont klein = Letters::vasteBreedte(Letters::Stijl::caption2);
        const QFontMetrics maat(letters);
        const QFontMetrics kleinmaat(klein);
        // The one or two lines are centred as one block. With a title of 16 pixels and a small
        // line of 12 it is 16 + 1 + 12 = 29 high, so in a box of 36 it starts (36 - 29) / 2 = 3
        // below the top.
        const int hoogte = maat.height() + (onder.isEmpty() ? 0 : 1 + kleinmaat.height());
        int y = vak.top() + (vak.height() - hoogte) / 2;
        // The painter also serves the other cells; restore gives back its font and pen.
        schilder->save();
        schilder->setFont(letters);
        schilder->setPen(Palet::primair());
        const int sterruimte = favoriet ? 16 : 0;
        // Room for the star is taken off before shortening: a gap of 4 and a star of 10 fit in the
        // 16, so even a cut-off title keeps its star inside the cell.
        const QString kort = maat.elidedText(titel, Qt::ElideRight, vak.width() - sterruimte);
        schilder->drawText(QRect(vak.left(), y, vak.width(), maat.height()), Qt::AlignLeft | Qt::AlignVCenter,
                           kort);
        if (favoriet) {
            // Measured on the shortened text, so the star follows what is really drawn.
            const int x = vak.left() + maat.horizontalAdvance(kort) + 4;
            Iconen::teken(*schilder, QRectF(x, y + (maat.height() - 10) / 2.0, 10, 10), u"star.fill",
                          Palet::geel());
        }
        if (!onder.isEmpty()) {
            y += maat.height() + 1;
            schilder->setFont(klein);
            schilder->setPen(Palet::tertiair());
            schilder->drawText(QRect(vak.left(), y, vak.width(), kleinmaat.height()),
                               Qt::AlignLeft | Qt::AlignVCenter,
                               kleinmaat.elidedText(onder, Qt::ElideRight, vak.width()));
        }
        schilder->restore();
    }
};

// "Alle" carries an invalid QVariant, which the constructor's handlers turn into no filter; the
// other choices carry the grade's raw value, which the same handler converts back.
QList<Keuze> graadkeuzes() {
    QList<Keuze> keuzes{{u"Alle"_s, QVariant()}};
    for (Werk::Graad graad : Werk::alleGraden())
        keuzes.append({Werk::tekst(graad), Werk::ruweWaarde(graad)});
    return keuzes;
}

QList<Keuze> categoriekeuzes(const QStringList& namen) {
    QList<Keuze> keuzes{{u"Alle"_s, QVariant()}};
    for (const QString& naam : namen)
        keuzes.append({naam, naam});
    return keuzes;
}

} // namespace

Werkkiezer::Werkkiezer(Administratie& administratie, std::optional<QString> leerlingId, const QString& vraag,
                       bool metGeleend, Gekozen gekozen, QWidget* ouder)
    : QDialog(ouder)
    , m_model(new Werkkiezermodel(administratie, std::move(leerlingId), metGeleend,
                                  administratie.voorkeuren(), this))
    , m_tabelmodel(new Werkkiezertabel(*m_model, this))
    , m_gekozen(std::move(gekozen)) {
    setObjectName(u"werkkiezer"_s);
    setWindowTitle(vraag);
    Palet::legVlak(this, Palet::achtergrond());
    Platform::vasteBladmaat(this, 1000, 660);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    auto* kop = new QVBoxLayout;
    kop->setContentsMargins(20, 18, 20, 12);
    kop->setSpacing(10);
    auto* titel = tekstlabel(vraag, Letters::systeem(19), Palet::primair());
    titel->setObjectName(u"vraag"_s);
    kop->addWidget(titel);
    m_zoek = new Zoekpil(u"Zoek op titel, componist of deel"_s, false, true);
    m_zoek->setObjectName(u"zoek"_s);
    kop->addWidget(m_zoek);

    auto* filters = new QHBoxLayout;
    filters->setSpacing(8);
    // m_bron stays null when the model offers no second source, so whoever uses bron() must check
    // it.
    if (m_model->toontBron()) {
        m_bron = new Pilsegmenten(int(Werkkiezermodel::Bron::alles),
                                  {{u"Hele bibliotheek"_s, int(Werkkiezermodel::Bron::alles)},
                                   {m_model->leerlingbron(), int(Werkkiezermodel::Bron::leerling)}});
        m_bron->setObjectName(u"bron"_s);
        filters->addWidget(m_bron, 0, Qt::AlignVCenter);
        connect(m_bron, &Pilsegmenten::selectieGekozen, m_model,
                [this](const QVariant& waarde) { m_model->zetBron(Werkkiezermodel::Bron(waarde.toInt())); });
    }
    m_graad = new Filterpil(u"Graad"_s, QVariant(), QVariant(), graadkeuzes());
    m_graad->setObjectName(u"graad"_s);
    filters->addWidget(m_graad, 0, Qt::AlignVCenter);
    m_categorie =
        new Filterpil(u"Categorie"_s, QVariant(), QVariant(), categoriekeuzes(m_model->categorielijst()));
    m_categorie->setObjectName(u"categorie"_s);
    filters->addWidget(m_categorie, 0, Qt::AlignVCenter);
    m_favorieten = new Pilknop(u"Favorieten"_s, u"star"_s, {.gevuld = true});
    m_favorieten->setObjectName(u"favorieten"_s);
    m_favorieten->setCheckable(true);
    m_favorieten->setToolTip(platteTip(u"Alleen de werken met een ster"_s));
    filters->addWidget(m_favorieten, 0, Qt::AlignVCenter);
    filters->addStretch(1);
    kop->addLayout(filters);
    lagen->addLayout(kop);

    auto* blok = new QHBoxLayout;
    blok->setContentsMargins(20, 0, 20, 14);
    auto* kaart = new Tabelkaart;
    auto* kaartlagen = new QGridLayout(kaart);
    // One pixel stays free on each side, or the table would cover the card's edge line.
    kaartlagen->setContentsMargins(1, 1, 1, 1);
    m_tabel = new QTableView;
    m_tabel->setObjectName(u"werken"_s);
    // The model has to be set before the column widths and the selection model are used below: the
    // header has no sections without it, and setModel gives the view a new selection model.
    m_tabel->setModel(m_tabelmodel);
    Tabelstijl::pasToe(*m_tabel, 40, 8);
    m_tabel->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without this policy the view does not emit customContextMenuRequested.
    m_tabel->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tabel->setItemDelegateForColumn(Werkkiezertabel::titel, new Titelcelteken(m_tabel));
    QHeaderView* koppen = m_tabel->horizontalHeader();
    // sectionClicked comes only from clickable headings. The view does not sort; a click goes to
    // klikKop and the model reorders its rows.
    koppen->setSectionsClickable(true);
    koppen->setSortIndicatorShown(true);
    const int breedtes[][2] = {{220, 320}, {120, 170}, {80, 100}, {56, 70}, {90, 130}, {64, 76}};
    // Our header letters are wider than the widths were made for: a title is never cut off, and
    // "Conservatorium" fits its grade column.
    const QFontMetrics kopmaat(koppen->font());
    const int graadbreedte = QFontMetrics(Letters::body()).horizontalAdvance(u"Conservatorium"_s) + 24;
    for (int kolom = 0; kolom < Werkkiezertabel::aantalKolommen; ++kolom) {
        const QString kopje = m_tabelmodel->headerData(kolom, Qt::Horizontal, Qt::DisplayRole).toString();
        // The heading gets 36 pixels extra. In the fourth column a heading of 50 wide gives 86 and
        // beats the 70 listed; one of 20 gives 56, so the 70 stands. A new column needs its own
        // entry in breedtes, since this loop indexes it by column.
        int breedte = std::max(breedtes[kolom][1], kopmaat.horizontalAdvance(kopje) + 36);
        if (kolom == Werkkiezertabel::graad)
            breedte = std::max(breedte, graadbreedte);
        koppen->resizeSection(kolom, breedte);
    }
    koppen->setMinimumSectionSize(56);
    koppen->setStretchLastSection(true);
    kaartlagen->addWidget(m_tabel, 0, 0);
    m_leeg = tekstlabel(QString(), Letters::callout(), Palet::secundair());
    m_leeg->setObjectName(u"leeg"_s);
    m_leeg->setAlignment(Qt::AlignCenter);
    // The label shares the table's grid cell and lies over it, so mouse events have to pass
    // through to the table.
    m_leeg->setAttribute(Qt::WA_TransparentForMouseEvents);
    kaartlagen->addWidget(m_leeg, 0, 0, Qt::AlignCenter);
    blok->addWidget(kaart);
    lagen->addLayout(blok, 1);

    m_aantal = tekstlabel(QString(), Letters::vasteBreedte(Letters::Stijl::caption2), Palet::tertiair());
    m_aantal->setObjectName(u"aantal"_s);
    auto* annuleer = new Bladknop(u"Annuleer"_s);
    annuleer->setObjectName(u"annuleer"_s);
    m_kies = new Bladknop(u"Kies"_s, true);
    m_kies->setObjectName(u"kies"_s);
    Vraagkaart::standaardknop(this, m_kies);
    lagen->addWidget(new Bladvoet({m_aantal}, {annuleer, m_kies}));

    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_kies, &QAbstractButton::clicked, this, [this] { kies(m_model->selectie()); });
    connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, &Werkkiezermodel::zetZoek);
    connect(m_graad, &Filterpil::selectieGekozen, m_model, [this](const QVariant& waarde) {
        m_model->zetGraad(waarde.isValid() ? Werk::uitRuweWaarde(waarde.toString()) : std::nullopt);
    });
    connect(m_categorie, &Filterpil::selectieGekozen, m_model, [this](const QVariant& waarde) {
        m_model->zetCategorie(waarde.isValid() ? std::optional<QString>(waarde.toString()) : std::nullopt);
    });
    connect(m_favorieten, &QAbstractButton::toggled, m_model, &Werkkiezermodel::zetAlleenFavorieten);
    connect(koppen, &QHeaderView::sectionClicked, m_model, [this](int kolom) {
        // A heading that stands for no sort field is ignored.
        if (const std::optional<Werkkiezermodel::Veld> veld = Werkkiezertabel::veldVan(kolom))
            m_model->klikKop(*veld);
    });
    connect(m_tabel, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { kies(index.data(Werkkiezertabel::sleutelRol).toString()); });
    connect(m_tabel, &QWidget::customContextMenuRequested, this, [this](const QPoint& plek) {
        const QModelIndex index = m_tabel->indexAt(plek);
        if (!index.isValid())
            return;
        // The key is kept and not the index: rows can be replaced while the menu is open, and kies
        // looks the key up again when the action is triggered.
        const QString sleutel = index.data(Werkkiezertabel::sleutelRol).toString();
        auto* menu = new QMenu(this);
        // popup returns at once, so the menu has to free itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* actie = menu->addAction(u"Kies dit werk"_s);
        actie->setEnabled(m_model->kanKiezen(sleutel));
        connect(actie, &QAction::triggered, this, [this, sleutel] { kies(sleutel); });
        menu->popup(m_tabel->viewport()->mapToGlobal(plek));
    });
    // The selection follows the current row, so the arrow keys move it just as a click does.
    connect(m_tabel->selectionModel(), &QItemSelectionModel::currentRowChanged, m_model,
            [this](const QModelIndex& huidig) {
                m_model->zetSelectie(
                    huidig.isValid()
                        ? std::optional<QString>(huidig.data(Werkkiezertabel::sleutelRol).toString())
                        : std::nullopt);
            });
    connect(m_model, &Werkkiezermodel::gewijzigd, this, &Werkkiezer::werkBij);
    connect(m_model, &Werkkiezermodel::selectieGewijzigd, this, &Werkkiezer::werkKiesknopBij);
    connect(m_model, &Werkkiezermodel::kijkenGewijzigd, this, &Werkkiezer::toonKijken);
    // The model filled itself in its own constructor, before these connections existed, so the
    // first fill is asked for by hand. It touches nearly all widgets and therefore comes last.
    werkBij();
}

// Returns at once without waiting for an answer; the choice arrives through gekozen. The returned
// pointer must not be kept past closing, unless in a QPointer.
Werkkiezer* Werkkiezer::open(QWidget* ouder, Administratie& administratie, std::optional<QString> leerlingId,
                             const QString& vraag, bool metGeleend, Gekozen gekozen) {
    auto* kiezer =
        new Werkkiezer(administratie, std::move(leerlingId), vraag, metGeleend, std::move(gekozen), ouder);
    kiezer->setAttribute(Qt::WA_DeleteOnClose);
    kiezer->setWindowModality(Qt::WindowModal);
    // Qualified because the static open of this class hides the one of QDialog.
    kiezer->QDialog::open();
    return kiezer;
}

void Werkkiezer::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    // Only the first show restores the remembered order; a later one would throw away the sorting
    // chosen since.
    if (!m_hersteld) {
        m_hersteld = true;
        m_model->herstelVolgorde();
    }
}

void Werkkiezer::werkBij() {
    // The table was reset: the selection is put back while its row is still shown.
    const std::optional<QString> selectie = m_model->selectie();
    // Selecting the row again would otherwise reach zetSelectie through currentRowChanged halfway
    // through this method; the outcome is handed over once, after the loop.
    const QSignalBlocker stil(m_tabel->selectionModel());
    m_tabel->clearSelection();
    std::optional<QString> zichtbaar;
    if (selectie)
        for (int rij = 0; rij < m_tabelmodel->rowCount(); ++rij)
            if (m_tabelmodel->index(rij, 0).data(Werkkiezertabel::sleutelRol).toString() == *selectie) {
                m_tabel->selectRow(rij);
                zichtbaar = selectie;
                break;
            }
    // When a filter hides the selected row, zichtbaar is empty and the selection is dropped for
    // good: lifting the filter later does not bring it back.
    m_model->zetSelectie(zichtbaar);

    // The arrow shows the first sort key only, since the later ones merely break ties. An empty
    // order leaves the arrow as it was.
    if (!m_model->volgorde().isEmpty()) {
        const Werkkiezermodel::Sorteersleutel& eerste = m_model->volgorde().first();
        m_tabel->horizontalHeader()->setSortIndicator(Werkkiezertabel::kolomVan(eerste.veld),
                                                      eerste.oplopend ? Qt::AscendingOrder
                                                                      : Qt::DescendingOrder);
    }
    // The library may have gained or lost categories, so the choices are rebuilt as well; without
    // any category the pill is hidden.
    const QStringList categorieen = m_model->categorielijst();
    m_categorie->zetKeuzes(categoriekeuzes(categorieen));
    m_categorie->zetSelectie(m_model->categorie() ? QVariant(*m_model->categorie()) : QVariant());
    m_categorie->setVisible(!categorieen.isEmpty());
    m_graad->zetSelectie(m_model->graad() ? QVariant(Werk::ruweWaarde(*m_model->graad())) : QVariant());
    m_favorieten->zetSymbool(m_model->alleenFavorieten() ? u"star.fill"_s : u"star"_s);

    const bool leeg = m_model->rijen().isEmpty();
    m_leeg->setVisible(leeg);
    m_leeg->setText(leeg ? m_model->leegtekst() : QString());
    m_aantal->setText(m_model->aantaltekst());
    werkKiesknopBij();
    // Index widgets do not survive a reset of the table, so the buttons are made anew each time.
    zetPartituurknoppen();
}

// Runs by itself when the selection changes, and also from werkBij, because a library change can
// make the same selected key impossible to choose.
void Werkkiezer::werkKiesknopBij() {
    m_kies->setEnabled(m_model->kanKiezen(m_model->selectie()));
    m_kies->setToolTip(platteTip(m_model->kieshulp()));
}

// Puts a preview button in the row of each work that has a score. One score opens directly on a
// click; with several, say three, the button shows the eye with "3" and drops a menu naming each
// file and its kind. A row without scores gets no button.
void Werkkiezer::zetPartituurknoppen() {
    QPointer<Werkkiezermodel> model(m_model);
    const QList<Werkkiezermodel::Kiesrij>& rijen = m_model->rijen();
    for (int r = 0; r < rijen.size(); ++r) {
        const Werkkiezermodel::Kiesrij& rij = rijen[r];
        const QList<Werk::Bestand> partituren = rij.partituren();
        if (partituren.isEmpty())
            continue;
        auto* knop = new QToolButton;
        knop->setObjectName(u"partituur-"_s + rij.id());
        knop->setAutoRaise(true);
        knop->setIcon(Iconen::icoon(u"eye", Palet::accent()));
        knop->setIconSize(QSize(16, 16));
        if (partituren.size() == 1) {
            knop->setToolTip(platteTip(u"Bekijk "_s + partituren.first().naam));
            // Row and file are captured by value: rijen is a reference into the model, whose list
            // is replaced at the next change.
            connect(knop, &QToolButton::clicked, m_model, [model, rij, bestand = partituren.first()] {
                if (model)
                    model->kijk(rij, bestand);
            });
        } else {
            knop->setText(QString::number(partituren.size()));
            knop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            knop->setToolTip(platteTip(u"Kies welke partituur je bekijkt"_s));
            auto* menu = new QMenu(knop);
            for (const Werk::Bestand& bestand : partituren)
                connect(menu->addAction(
                            menutekst(bestand.naam + u" \u2014 "_s + Werk::Bestand::naamVan(bestand.soort))),
                        &QAction::triggered, m_model, [model, rij, bestand] {
                            if (model)
                                model->kijk(rij, bestand);
                        });
            knop->setMenu(menu);
            // A click opens the menu straight away, as there is no single score to open; the count
            // takes the place of the menu arrow, which the style sheet hides.
            knop->setPopupMode(QToolButton::InstantPopup);
            knop->setStyleSheet(
                u"QToolButton { color: %1; } QToolButton::menu-indicator { image: none; width: 0; }"_s.arg(
                    Palet::accent().name()));
        }
        // The view stretches an index widget over its cell; this wrapper takes the stretching, and
        // the button keeps its own size at the left.
        auto* vak = new QWidget;
        auto* vaklagen = new QHBoxLayout(vak);
        vaklagen->setContentsMargins(6, 0, 0, 0);
        vaklagen->addWidget(knop);
        vaklagen->addStretch(1);
        // The view takes ownership of the wrapper, and with it of the button and its menu.
        m_tabel->setIndexWidget(m_tabelmodel->index(r, Werkkiezertabel::partituur), vak);
    }
}

void Werkkiezer::kies(const std::optional<QString>& sleutel) {
    const std::optional<Werkkiezermodel::Keuze> keuze = m_model->keuzeVoor(sleutel);
    if (!keuze)
        return;
    // The callback may destroy this dialog, so accept is called only when it still exists.
    QPointer<Werkkiezer> zelf(this);
    if (m_gekozen)
        m_gekozen(*keuze);
    if (zelf)
        accept();
}

void Werkkiezer::toonKijken() {
    const std::optional<Partituurkeuze>& keuze = m_model->kijken();
    if (!keuze)
        return;
    if (m_kijkblad) {
        // Disconnected before closing: finished would otherwise call sluitKijken, which empties
        // the very optional that keuze refers to and that is still needed to open the new sheet.
        m_kijkblad->disconnect(this);
        m_kijkblad->close();
    }
    m_kijkblad = Partituurbladen::open(m_model->administratie(), *keuze, this);
    // Closing the sheet makes the model forget the preview. That emits kijkenGewijzigd once more,
    // which ends at the empty test above.
    if (m_kijkblad)
        connect(m_kijkblad, &QDialog::finished, this, [this] { m_model->sluitKijken(); });
}
