/*
 * Lays out the sheet for one branch and ties it to a `VestigingficheModel`, which holds the
 * working copy. Typing goes to the model and comes back along two paths: `toonWerkkopie` redraws
 * the heading and window title, `toonGegevens` redraws what is read from the store. The two text
 * fields are filled once, at construction, so a refresh does not touch the text being typed.
 * "Klaar" and Return run through the model, which saves and then signals `sluiten`; that signal
 * accepts the dialog.
 */
#include "Tarsendo/Instellingen/Vestigingfiche.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Instellingen/Instellingrij.h"
#include "Tarsendo/Instellingen/VestigingficheModel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Kerncijfer.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* tekst(const QString& inhoud, const QFont& letters, const QColor& kleur) {
    return tekstlabel(inhoud, letters, kleur);
}

// A text field without a box of its own: the card is its frame.
QLineEdit* kaalVeld(const QString& plaatshouder, const QString& inhoud) {
    QLineEdit* veld = Tekstveld::kaalVeld(plaatshouder);
    veld->setText(inhoud);
    return veld;
}

// A card: a header over its content.
Blokkaart* kaart(Kaartkop* kop, QWidget* inhoud) {
    Blokkaart* kaart = Blokkaart::metKolom(6);
    kaart->kolom()->addWidget(kop);
    kaart->kolom()->addWidget(inhoud);
    return kaart;
}

} // namespace

// The model and the question are children of the dialog and go away with it. The model must exist
// before the body runs, which reads the address, the figures and the timetable title from it.
Vestigingfiche::Vestigingfiche(Administratie& administratie, const QString& academieId,
                               const Academie::Vestiging& vestiging, QWidget* ouder, Wekker& wekker)
    : QDialog(ouder)
    , m_model(new VestigingficheModel(administratie, academieId, vestiging, wekker, this))
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"vestigingfiche"_s);
    setFixedSize(560, 560);
    QPalette papier = Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    auto* rol = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* inhoud = new QWidget;
    inhoud->setMaximumWidth(700);
    inhoud->setAutoFillBackground(true);
    inhoud->setPalette(papier);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(26, 26, 26, 26);
    kolom->setSpacing(14);

    // The head follows the typing.
    auto* kop = new QVBoxLayout;
    kop->setSpacing(6);
    kop->setContentsMargins(0, 0, 0, 10);
    // Both labels start empty; the two refresh calls at the end of the constructor fill them.
    m_kop = tekst({}, Letters::systeem(19), Palet::primair());
    m_academie = tekst({}, Letters::callout(), Palet::secundair());
    kop->addWidget(m_kop);
    kop->addWidget(m_academie);
    kolom->addLayout(kop);

    // The branch: name, address and the three figures.
    auto* velden = new QWidget;
    auto* veldlagen = new QVBoxLayout(velden);
    veldlagen->setContentsMargins(0, 0, 0, 0);
    veldlagen->setSpacing(0);
    m_naam = kaalVeld(u"Naam"_s, vestiging.naam);
    m_naam->setObjectName(u"naam"_s);
    m_adres = kaalVeld(u"Straat en gemeente"_s, m_model->adrestekst());
    m_adres->setObjectName(u"adres"_s);
    veldlagen->addWidget(new Formregel(u"Naam"_s, m_naam, false, true));
    veldlagen->addWidget(new Formregel(u"Adres"_s, m_adres));
    veldlagen->addWidget(new Balklijn);
    auto* cijfers = new Veldenrij(158, std::nullopt);
    cijfers->setContentsMargins(0, 10, 0, 10);
    // The tiles are made once and kept in the model's order. `toonGegevens` later refreshes them
    // by position, so `kerncijfers` must keep returning the same figures in the same order.
    for (const VestigingficheModel::Kerncijfer& cijfer : m_model->kerncijfers()) {
        auto* tegel = new Kerncijfer(cijfer.label, cijfer.waarde);
        m_cijfers.append(tegel);
        cijfers->voegToe(tegel);
    }
    veldlagen->addWidget(cijfers);
    kolom->addWidget(kaart(new Kaartkop(u"Vestiging"_s, u"building.2"_s), velden));

    // The timetable of the year in view.
    auto* rooster = new QWidget;
    auto* roosterlagen = new QVBoxLayout(rooster);
    roosterlagen->setContentsMargins(0, 0, 0, 0);
    roosterlagen->setSpacing(0);
    // This text and `m_rijen` share the card; `toonGegevens` shows one of them, depending on
    // whether there are rows.
    m_geenLesmomenten = tekst(VestigingficheModel::geenLesmomenten, Letters::body(), Palet::tertiair());
    m_geenLesmomenten->setContentsMargins(0, 6, 0, 6);
    m_geenLesmomenten->setWordWrap(true);
    roosterlagen->addWidget(m_geenLesmomenten);
    m_rijen = new QWidget;
    m_rijlagen = new QVBoxLayout(m_rijen);
    m_rijlagen->setContentsMargins(0, 0, 0, 0);
    m_rijlagen->setSpacing(0);
    roosterlagen->addWidget(m_rijen);
    // Kept as a member because its title names the school year, which can change while the sheet
    // is open.
    m_roosterkop = new Kaartkop(m_model->roostertitel(), u"calendar"_s);
    kolom->addWidget(kaart(m_roosterkop, rooster));
    // The stretch takes the spare height, so the cards stay at the top when there are few rows.
    kolom->addStretch(1);
    // The scroll area takes ownership of `inhoud`. Its layout has to be in place by now: a widget
    // given a layout only after `setWidget` does not become visible.
    rol->setWidget(inhoud);
    lagen->addWidget(rol, 1);

    m_verwijder = new Pilknop(u"Vestiging verwijderen"_s, {}, Pilknop::Stijl{false, true, false});
    m_verwijder->setObjectName(u"verwijder"_s);
    auto* vanzelf = tekst(u"Bewaart vanzelf"_s, Letters::stijl(Letters::Stijl::caption, QFont::Normal, true),
                          Palet::tertiair());
    m_klaar = new Bladknop(u"Klaar"_s, true);
    m_klaar->setObjectName(u"klaar"_s);
    auto* voet = new Bladvoet({m_verwijder}, {vanzelf, m_klaar});
    // The footer lies outside the scroll area, so it stays in view; it fills itself with the same
    // palette as the content to look like one sheet.
    voet->setAutoFillBackground(true);
    voet->setPalette(papier);
    lagen->addWidget(voet);

    // `textEdited` fires for the user's typing and not for `setText`, so filling a field from code
    // does not count as an edit.
    connect(m_naam, &QLineEdit::textEdited, m_model, &VestigingficheModel::zetNaam);
    connect(m_adres, &QLineEdit::textEdited, m_model, &VestigingficheModel::zetAdres);
    // The question is built at the click, so it carries the name and the number of lesson hours of
    // that moment.
    connect(m_verwijder, &QAbstractButton::clicked, this,
            [this] { m_vraag->vraag(m_model->verwijdering()); });
    // The button goes to the model rather than straight to `accept`, so that saving comes before
    // closing.
    connect(m_klaar, &QAbstractButton::clicked, m_model, &VestigingficheModel::klaar);
    connect(m_model, &VestigingficheModel::sluiten, this, &QDialog::accept);
    connect(m_model, &VestigingficheModel::werkkopieGewijzigd, this, &Vestigingfiche::toonWerkkopie);
    connect(m_model, &VestigingficheModel::gegevensGewijzigd, this, &Vestigingfiche::toonGegevens);
    // Closing the sheet in any way, or leaving its window, saves what is still waiting.
    m_model->volg(this);

    // The signals above report changes only, so the first filling has to be asked for.
    toonWerkkopie();
    toonGegevens();
}

Vestigingfiche::~Vestigingfiche() = default;

// Gives null when the academy or the branch is not found, so a caller must test the result before
// using it.
Vestigingfiche* Vestigingfiche::toon(QWidget* ouder, Administratie& administratie, const QString& academieId,
                                     const QString& vestigingId) {
    const std::optional<Academie> academie = administratie.academieMetId(academieId);
    const std::optional<Academie::Vestiging> vestiging =
        academie ? academie->vestigingMetId(vestigingId) : std::nullopt;
    if (!vestiging)
        return nullptr;
    auto* fiche = new Vestigingfiche(administratie, academieId, *vestiging, ouder);
    // `open` returns at once while the sheet stays up, so the sheet lives on the heap and deletes
    // itself on closing. The returned pointer is valid no longer than that.
    fiche->setAttribute(Qt::WA_DeleteOnClose);
    fiche->setWindowModality(Qt::WindowModal);
    fiche->QDialog::open();
    return fiche;
}

void Vestigingfiche::keyPressEvent(QKeyEvent* gebeurtenis) {
    // Return is "Klaar", also from a text field.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        m_model->klaar();
        return;
    }
    // Other keys keep their usual meaning. Escape closes the dialog without passing `klaar`; the
    // model's `volg` then takes care of an edit still waiting.
    QDialog::keyPressEvent(gebeurtenis);
}

// The heading falls back to "Naamloze vestiging" for an empty name, while the window title is made
// from the bare name and shortened.
void Vestigingfiche::toonWerkkopie() {
    zetTekst(m_kop, m_model->kop());
    setWindowTitle(ingekort(m_model->titel()));
}

// Figures and titles are updated in place, but the rows are thrown away and built anew, so no
// pointer to a row widget may be kept across a store change.
void Vestigingfiche::toonGegevens() {
    zetTekst(m_academie, m_model->academienaam());
    const QList<VestigingficheModel::Kerncijfer> cijfers = m_model->kerncijfers();
    // The double bound keeps the loop inside both lists should their lengths ever differ.
    for (qsizetype i = 0; i < cijfers.size() && i < m_cijfers.size(); ++i)
        m_cijfers[i]->zetWaarde(cijfers[i].waarde);
    m_roosterkop->titel()->setText(m_model->roostertitel());

    // `takeAt` only detaches an item from the layout: the widget and the item must each be
    // deleted, or the old rows would stay on screen. It gives null once the layout is empty, which
    // ends the loop.
    while (QLayoutItem* item = m_rijlagen->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Read once, so that the rows drawn and the choice between rows and empty text rest on the
    // same list.
    const QList<VestigingficheModel::Rij> rijen = m_model->rijen();
    for (const VestigingficheModel::Rij& rij : rijen) {
        auto* rechts = tekst(rij.rechts, Letters::callout(), Palet::secundair());
        auto* widget = new Instellingrij(rij.titel, rij.ondertitel.value_or(QString()), std::nullopt,
                                         rij.eerste, Qt::AlignBaseline, rechts);
        widget->setObjectName(u"rij:"_s + rij.id);
        m_rijlagen->addWidget(widget);
    }
    m_geenLesmomenten->setVisible(rijen.isEmpty());
    m_rijen->setVisible(!rijen.isEmpty());

    // Set again at each refresh, because branches can be added or removed elsewhere while the
    // sheet is open.
    m_verwijder->setEnabled(m_model->kanVerwijderen());
    m_verwijder->setToolTip(platteTip(m_model->verwijdertip()));
}
