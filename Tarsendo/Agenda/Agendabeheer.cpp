/*
 * Builds and runs the sheet for managing agendas: what is typed or clicked goes to an
 * AgendabeheerModel, and the model's gewijzigd signal brings werkBij back to copy the new state
 * into the widgets. The constructor lays out the fixed cards once. bouwGevolgd and bouwEigen fill
 * in what depends on the store, and are called again from the event loop after the store has
 * announced a change. Questions about one followed agenda open as window-modal children of the
 * sheet, held in QPointers so that a closed and deleted one reads as null. What a followed row
 * triggers later works with a copied agenda id, because the store's list can change in the
 * meantime.
 */
#include "Tarsendo/Agenda/Agendabeheer.h"

#include "Diensten/Verbinding.h"
#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Agenda/Eigenagendarij.h"
#include "Tarsendo/Agenda/Kleurkeuze.h"
#include "Tarsendo/Lessen/Lesvrijkeuze.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Onderdelen/VraagtInternet.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The symbol "calendar" in a calendar's colour on a tile of that colour, faint.
class Agendategel : public QWidget {
public:
    // The symbol in paintEvent is 14 by 14 and starts at (6, 6), which leaves 6 on every side of
    // the 26 by 26 tile; a change of size here has to move that rectangle too.
    explicit Agendategel(qint64 tint) : m_tint(tint) { setFixedSize(26, 26); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        const QColor kleur = Palet::agendakleur(m_tint);
        Vorm::afgerond(schilder, QRectF(rect()), 7, Vorm::metDekking(kleur, 0.14), QColor());
        Iconen::teken(schilder, QRectF(6, 6, 14, 14), u"calendar", kleur);
    }

private:
    qint64 m_tint;
};

// A text field without a frame of its own, on the card's surface.
QLineEdit* kaal(const QString& naam, const QString& prompt) {
    auto* veld = new QLineEdit;
    veld->setObjectName(naam);
    veld->setFrame(false);
    veld->setPlaceholderText(prompt);
    veld->setStyleSheet(u"QLineEdit { background: transparent; }"_s);
    return veld;
}

// A typed text shown as it is, in a label.
QLabel* plat(const QString& naam, const QString& tekst, const QFont& letters, const QColor& kleur,
             bool afbreken = false) {
    auto* label = tekstlabel(QString(), letters, kleur, afbreken);
    label->setObjectName(naam);
    // The limit goes with the wrapping: alineagrens for a label that wraps, tekstgrens for a
    // single line. werkBij refills the error label with alineagrens, so the two places have to
    // agree.
    zetTekst(label, tekst, afbreken ? alineagrens : tekstgrens);
    return label;
}

} // namespace

// The model is a child of the sheet and goes with it. The administratie belongs to the caller and
// must still exist when the sheet is destroyed, because the destructor reaches it through the
// model.
Agendabeheer::Agendabeheer(Administratie& administratie, QWidget* ouder)
    : QDialog(ouder)
    , m_model(new AgendabeheerModel(administratie, Kalender::vanHetSysteem(), this))
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"agendabeheer"_s);
    setWindowTitle(AgendabeheerModel::titel);
    setWindowModality(Qt::WindowModal);
    Platform::vasteBladmaat(this, 780, hoogte(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    // The cross takes the same way out as Escape in a QDialog: reject.
    lagen->addWidget(Sluitkruis::metKop(new Bladkop(AgendabeheerModel::titel), [this] { reject(); }));

    m_schuif = rolvlak();
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    // The order on the sheet comes from this layout: the own agendas and the follow form are
    // appended here, bouwGevolgd inserts its card at index 0 whenever there is one, and the
    // stretch at the end keeps the cards at the top when there is room to spare.
    m_kaarten = new QVBoxLayout(inhoud);
    m_kaarten->setContentsMargins(20, 20, 20, 20);
    m_kaarten->setSpacing(14);

    // Own agendas.
    Blokkaart* eigen = Blokkaart::metKolom(6);
    eigen->setObjectName(u"eigenkaart"_s);
    eigen->kolom()->addWidget(new Kaartkop(u"Eigen agenda's"_s, u"folder"_s));
    auto* eigenuitleg =
        tekstlabel(AgendabeheerModel::eigenuitleg, Letters::caption(), Palet::secundair(), true);
    eigenuitleg->setObjectName(u"eigenuitleg"_s);
    eigen->kolom()->addWidget(eigenuitleg);
    // Left empty here and filled by bouwEigen. Nothing but agenda rows may go into this layout,
    // because bouwEigen compares its count with the number of own agendas and empties it
    // completely before a rebuild.
    m_eigenrijen = new QVBoxLayout;
    m_eigenrijen->setSpacing(0);
    eigen->kolom()->addLayout(m_eigenrijen);
    auto* maakrij = new QHBoxLayout;
    maakrij->setContentsMargins(0, 6, 0, 0);
    maakrij->setSpacing(8);
    m_eigenKleur = new Kleurkeuze(m_model->eigenKleur());
    m_eigenKleur->setObjectName(u"eigenKleur"_s);
    maakrij->addWidget(m_eigenKleur);
    m_eigenNaam = new QLineEdit;
    m_eigenNaam->setObjectName(u"eigenNaam"_s);
    m_eigenNaam->setAccessibleName(u"Naam"_s);
    m_eigenNaam->setPlaceholderText(u"Nieuwe agenda, bijvoorbeeld: Orkest"_s);
    m_eigenNaam->setFrame(false);
    m_eigenNaam->setFixedHeight(26);
    m_eigenNaam->setTextMargins(7, 0, 7, 0);
    m_eigenNaam->setStyleSheet(
        u"QLineEdit#eigenNaam { background: %1; border: 1px solid %2; border-radius: 13px; }"_s.arg(
            Palet::kaartvlak().name(), Palet::randlijn().name()));
    maakrij->addWidget(m_eigenNaam, 1);
    m_maak = new Pilknop(u"Maak aan"_s, u"plus"_s, {.gevuld = true});
    m_maak->setObjectName(u"maakAan"_s);
    maakrij->addWidget(m_maak);
    eigen->kolom()->addLayout(maakrij);
    connect(m_eigenKleur, &Kleurkeuze::kleurGekozen, m_model, &AgendabeheerModel::zetEigenKleur);
    // textEdited fires for typing and not for setText, so werkBij can write this field without its
    // own text coming back to the model as input. The same holds for the name and link fields
    // below.
    connect(m_eigenNaam, &QLineEdit::textEdited, m_model, &AgendabeheerModel::zetEigenNaam);
    // maakAan ignores a blank name by itself, so Return needs no check here, even while the button
    // is disabled.
    connect(m_eigenNaam, &QLineEdit::returnPressed, m_model, &AgendabeheerModel::maakAan);
    connect(m_maak, &QAbstractButton::clicked, m_model, &AgendabeheerModel::maakAan);
    m_kaarten->addWidget(eigen);

    // Following a calendar.
    Blokkaart* volgen = Blokkaart::metKolom(6);
    volgen->setObjectName(u"volgkaart"_s);
    volgen->kolom()->addWidget(new Kaartkop(u"Een agenda volgen"_s, u"calendar.badge.plus"_s));
    m_naam = kaal(u"naam"_s, AgendabeheerModel::naamvoorbeeld);
    m_naam->setAccessibleName(u"Naam"_s);
    m_adres = kaal(u"adres"_s, u"https://… of webcal://…"_s);
    m_adres->setAccessibleName(u"Link"_s);
    auto* formulier = new QVBoxLayout;
    formulier->setSpacing(0);
    formulier->addWidget(new Formregel(u"Naam"_s, m_naam, false, true));
    m_linkregel = new Formregel(u"Link"_s, m_adres);
    formulier->addWidget(m_linkregel);
    if (m_model->toontVan()) {
        // value_or turns an unset choice into the empty string, the value under which formkeuzes
        // offers "Alle academies", so the field starts on that entry.
        auto* van =
            new Kiesveld(u"Van"_s, m_model->formkeuzes(), m_model->nieuweAcademie().value_or(QString()));
        van->setObjectName(u"van"_s);
        // The model takes the choice first and the field is then told to show it. This has to
        // happen here, because werkBij does not touch this field.
        connect(van, &Kiesveld::gekozen, m_model, [this, van](const QVariant& waarde) {
            m_model->kiesNieuweAcademie(waarde.toString());
            van->zetSelectie(waarde);
        });
        formulier->addWidget(van);
    }
    volgen->kolom()->addLayout(formulier);
    auto* linkhulp = tekstlabel(AgendabeheerModel::linkhulp, Letters::caption(), Palet::secundair(), true);
    linkhulp->setObjectName(u"linkhulp"_s);
    volgen->kolom()->addWidget(linkhulp);
    // Starts empty; werkBij fills and shows it. Following and refreshing leave their error in the
    // same place in the model, so this one label serves both.
    m_fout = plat(u"fout"_s, QString(), Letters::callout(), Palet::oranje(), true);
    volgen->kolom()->addWidget(m_fout);
    auto* volgrij = new QHBoxLayout;
    volgrij->setContentsMargins(0, 4, 0, 0);
    volgrij->addStretch(1);
    m_volgwiel = new Draaiwiel;
    m_volgwiel->setObjectName(u"volgwiel"_s);
    volgrij->addWidget(m_volgwiel);
    m_volg = new Pilknop(u"Volgen"_s, {}, {.gevuld = true, .sterkeRand = true});
    m_volg->setObjectName(u"volgen"_s);
    volgrij->addWidget(m_volg);
    volgen->kolom()->addLayout(volgrij);
    connect(m_naam, &QLineEdit::textEdited, m_model, &AgendabeheerModel::zetNaam);
    connect(m_adres, &QLineEdit::textEdited, m_model, &AgendabeheerModel::zetAdres);
    // Return in the link field follows without asking for a name; elsewhere it presses "Volgen".
    connect(m_adres, &QLineEdit::returnPressed, m_model, &AgendabeheerModel::volg);
    connect(m_naam, &QLineEdit::returnPressed, this, [this] {
        // volg looks only at the address and at a request already running; the rule that a name is
        // needed lives in kanVolgen, so without this check Return would follow a nameless agenda.
        if (m_model->kanVolgen())
            m_model->volg();
    });
    connect(m_volg, &QAbstractButton::clicked, m_model, [this] {
        if (m_model->kanVolgen())
            m_model->volg();
    });
    m_kaarten->addWidget(volgen);
    m_kaarten->addStretch(1);
    m_schuif->setWidget(inhoud);
    lagen->addWidget(m_schuif, 1);

    m_voetwiel = new Draaiwiel;
    m_voetwiel->setObjectName(u"voetwiel"_s);
    lagen->addWidget(new Bladvoet({m_voetwiel}, {}));

    // gewijzigd only renews values in widgets that stay. Rows are built and removed on the store's
    // signals below, so typing in a field never rebuilds a list.
    connect(m_model, &AgendabeheerModel::gewijzigd, this, &Agendabeheer::werkBij);
    // The lists of the store rebuild their rows after the click that changed them has ended.
    const auto later = [this] {
        // The sheet is the timer's context, so a call still waiting when the sheet is destroyed is
        // dropped. Two signals from one action queue two calls: bouwGevolgd then builds its card
        // twice, while bouwEigen returns early the second time if nothing differs.
        QTimer::singleShot(0, this, [this] {
            bouwGevolgd();
            bouwEigen();
        });
    };
    for (const auto sein : {&Administratie::agendasGewijzigd, &Administratie::eigenagendasGewijzigd,
                            &Administratie::academiesGewijzigd, &Administratie::activiteitenGewijzigd})
        connect(&administratie, sein, this, later);
    // The lists need m_kaarten and m_eigenrijen, and werkBij writes to nearly every widget made
    // above, so these calls can only come at the end.
    bouwGevolgd();
    bouwEigen();
    werkBij();
}

// The child widgets are deleted in the base destructor, after this body has run and the sheet's
// own members are gone. A row that saves at that moment makes the store signal, and that would
// reach the sheet along two routes: directly, and through the model, which passes store signals on
// as gewijzigd. Both are cut here, while the sheet is still whole.
Agendabeheer::~Agendabeheer() {
    QObject::disconnect(&m_model->administratie(), nullptr, this, nullptr);
    m_model->disconnect(this);
}

// Does not wait for an answer: it returns while the sheet is showing. A caller that keeps the
// pointer needs a QPointer, since closing the sheet deletes it.
Agendabeheer* Agendabeheer::open(Administratie& administratie, QWidget* ouder) {
    auto* blad = new Agendabeheer(administratie, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->QDialog::open();
    return blad;
}

int Agendabeheer::hoogte(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar, 380, 680);
}

// Finds the row by the object name that bouwGevolgdeRij gives it. The search stays inside the
// current card and gives null for an unknown id or when nothing is followed.
QWidget* Agendabeheer::gevolgdeRij(const QString& agendaId) const {
    return m_gevolgd ? m_gevolgd->findChild<QWidget*>(u"agenda:"_s + agendaId) : nullptr;
}

// Searches the whole sheet and returns one match. That suits names that occur once, such as
// "allesBijwerken"; "stop", "hernoem" and "lesvrij" occur in each followed row and have to be
// looked up inside the result of gevolgdeRij.
Pilknop* Agendabeheer::knop(const QString& naam) const {
    return findChild<Pilknop*>(naam);
}

// Throws the card away and builds it anew from the store's list. Unlike the own agendas, these
// rows hold no text field, so nothing typed can be lost.
void Agendabeheer::bouwGevolgd() {
    if (m_gevolgd) {
        // deleteLater leaves the old card among the sheet's children until the event loop gets to
        // it. It is therefore hidden at once, and its name and those of its descendants are
        // blanked; otherwise a search by name could still return a button of the old card.
        m_gevolgd->hide();
        m_gevolgd->setObjectName(QString());
        for (QObject* deel : m_gevolgd->findChildren<QObject*>())
            deel->setObjectName(QString());
        m_gevolgd->deleteLater();
        m_gevolgd = nullptr;
    }
    const Administratie& a = m_model->administratie();
    // With nothing followed m_gevolgd stays null, and gevolgdeRij and werkBij rely on that to know
    // that there is no card.
    if (!m_model->toontGevolgd())
        return;
    m_gevolgd = Blokkaart::metKolom(6);
    m_gevolgd->setObjectName(u"gevolgdkaart"_s);
    auto* bijwerken = new Pilknop(u"Alles bijwerken"_s, u"arrow.triangle.2.circlepath"_s, {.gevuld = true});
    bijwerken->setObjectName(u"allesBijwerken"_s);
    // A new button needs its state right away: the gewijzigd that goes with a store change has
    // already been handled by the time this postponed rebuild runs.
    bijwerken->setEnabled(m_model->kanBijwerken());
    connect(bijwerken, &QAbstractButton::clicked, m_model, &AgendabeheerModel::werkAllesBij);
    m_gevolgd->kolom()->addWidget(
        new Kaartkop(u"Gevolgd"_s, u"calendar"_s, VraagtInternet::rond(bijwerken, Verbinding::gedeeld())));
    auto* rijen = new QVBoxLayout;
    rijen->setSpacing(0);
    bool eerste = true;
    for (const Agenda& agenda : a.agendas()) {
        rijen->addWidget(bouwGevolgdeRij(agenda, eerste));
        eerste = false;
    }
    m_gevolgd->kolom()->addLayout(rijen);
    if (m_model->toontLesvrij()) {
        auto* uitleg =
            tekstlabel(AgendabeheerModel::gevolgduitleg, Letters::caption(), Palet::secundair(), true);
        uitleg->setObjectName(u"gevolgduitleg"_s);
        uitleg->setContentsMargins(0, 4, 0, 0);
        m_gevolgd->kolom()->addWidget(uitleg);
    }
    m_kaarten->insertWidget(0, m_gevolgd);
}

// The fixed parts are the tile, name, status, rename button and stop button. The rest depends on
// the store: "Lesvrij…" needs at least one academy, the "Van" pill at least two, and the line
// about hidden appointments a count above zero.
QWidget* Agendabeheer::bouwGevolgdeRij(const Agenda& agenda, bool eerste) {
    auto* rij = new QWidget;
    rij->setObjectName(u"agenda:"_s + agenda.id);
    auto* stapel = new QVBoxLayout(rij);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(0);
    // The line goes above each row except the first, so three rows get two lines and the card has
    // none at its edges.
    if (!eerste)
        stapel->addWidget(new Balklijn);
    auto* lijn = new QHBoxLayout;
    lijn->setContentsMargins(0, 8, 0, 8);
    lijn->setSpacing(10);
    stapel->addLayout(lijn);
    lijn->addWidget(new Agendategel(AgendabeheerModel::tint(agenda)), 0, Qt::AlignVCenter);

    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(1);
    auto* naam = plat(u"agendanaam"_s, AgendabeheerModel::naamVan(agenda), Letters::body(QFont::Medium),
                      Palet::primair(), true);
    // Caps the name at two lines: with a line spacing of 17 the limit is 2 × 17 + 2 = 36. A longer
    // name is cut off there and does not push the row higher.
    naam->setMaximumHeight(2 * naam->fontMetrics().lineSpacing() + 2);
    kolom->addWidget(naam);
    // An error changes the label's object name as well as its colour, so a lookup of "status"
    // finds nothing in a row that shows an error.
    auto* status = plat(agenda.fout ? u"agendafout"_s : u"status"_s, m_model->regeltekst(agenda),
                        Letters::caption(), agenda.fout ? Palet::oranje() : Palet::secundair(), true);
    kolom->addWidget(status);
    // The handlers below run long after this call, when the agenda reference may no longer hold,
    // so they capture this copy of the id.
    const QString id = agenda.id;
    if (m_model->toontVan()) {
        auto* van =
            new Filterpil(u"Van"_s, AgendabeheerModel::vanSelectie(agenda), QVariant(), m_model->vanKeuzes());
        van->setObjectName(u"van"_s);
        connect(van, &Filterpil::selectieGekozen, m_model,
                [model = m_model, id](const QVariant& waarde) { model->kiesVan(id, waarde); });
        auto* vanrij = new QHBoxLayout;
        vanrij->setContentsMargins(0, 3, 0, 0);
        vanrij->addWidget(van);
        vanrij->addStretch(1);
        kolom->addLayout(vanrij);
    }
    if (const qint64 verborgen = m_model->aantalVerborgen(id); verborgen > 0) {
        auto* verborgenrij = new QHBoxLayout;
        verborgenrij->setSpacing(4);
        auto* tekst =
            tekstlabel(AgendabeheerModel::verborgentekst(verborgen), Letters::caption(), Palet::secundair());
        tekst->setObjectName(u"verborgen"_s);
        verborgenrij->addWidget(tekst);
        auto* weer = new QPushButton(u"Toon ze weer"_s);
        weer->setObjectName(u"toonWeer"_s);
        weer->setFlat(true);
        weer->setCursor(Qt::PointingHandCursor);
        weer->setFont(Letters::caption());
        weer->setStyleSheet(
            u"QPushButton { color: %1; border: none; padding: 0; }"_s.arg(Palet::accent().name()));
        connect(weer, &QAbstractButton::clicked, m_model, [model = m_model, id] { model->toonWeer(id); });
        verborgenrij->addWidget(weer);
        verborgenrij->addStretch(1);
        kolom->addLayout(verborgenrij);
    }
    lijn->addLayout(kolom, 1);
    lijn->addSpacing(8);
    if (m_model->toontLesvrij()) {
        auto* lesvrij = new Pilknop(u"Lesvrij…"_s, u"sun.max"_s, {.gevuld = true});
        lesvrij->setObjectName(u"lesvrij"_s);
        lesvrij->setToolTip(AgendabeheerModel::lesvrijhulp);
        connect(lesvrij, &QAbstractButton::clicked, this, [this, id] { openLesvrij(id); });
        lijn->addWidget(lesvrij, 0, Qt::AlignVCenter);
    }
    auto* hernoem = new Pilknop(u"Naam wijzigen…"_s, {}, {.gevuld = true});
    hernoem->setObjectName(u"hernoem"_s);
    connect(hernoem, &QAbstractButton::clicked, this, [this, id] { vraagNaam(id); });
    lijn->addWidget(hernoem, 0, Qt::AlignVCenter);
    auto* stop = new Pilknop(u"Niet meer volgen"_s, {}, {.rood = true});
    stop->setObjectName(u"stop"_s);
    connect(stop, &QAbstractButton::clicked, this, [this, id] { vraagStop(id); });
    lijn->addWidget(stop, 0, Qt::AlignVCenter);
    return rij;
}

// Rows stay while the same agendas are listed: each follows its own agenda, and a name being typed
// keeps its place.
void Agendabeheer::bouwEigen() {
    const QList<Eigenagenda>& eigenagendas = m_model->administratie().eigenagendas();
    QStringList ids;
    for (const Eigenagenda& agenda : eigenagendas)
        ids.append(agenda.id);
    const bool vanGetoond = m_model->toontVan();
    // The ids are compared with their order, so "a, b" becoming "b, a" rebuilds the rows, while a
    // new name or colour leaves them alone. The flag is compared separately because going from one
    // academy to two changes it while the ids stay equal.
    if (ids == m_eigenIds && vanGetoond == m_eigenVanGetoond && m_eigenrijen->count() == ids.size())
        return;
    m_eigenIds = ids;
    m_eigenVanGetoond = vanGetoond;
    // takeAt hands over the layout item but leaves the widget a child of the card. The item can
    // therefore be deleted at once, while the row is hidden, loses its name so that a search for
    // "eigen:" plus the id finds its successor, and is deleted from the event loop.
    while (QLayoutItem* item = m_eigenrijen->takeAt(0)) {
        if (QWidget* rij = item->widget()) {
            rij->setObjectName(QString());
            rij->hide();
            rij->deleteLater();
        }
        delete item;
    }
    bool eerste = true;
    for (const Eigenagenda& agenda : eigenagendas) {
        auto* rij = new Eigenagendarij(m_model->administratie(), agenda, eerste);
        rij->setObjectName(u"eigen:"_s + agenda.id);
        eerste = false;
        connect(rij, &Eigenagendarij::verwijder, this,
                [this, agenda] { m_vraag->vraag(m_model->verwijdering(agenda)); });
        m_eigenrijen->addWidget(rij);
    }
}

// Makes and removes no widgets, only sets their state from the model, so it can run on every
// keystroke.
void Agendabeheer::werkBij() {
    const bool bezig = m_model->bezig();
    m_volgwiel->setVisible(bezig);
    m_volg->setEnabled(m_model->kanVolgen());
    m_maak->setEnabled(m_model->kanMaken());
    m_linkregel->zetFout(m_model->fout().has_value());
    zetTekst(m_fout, m_model->fout().value_or(QString()), alineagrens);
    m_fout->setVisible(m_model->fout().has_value());
    // The form follows the model after a follow or a creation empties it.
    if (m_naam->text() != m_model->naam())
        m_naam->setText(m_model->naam());
    // Each keystroke goes to the model and comes straight back here. The text is then equal
    // already and setText is skipped, which matters because setText would move the cursor to the
    // end while someone is typing in the middle.
    if (m_adres->text() != m_model->adres())
        m_adres->setText(m_model->adres());
    if (m_eigenNaam->text() != m_model->eigenNaam())
        m_eigenNaam->setText(m_model->eigenNaam());
    m_eigenKleur->zetKleur(m_model->eigenKleur());
    const bool werkt = m_model->administratie().werktAgendasBij();
    m_voetwiel->setVisible(werkt);
    // The refresh button belongs to a card that is replaced at each rebuild, so it is looked up
    // each time and not kept in a member.
    if (m_gevolgd)
        if (auto* bijwerken = m_gevolgd->findChild<Pilknop*>(u"allesBijwerken"_s))
            bijwerken->setEnabled(m_model->kanBijwerken());
}

// Opens the question and returns; the answer is handled when the box finishes.
void Agendabeheer::vraagStop(const QString& agendaId) {
    const auto agenda = std::ranges::find(m_model->administratie().agendas(), agendaId, &Agenda::id);
    // Between a change in the store and the postponed rebuild a row can still be clicked although
    // its agenda has left the list; then no question opens.
    if (agenda == m_model->administratie().agendas().cend())
        return;
    // One question at a time. Closing the earlier one counts as its escape button, "Annuleer", so
    // its agenda stays followed.
    if (m_stopvraag)
        m_stopvraag->close();
    QMessageBox* vraag =
        Vraagvenster::maak(this, AgendabeheerModel::stopvraag, AgendabeheerModel::stopuitleg(*agenda));
    vraag->setIcon(QMessageBox::Warning);
    auto* ja = Vraagvenster::knop(vraag, u"Niet meer volgen"_s, QMessageBox::DestructiveRole);
    auto* nee = Vraagvenster::knop(vraag, u"Annuleer"_s, QMessageBox::RejectRole);
    // Return and Escape both end on "Annuleer", so stopping takes a deliberate choice of the other
    // button.
    vraag->setDefaultButton(nee);
    vraag->setEscapeButton(nee);
    // The pressed button is compared because the result code of a QMessageBox with custom buttons
    // says nothing usable. The id is captured and not the iterator, since the list can change
    // while the box is open.
    connect(vraag, &QDialog::finished, this, [this, vraag, ja, agendaId] {
        if (vraag->clickedButton() == ja)
            m_model->stop(agendaId);
    });
    m_stopvraag = vraag;
    vraag->open();
}

void Agendabeheer::vraagNaam(const QString& agendaId) {
    const auto agenda = std::ranges::find(m_model->administratie().agendas(), agendaId, &Agenda::id);
    if (agenda == m_model->administratie().agendas().cend())
        return;
    if (m_hernoemvraag)
        m_hernoemvraag->close();
    auto* vraag = new QInputDialog(this);
    vraag->setAttribute(Qt::WA_DeleteOnClose);
    vraag->setWindowModality(Qt::WindowModal);
    vraag->setWindowTitle(u"Naam van de agenda"_s);
    vraag->setLabelText(u"Naam van de agenda"_s);
    // The stored name goes in, not the substitute that naamVan shows, so an agenda without a name
    // opens an empty field with the example as its prompt.
    vraag->setTextValue(agenda->naam);
    vraag->setOkButtonText(u"Bewaar"_s);
    vraag->setCancelButtonText(u"Annuleer"_s);
    // QInputDialog offers no access to its text field, so it is searched among the children. If
    // none were found, only the prompt would be missing.
    if (auto* veld = vraag->findChild<QLineEdit*>())
        veld->setPlaceholderText(AgendabeheerModel::naamvoorbeeld);
    // Sent only when the dialog is accepted, so cancelling changes nothing. Trimming and refusing
    // a blank name is left to hernoem.
    connect(vraag, &QInputDialog::textValueSelected, m_model,
            [model = m_model, agendaId](const QString& naam) { model->hernoem(agendaId, naam); });
    m_hernoemvraag = vraag;
    vraag->open();
}

// The dialog gets the store and the id and handles the choice itself; no answer is awaited here.
// Once closed it is deleted, and m_lesvrij reads as null again.
void Agendabeheer::openLesvrij(const QString& agendaId) {
    if (m_lesvrij)
        m_lesvrij->close();
    auto* keuze = new Lesvrijkeuze(m_model->administratie(), agendaId, this);
    keuze->setAttribute(Qt::WA_DeleteOnClose);
    m_lesvrij = keuze;
    keuze->open();
}
