/*
 * Shows the settings page of the academies, with one card for each, and opens the sheets and
 * questions that belong to it. The page draws what `AcademieinstellingenModel` gives: each
 * `gewijzigd` runs `toon`, which keeps, adds, removes and reorders cards by academy id. Buttons in
 * a card call the model or a method of the page; requests for a site come back as signals that
 * open a sheet. When a sheet closes, the model is told, so its open state ends together with the
 * sheet. The main window is optional: with it, the page also picks up a waiting request for a new
 * site and leaves the subject picker to the window.
 */
#include "Tarsendo/Instellingen/Academieinstellingen.h"
#include "Tarsendo/Instellingen/Paginakolom.h"

#include "Diensten/Verbinding.h"
#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Hoofdscherm/Schermregister.h"
#include "Tarsendo/Instellingen/Afzenderveld.h"
#include "Tarsendo/Instellingen/Instellingrij.h"
#include "Tarsendo/Instellingen/Instellingsanker.h"
#include "Tarsendo/Instellingen/Instrumentblad.h"
#include "Tarsendo/Instellingen/Kleurkiezer.h"
#include "Tarsendo/Instellingen/NieuweVestiging.h"
#include "Tarsendo/Instellingen/Vakkenkiezer.h"
#include "Tarsendo/Instellingen/Vestigingfiche.h"
#include "Tarsendo/Onderdelen/Academiekleur.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/VraagtInternet.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Model = AcademieinstellingenModel;

namespace {

QLabel* tekst(const QString& t, const QFont& letters, const QColor& kleur) {
    return tekstlabel(t, letters, kleur, true);
}

// The "…" menu of a card or a row.
QToolButton* menuknop(QMenu*& menu) {
    auto* knop = new QToolButton;
    knop->setObjectName(u"menu"_s);
    knop->setIcon(Iconen::icoon(u"ellipsis.circle", Palet::secundair()));
    knop->setAutoRaise(true);
    knop->setPopupMode(QToolButton::InstantPopup);
    knop->setStyleSheet(u"QToolButton { border: none; } QToolButton::menu-indicator { image: none; }"_s);
    // The menu is a child of the button and so disappears with it when a card is redrawn. It is
    // returned through the parameter so that the caller can add its actions.
    menu = new QMenu(knop);
    knop->setMenu(menu);
    return knop;
}

// A section the settings search can point out, known by its anchor; its outline follows the corner
// of what it marks: 6 for the title, 9 for a card's sections.
QWidget* anker(QWidget* w, const QString& naam, qreal hoek = 9) {
    // Returns the widget it was given, so a section can be marked in the middle of the expression
    // that adds it to a layout.
    w->setObjectName(naam);
    new Instellingsanker(w, naam, hoek);
    return w;
}

} // namespace

// The card of one academy. The constructor lays down a fixed frame with the sender field in it;
// `toon` then refills only the heading, the subjects and the sites. The card holds a plain
// reference to the page, which is sound as long as the card lives inside it; the button handlers
// use a `QPointer` instead.
class Academieinstellingen::Kaart : public QWidget {
public:
    Kaart(Academieinstellingen& pagina, const Academie& academie) : m_pagina(pagina) {
        setObjectName(u"academiekaart:"_s + academie.id);
        auto* buiten = new QVBoxLayout(this);
        buiten->setContentsMargins(0, 0, 0, 0);
        auto* inhoud = new QWidget;
        auto* kolom = new QVBoxLayout(inhoud);
        kolom->setContentsMargins(0, 0, 0, 0);
        kolom->setSpacing(14);

        m_kop = new QHBoxLayout;
        m_kop->setSpacing(12);
        kolom->addLayout(m_kop);
        kolom->addWidget(new Balklijn);
        // The anchor goes on a new widget that carries this layout. No separate pointer is kept:
        // `parentWidget` of the layout gives the same widget back when it is added to the column.
        m_vakken = new QVBoxLayout(anker(new QWidget, u"academies.vakken"_s));
        m_vakken->setContentsMargins(0, 0, 0, 0);
        m_vakken->setSpacing(6);
        kolom->addWidget(m_vakken->parentWidget());
        kolom->addWidget(new Balklijn);
        m_vestigingen = new QVBoxLayout(anker(new QWidget, u"academies.vestigingen"_s));
        m_vestigingen->setContentsMargins(0, 0, 0, 0);
        m_vestigingen->setSpacing(6);
        kolom->addWidget(m_vestigingen->parentWidget());
        kolom->addWidget(new Balklijn);
        m_afzender = new Afzenderveld(pagina.model().administratie(), academie);
        kolom->addWidget(anker(new QWidget, u"academies.afzender"_s));
        // Fetches the anchor widget just added, by taking the last item of the column. Nothing may
        // be added to `kolom` between these two lines, or the sender field would end up in another
        // widget.
        auto* afzenderlagen = new QVBoxLayout(kolom->itemAt(kolom->count() - 1)->widget());
        afzenderlagen->setContentsMargins(0, 0, 0, 0);
        afzenderlagen->addWidget(m_afzender);
        buiten->addWidget(new Blokkaart(inhoud));
    }

    Afzenderveld* afzender() const { return m_afzender; }

    // Expects the data of the academy the card was made for; the page finds the card by that id.
    // It may be called as often as needed, since each part is emptied before it is filled.
    void toon(const Model::Kaart& k) {
        // The sender card keeps what is typed; everything else is drawn anew.
        m_afzender->zetAcademie(k.academie);
        toonKop(k);
        toonVakken(k);
        toonVestigingen(k);
    }

private:
    void toonKop(const Model::Kaart& k) {
        Lagen::leeg(m_kop);
        const Academie& a = k.academie;
        m_kop->addWidget(new Academiestip(a, 14), 0, Qt::AlignVCenter);
        auto* namen = new QVBoxLayout;
        namen->setSpacing(1);
        auto* naam = tekst(ingekort(a.naam), Letters::stijl(Letters::Stijl::headline, QFont::DemiBold),
                           Palet::primair());
        naam->setObjectName(u"naam"_s);
        namen->addWidget(naam);
        auto* onder = tekst(k.ondertitel, Letters::callout(), Palet::secundair());
        onder->setObjectName(u"ondertitel"_s);
        namen->addWidget(onder);
        m_kop->addLayout(namen, 1);
        m_kop->addSpacing(8);
        m_kop->addWidget(new Kleurkiezer(m_pagina.model().administratie(), a), 0, Qt::AlignVCenter);
        QMenu* menu = nullptr;
        QToolButton* knop = menuknop(menu);
        // The handlers run long after this method. The pointer turns null when the page is
        // destroyed, and the id is a copy because `a` refers to data that exists only during the
        // redraw.
        QPointer<Academieinstellingen> pagina(&m_pagina);
        const QString id = a.id;
        // The order matters: `vraagHernoeming` tells the model which academy is meant, and
        // `vraagNaam` returns without a dialog while the model has none to rename.
        menu->addAction(u"Naam wijzigen\u2026"_s, knop, [pagina, id] {
            if (!pagina)
                return;
            pagina->model().vraagHernoeming(id);
            pagina->vraagNaam();
        });
        QAction* verwijder = menu->addAction(u"Verwijderen\u2026"_s, knop, [pagina, id] {
            if (pagina)
                pagina->verwijderingsvraag().vraag(pagina->model().academieVerwijdering(id));
        });
        VraagtInternet::op(verwijder, Verbinding::gedeeld());
        m_kop->addWidget(knop, 0, Qt::AlignVCenter);
    }

    void toonVakken(const Model::Kaart& k) {
        Lagen::leeg(m_vakken);
        QPointer<Academieinstellingen> pagina(&m_pagina);
        const QString id = k.academie.id;
        auto* rechts = new QWidget;
        auto* knoppen = new QHBoxLayout(rechts);
        knoppen->setContentsMargins(0, 0, 0, 0);
        knoppen->setSpacing(6);
        if (k.specialisatieknop) {
            auto* s = new Pilknop(u"Specialisatiegraad"_s, u"plus"_s, {.gevuld = true});
            s->setObjectName(u"specialisatiegraad"_s);
            s->setToolTip(u"Voegt S.1 en S.2 toe aan de leerjaren van deze school"_s);
            // The button is also the context of the connection, so the handler ends with the
            // button when the section is redrawn.
            QObject::connect(s, &QAbstractButton::clicked, s, [pagina, id] {
                if (pagina)
                    pagina->model().voegSpecialisatiegraadToe(id);
            });
            knoppen->addWidget(s);
        }
        auto* kiezen = new Pilknop(u"Vakken kiezen"_s, u"checklist"_s, {.gevuld = true});
        kiezen->setObjectName(u"vakkenKiezen"_s);
        kiezen->setToolTip(u"Vink de vakken aan die je geeft, uit de lijst met alle vakken muziek"_s);
        QObject::connect(kiezen, &QAbstractButton::clicked, kiezen, [pagina, id] {
            if (pagina)
                pagina->kiesVakken(id);
        });
        knoppen->addWidget(kiezen);
        m_vakken->addWidget(new Kaartkop(u"Vakken"_s, u"music.note"_s, rechts));
        // Without subjects an explanation takes the place of the rows. The heading with its
        // buttons has already been added, so a first subject can still be chosen.
        if (k.vakken.isEmpty()) {
            auto* niets =
                tekst(u"Nog geen vakken. Kies de vakken die je geeft uit de lijst met alle vakken; bij je "
                      u"eerste leerling vraagt de app het ook."_s,
                      Letters::body(), Palet::tertiair());
            niets->setContentsMargins(0, 6, 0, 6);
            m_vakken->addWidget(niets);
            return;
        }
        auto* rijen = new QVBoxLayout;
        rijen->setSpacing(0);
        // `vakken` and `vakrijen` are read side by side: row `i` holds the texts for subject `i`.
        // Both lists must have the same length and order, or a menu would edit or remove a
        // different subject from the one its row names.
        for (qsizetype i = 0; i < k.vakken.size(); ++i) {
            const Model::Rij& r = k.vakrijen[i];
            // A copy, because the menu handlers need the subject after the list passed to `toon`
            // is gone.
            const Academie::Instrument vak = k.vakken[i];
            QMenu* menu = nullptr;
            QToolButton* knop = menuknop(menu);
            menu->addAction(u"Bewerken\u2026"_s, knop, [pagina, id, vak] {
                if (pagina)
                    pagina->bewerkVak(Instrumentbewerking{id, vak});
            });
            menu->addAction(u"Verwijderen\u2026"_s, knop, [pagina, id, vak] {
                if (pagina)
                    pagina->verwijderingsvraag().vraag(pagina->model().vakVerwijdering(id, vak));
            });
            rijen->addWidget(rij(r, knop));
        }
        m_vakken->addLayout(rijen);
    }

    void toonVestigingen(const Model::Kaart& k) {
        Lagen::leeg(m_vestigingen);
        QPointer<Academieinstellingen> pagina(&m_pagina);
        const QString id = k.academie.id;
        auto* nieuw = new Pilknop(u"Vestiging"_s, u"plus"_s, {.gevuld = true});
        nieuw->setObjectName(u"nieuweVestiging"_s);
        // No sheet is opened here. The page does that in `openNieuweVestiging`, which is connected
        // to a signal of the model.
        QObject::connect(nieuw, &QAbstractButton::clicked, nieuw, [pagina, id] {
            if (pagina)
                pagina->model().vraagNieuweVestiging(id);
        });
        m_vestigingen->addWidget(new Kaartkop(u"Vestigingen"_s, u"building.2"_s, nieuw));
        if (k.vestigingen.isEmpty()) {
            auto* niets = tekst(u"Nog geen vestigingen. Voeg de plaats toe waar je lesgeeft."_s,
                                Letters::body(), Palet::tertiair());
            niets->setContentsMargins(0, 6, 0, 6);
            m_vestigingen->addWidget(niets);
            return;
        }
        auto* rijen = new QVBoxLayout;
        rijen->setSpacing(0);
        // As with the subjects, site `i` and row `i` belong together, so `vestigingen` and
        // `vestigingrijen` must keep the same order and length.
        for (qsizetype i = 0; i < k.vestigingen.size(); ++i) {
            const Model::Rij& r = k.vestigingrijen[i];
            const Academie::Vestiging vestiging = k.vestigingen[i];
            QMenu* menu = nullptr;
            QToolButton* knop = menuknop(menu);
            menu->addAction(u"Bewerken\u2026"_s, knop, [pagina, id, vestiging] {
                if (pagina)
                    pagina->model().openVestiging(id, vestiging);
            });
            QAction* weg = menu->addAction(u"Verwijderen\u2026"_s, knop, [pagina, id, vestiging] {
                if (pagina)
                    pagina->verwijderVestiging(id, vestiging);
            });
            // A site that may not be removed keeps the menu entry, but greyed out, so the menu
            // looks the same in each row.
            weg->setEnabled(r.verwijderbaar);
            rijen->addWidget(rij(r, knop));
        }
        m_vestigingen->addLayout(rijen);
    }

    // Shared by subjects and sites. The status is optional in the model's row and is carried over
    // only when present; `rechts` is the menu button placed in the row.
    static Instellingrij* rij(const Model::Rij& r, QWidget* rechts) {
        std::optional<Instellingrij::Status> status;
        if (r.status)
            status = Instellingrij::Status{r.status->tekst, r.status->kleur};
        return new Instellingrij(r.titel, r.ondertitel, status, r.eerste, Qt::AlignTop, rechts);
    }

    Academieinstellingen& m_pagina;
    QHBoxLayout* m_kop;
    QVBoxLayout* m_vakken;
    QVBoxLayout* m_vestigingen;
    Afzenderveld* m_afzender;
};

// `hoofd` may be null; the page then works by itself and opens the subject picker as its own
// sheet. The model and the removal question are children of the page and are destroyed with it.
Academieinstellingen::Academieinstellingen(Administratie& administratie, HoofdSchermModel* hoofd,
                                           Model::Vestigingacties vestigingacties, QWidget* ouder)
    : QWidget(ouder)
    , m_model(new Model(administratie, std::move(vestigingacties), this))
    , m_hoofd(hoofd)
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"Academieinstellingen"_s);
    QVBoxLayout* kolom = paginakolom(this, 700);

    auto* kop = new QVBoxLayout;
    kop->setSpacing(6);
    kop->setContentsMargins(0, 0, 0, 10);
    kop->addWidget(
        anker(tekst(u"Academies"_s, Letters::systeem(19), Palet::primair()), u"academies.lijst"_s, 6));
    kop->addWidget(tekst(Model::uitleg, Letters::callout(), Palet::secundair()));
    kolom->addLayout(kop);
    // The error line and the line for an empty page are made once and stay in the layout; `toon`
    // only switches their visibility and sets the error text.
    m_fout = tekst({}, Letters::callout(), Palet::oranje());
    m_fout->setObjectName(u"fout"_s);
    kolom->addWidget(m_fout);
    m_leeg = tekst(u"Nog geen academies."_s, Letters::body(), Palet::tertiair());
    m_leeg->setObjectName(u"geenAcademies"_s);
    kolom->addWidget(m_leeg);
    m_kaartlagen = new QVBoxLayout;
    m_kaartlagen->setSpacing(14);
    kolom->addLayout(m_kaartlagen);
    kolom->addStretch(1);

    // From here on, changes in the model redraw the page by themselves; the call to `toon` at the
    // end provides the first contents.
    connect(m_model, &Model::gewijzigd, this, &Academieinstellingen::toon);
    connect(m_model, &Model::nieuweVestigingGevraagd, this, &Academieinstellingen::openNieuweVestiging);
    connect(m_model, &Model::vestigingGevraagd, this, &Academieinstellingen::openVestiging);
    if (m_hoofd)
        connect(m_hoofd, &HoofdSchermModel::gewijzigd, this, &Academieinstellingen::neemVerzoekOver);
    toon();
}

void Academieinstellingen::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // A request made before the page showed opens its sheet now, over the window.
    neemVerzoekOver();
}

QList<QWidget*> Academieinstellingen::kaarten() const {
    QList<QWidget*> uit;
    // Reads the cards from the layout and not from `m_kaarten`, so they come in the order on
    // screen. `Kaart` has no `Q_OBJECT`, which `qobject_cast` needs, hence the `dynamic_cast`.
    for (int i = 0; i < m_kaartlagen->count(); ++i)
        if (auto* k = dynamic_cast<Kaart*>(m_kaartlagen->itemAt(i)->widget()))
            uit.append(k);
    return uit;
}

void Academieinstellingen::toon() {
    const std::optional<QString>& fout = m_model->fout();
    m_fout->setVisible(fout.has_value());
    m_fout->setText(fout.value_or(QString()));
    const QList<Model::Kaart> kaarten = m_model->kaarten();
    m_leeg->setVisible(kaarten.isEmpty());

    // A card stays while its academy does, so what is typed in its sender card survives.
    QSet<QString> ids;
    // The ids of this round decide which cards may stay. With cards for A and B on screen and A
    // and C in the model, B is removed below, A keeps its widget and C gets a new one.
    for (const Model::Kaart& k : kaarten)
        ids.insert(k.academie.id);
    for (auto it = m_kaarten.begin(); it != m_kaarten.end();) {
        // An entry also goes when its pointer has become null, which happens if the card was
        // destroyed elsewhere; the loop below then makes a new card for that academy.
        if (!ids.contains(it.key()) || !*it) {
            if (*it) {
                // Taking a widget out of a layout neither hides nor deletes it. It is hidden at
                // once, and deleted only when control returns to the event loop, because this
                // redraw may have been started by a button inside the same card.
                m_kaartlagen->removeWidget(*it);
                (*it)->hide();
                (*it)->deleteLater();
            }
            // `erase` already returns the next entry, so the iterator moves on only in the other
            // branch.
            it = m_kaarten.erase(it);
        } else {
            ++it;
        }
    }
    // Puts the cards in the order of the model, from the top down. After step `i` the first `i +
    // 1` places are final. With A, B, C on screen and C, A, B in the model, step 0 moves C to the
    // front, and the next two steps put A and B back where they already are.
    for (qsizetype i = 0; i < kaarten.size(); ++i) {
        const Model::Kaart& k = kaarten[i];
        QPointer<Kaart> kaart = m_kaarten.value(k.academie.id);
        if (!kaart) {
            kaart = new Kaart(*this, k.academie);
            m_kaarten.insert(k.academie.id, kaart);
        } else {
            // Taken out first, so that index `i` counts the cards without this one.
            m_kaartlagen->removeWidget(kaart);
        }
        m_kaartlagen->insertWidget(int(i), kaart);
        kaart->toon(k);
    }
}

void Academieinstellingen::neemVerzoekOver() {
    // This runs at each change of the main window, so it mostly has nothing to do. A request made
    // while the page is hidden is left in the window's state; `showEvent` calls this method again
    // to pick it up.
    if (!m_hoofd || !m_hoofd->stand().nieuweVestigingVoor || !isVisible())
        return;
    QPointer<Model> model(m_model);
    // The model is given the field of the state that `wijzig` is changing, not a copy taken
    // beforehand.
    m_hoofd->wijzig([model](HoofdSchermModel::Stand& s) {
        if (model)
            model->neemVerzoekOver(s.nieuweVestigingVoor);
    });
}

// Takes charge of a sheet made with `new`: the caller must not delete it. `open` returns
// immediately, so whatever has to follow the closing belongs in `gesloten`, which may be empty.
void Academieinstellingen::openBlad(QDialog* blad, std::function<void()> gesloten) {
    blad->setWindowModality(Qt::WindowModal);
    m_blad = blad;
    // `finished` comes after both accepting and cancelling, so `gesloten` runs in both cases. The
    // sheet is still sending this signal, so its deletion is put off with `deleteLater`.
    connect(blad, &QDialog::finished, this, [blad, gesloten = std::move(gesloten)] {
        blad->deleteLater();
        if (gesloten)
            gesloten();
    });
    blad->open();
}

void Academieinstellingen::kiesVakken(const QString& academieId) {
    // With a main window, only the academy id is written into its state and no sheet is opened
    // here. Without one, the page opens the picker itself.
    if (m_hoofd) {
        // The window holds the subject picker, as it does for the new-pupil form.
        m_hoofd->wijzig([academieId](HoofdSchermModel::Stand& s) { s.vakkenKiezenVoor = academieId; });
        return;
    }
    openBlad(new Vakkenkiezer(m_model->administratie(), academieId, {}, 560, this), {});
}

void Academieinstellingen::bewerkVak(const Instrumentbewerking& bewerking) {
    openBlad(new Instrumentblad(m_model->administratie(), bewerking, this), {});
}

void Academieinstellingen::verwijderVestiging(const QString& academieId,
                                              const Academie::Vestiging& vestiging) {
    if (!m_model->kanVestigingVerwijderen()) {
        openBlad(Schermregister::standinblad(u"Vestiging verwijderen"_s, 400, this), {});
        return;
    }
    m_vraag->vraag(m_model->vestigingVerwijdering(academieId, vestiging));
}

void Academieinstellingen::openNieuweVestiging() {
    // The sheet's callbacks hold the model weakly, so a callback that comes after the model is
    // gone does nothing.
    QPointer<Model> model(m_model);
    const std::optional<Academieverwijzing> academie = m_model->nieuweVestigingIn();
    // The model may have no academy waiting for a site by the time this slot runs; then there is
    // nothing to open.
    if (!academie)
        return;
    const QString academieId = academie->id;
    // The sheet reports the entered name through this callback. The id is captured by value, so
    // the name goes to the academy the sheet was opened for, whatever the model's state is by
    // then.
    auto* blad = new NieuweVestiging(
        [model, academieId](const QString& naam) {
            if (model)
                model->vestigingGemaakt(academieId, naam);
        },
        this);
    // Also runs after cancelling, so the model does not go on holding the request for a sheet that
    // is closed.
    openBlad(blad, [model] {
        if (model)
            model->nieuweVestigingGesloten();
    });
}

void Academieinstellingen::openVestiging() {
    QPointer<Model> model(m_model);
    const std::optional<Vestigingbewerking> open = m_model->vestigingOpen();
    // `Vestigingfiche::toon` makes the sheet, so `openBlad` is not used here and only the closing
    // is connected. The result can be null, which is handled together with the case where the
    // model names no site.
    Vestigingfiche* fiche =
        open ? Vestigingfiche::toon(this, m_model->administratie(), open->academieId, open->vestiging.id)
             : nullptr;
    if (!fiche) {
        // Without a sheet no `finished` will follow, so the model is told straight away; otherwise
        // it would go on treating the site as open.
        m_model->vestigingGesloten();
        return;
    }
    m_blad = fiche;
    connect(fiche, &QDialog::finished, this, [model] {
        if (model)
            model->vestigingGesloten();
    });
}

// Asks for a new name for the academy set earlier with `vraagHernoeming`. The text lives in the
// model: the field starts with `nieuweNaam`, each edit is written back, and saving passes no text
// along.
void Academieinstellingen::vraagNaam() {
    if (!m_model->teHernoemen())
        return;
    auto* alert = new QDialog(this);
    alert->setObjectName(u"naamVanDeAcademie"_s);
    alert->setWindowTitle(u"Naam van de academie"_s);
    alert->setMinimumWidth(320);
    auto* kolom = new QVBoxLayout(alert);
    kolom->setContentsMargins(20, 18, 20, 16);
    kolom->setSpacing(12);
    kolom->addWidget(tekst(u"Naam van de academie"_s,
                           Letters::stijl(Letters::Stijl::headline, QFont::DemiBold), Palet::primair()));
    auto* veld = new QLineEdit(m_model->nieuweNaam());
    veld->setObjectName(u"naam"_s);
    veld->setPlaceholderText(u"Naam academie"_s);
    kolom->addWidget(veld);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    auto* annuleer = new Bladknop(u"Annuleer"_s);
    auto* bewaar = new Bladknop(u"Bewaar"_s, true);
    bewaar->setObjectName(u"bewaar"_s);
    knoppen->addWidget(annuleer);
    knoppen->addWidget(bewaar);
    kolom->addLayout(knoppen);
    QPointer<Model> model(m_model);
    // `textEdited` reports only what the user types, not text set by code, so filling the field
    // does not write to the model.
    connect(veld, &QLineEdit::textEdited, alert, [model](const QString& t) {
        if (model)
            model->zetNieuweNaam(t);
    });
    // Enter goes through the save button, so both ways of saving run the same handler.
    connect(veld, &QLineEdit::returnPressed, bewaar, &QAbstractButton::click);
    connect(annuleer, &QAbstractButton::clicked, alert, &QDialog::reject);
    // Saving has to come before `accept`: that closes the sheet and sends `finished`, after which
    // `hernoemingGesloten` ends the renaming in the model. Cancelling takes the same closing path
    // but skips `bewaarNaam`.
    connect(bewaar, &QAbstractButton::clicked, alert, [model, alert] {
        if (model)
            model->bewaarNaam();
        alert->accept();
    });
    m_naamvraag = alert;
    openBlad(alert, [model] {
        if (model)
            model->hernoemingGesloten();
    });
}
