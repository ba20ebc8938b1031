/*
 * Builds the parent portal's settings page once and afterwards refreshes the parts that follow its
 * model. Clicks go to the model, and its `gewijzigd` leads to `toon`, which copies the values into
 * the widgets, lets `toonRijen` rebuild the access table and lets `toonBladen` open what the model
 * asks for. The question and the sheets report their end to the model, which thereby decides what
 * is open. Revoking access takes another path: the page itself passes the model's question to
 * `m_vraag`.
 */
#include "Tarsendo/Instellingen/Ouderportaalinstellingen.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Instellingen/Instellingsanker.h"
#include "Tarsendo/Instellingen/Paginakolom.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Ouderportaal/Portaaltoegangblad.h"
#include "Tarsendo/Ouderportaal/Portaaluitnodigingblad.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Model = OuderportaalinstellingenModel;

namespace {

constexpr QMargins kaartschaduw{0, 0, 0, 4};

// Returns the card it was given, so the anchor can be added within the `addWidget` call.
QWidget* metAnker(QWidget* kaart, const QString& anker) {
    new Instellingsanker(kaart, anker, 13, kaartschaduw);
    return kaart;
}

// A pill that opens its menu below itself.
void koppelMenu(Pilknop* knop, QMenu* menu) {
    // With the menu as context the connection ends when the menu is deleted, so the lambda does
    // not reach a dead one. A disabled menu does not open; `toon` uses that to let the same pill
    // work as a plain button.
    QObject::connect(knop, &QAbstractButton::clicked, menu, [knop, menu] {
        if (menu->isEnabled())
            menu->popup(knop->mapToGlobal(QPoint(0, knop->height())));
    });
}

} // namespace

// The model and the question get the page as parent and are deleted with it. The administration is
// kept by reference and has to outlive the page.
Ouderportaalinstellingen::Ouderportaalinstellingen(Administratie& administratie,
                                                   Model::Toegangsbinding toegangVoor, QWidget* ouder)
    : QWidget(ouder)
    , m_administratie(administratie)
    , m_model(new Model(administratie, std::move(toegangVoor), this))
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"Ouderportaalinstellingen"_s);
    QVBoxLayout* kolom = paginakolom(this, 640);

    auto* kop = new QVBoxLayout;
    kop->setSpacing(6);
    kop->setContentsMargins(0, 0, 0, 10);
    kop->addWidget(tekstlabel(Model::titel, Letters::systeem(19), Palet::primair()));
    QLabel* ondertitel = tekstlabel(m_model->ondertitel(), Letters::callout(), Palet::secundair(), true);
    ondertitel->setObjectName(u"ondertitel"_s);
    kop->addWidget(ondertitel);
    kolom->addLayout(kop);

    // The portal.
    auto* portaal = Blokkaart::metKolom(10);
    portaal->kolom()->addWidget(new Kaartkop(u"Het portaal"_s, u"person.2"_s));
    portaal->kolom()->addWidget(
        tekstlabel(m_model->portaaltekst(), Letters::callout(), Palet::secundair(), true));
    portaal->kolom()->addWidget(tekstlabel(
        u"Bij een groepsles ziet elk gezin wat voor de hele groep geldt, en de notitie die je bij het eigen kind schreef — nooit die over een ander kind. Nooit op het portaal: de lesinhoud, wat je opvolgt, de herinneringen en de fiche."_s,
        Letters::callout(), Palet::secundair(), true));
    auto* vak = new QWidget;
    auto* vaklagen = new QHBoxLayout(vak);
    vaklagen->setContentsMargins(0, 4, 0, 0);
    vaklagen->setSpacing(6);
    // The box carries no text, as a QCheckBox does not wrap its own; the label beside it does. The
    // accessible name tells a screen reader what the bare box is for.
    m_perMail = new QCheckBox;
    m_perMail->setObjectName(u"perMail"_s);
    m_perMail->setAccessibleName(u"Een bericht via het ouderportaal ook per mail ontvangen"_s);
    vaklagen->addWidget(m_perMail, 0, Qt::AlignTop);
    auto* vaktekst = new QVBoxLayout;
    vaktekst->setSpacing(2);
    auto* vaklabel = tekstlabel(u"Een bericht via het ouderportaal ook per mail ontvangen"_s, Letters::body(),
                                Palet::primair(), true);
    vaklabel->setBuddy(m_perMail);
    vaktekst->addWidget(vaklabel);
    vaktekst->addWidget(tekstlabel(m_model->berichttekst(), Letters::caption(), Palet::secundair(), true));
    vaklagen->addLayout(vaktekst, 1);
    portaal->kolom()->addWidget(vak);
    kolom->addWidget(metAnker(portaal, u"ouderportaal.portaal"_s));

    // Sharing scores.
    auto* delen = Blokkaart::metKolom(10);
    m_partituren = new QCheckBox;
    m_partituren->setObjectName(u"partituren"_s);
    m_partituren->setAccessibleName(u"Partituren delen"_s);
    delen->kolom()->addWidget(new Kaartkop(u"Partituren delen"_s, u"doc.richtext"_s, m_partituren));
    // Empty for now: the text depends on the switch, and `toon` fills it at the end of the
    // constructor.
    m_partituurtekst = tekstlabel({}, Letters::callout(), Palet::secundair(), true);
    delen->kolom()->addWidget(m_partituurtekst);
    kolom->addWidget(metAnker(delen, u"ouderportaal.partituren"_s));

    // Who can get in.
    auto* toegang = Blokkaart::metKolom(6);
    auto* kopRechts = new QWidget;
    auto* kopLagen = new QHBoxLayout(kopRechts);
    kopLagen->setContentsMargins(0, 0, 0, 0);
    kopLagen->setSpacing(8);
    m_aantal = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_aantal->setObjectName(u"aantal"_s);
    kopLagen->addWidget(m_aantal);
    m_toegangknop = new Pilknop(u"Toegang geven"_s, u"plus"_s, {.gevuld = true});
    m_toegangknop->setObjectName(u"toegangGeven"_s);
    // Stays empty until it is about to open, when the academies are filled in.
    m_toegangmenu = new QMenu(m_toegangknop);
    kopLagen->addWidget(m_toegangknop);
    toegang->kolom()->addWidget(new Kaartkop(u"Wie kan binnen"_s, u"key"_s, kopRechts));
    // A widget of its own around the button and its explanation, so `toonRijen` can show or hide
    // them together.
    m_uitnodigrij = new QWidget;
    auto* uitnodig = new QVBoxLayout(m_uitnodigrij);
    uitnodig->setContentsMargins(0, 0, 0, 0);
    uitnodig->setSpacing(6);
    auto* knoprij = new QHBoxLayout;
    auto* uitnodigknop = new Pilknop(u"Stuur de uitnodiging…"_s, u"paperplane"_s, {.gevuld = true});
    uitnodigknop->setObjectName(u"uitnodigen"_s);
    knoprij->addWidget(uitnodigknop);
    knoprij->addStretch(1);
    uitnodig->addLayout(knoprij);
    uitnodig->addWidget(tekstlabel(m_model->uitnodigtekst(), Letters::caption(), Palet::tertiair(), true));
    // The orange line exists only when the model has a warning; otherwise the part ends with the
    // explanation.
    if (const std::optional<QString> waarschuwing = m_model->linkregel()) {
        QLabel* regel = tekstlabel(*waarschuwing, Letters::caption(), Palet::oranje(), true);
        regel->setObjectName(u"linkregel"_s);
        uitnodig->addWidget(regel);
    }
    toegang->kolom()->addWidget(m_uitnodigrij);
    // The rows have their own container, so `toonRijen` can empty its whole layout without
    // touching the rest of the card.
    auto* tabel = new QWidget;
    m_rijen = new QVBoxLayout(tabel);
    m_rijen->setContentsMargins(0, 0, 0, 0);
    m_rijen->setSpacing(0);
    toegang->kolom()->addWidget(tabel);
    m_leegtekst = tekstlabel(
        u"Nog niemand. Geef hier met <b>Toegang geven</b> per academie aan welke e-mailadressen binnen mogen, of vink op de fiche van een leerling “portaal” aan naast een adres."_s,
        Letters::callout(), Palet::tertiair(), true);
    m_leegtekst->setObjectName(u"leeg"_s);
    // Needed for the bold words. The text is fixed, so no entered name or address is read as
    // markup here.
    m_leegtekst->setTextFormat(Qt::RichText);
    toegang->kolom()->addWidget(m_leegtekst);
    kolom->addWidget(metAnker(toegang, u"ouderportaal.toegang"_s));
    kolom->addStretch(1);

    // The handlers reach the page through this pointer and do nothing once it is gone.
    QPointer<Ouderportaalinstellingen> pagina(this);
    // `clicked` comes from the user and not from `setChecked`, so when `toon` sets the box this
    // does not write the value back to the model.
    connect(m_perMail, &QCheckBox::clicked, this, [pagina](bool aan) {
        if (pagina)
            pagina->m_model->zetOuderberichtPerMail(aan);
    });
    connect(m_partituren, &QCheckBox::clicked, this, [pagina](bool aan) {
        if (!pagina)
            return;
        // The click has already flipped the box. If the model wants a confirmation first, `toon`
        // sets it back and, through `toonBladen`, puts the question.
        pagina->m_model->zetPartituren(aan);
        // The switch shows the store, which changes only once the teacher confirms.
        pagina->toon();
    });
    // Two handlers listen to this pill. In the form `knop` this one acts at once for the first
    // academy and the menu is disabled; in the form `menu` this one does nothing and `koppelMenu`
    // opens the list.
    connect(m_toegangknop, &QAbstractButton::clicked, this, [pagina] {
        if (pagina && pagina->m_model->toegangsvorm() == Model::Toegangsvorm::knop)
            pagina->m_model->geefToegang(pagina->m_model->academies().first().id);
    });
    koppelMenu(m_toegangknop, m_toegangmenu);
    connect(m_toegangmenu, &QMenu::aboutToShow, this, [pagina] {
        if (!pagina)
            return;
        // Refilled at each opening, so the list follows the current academies; without the
        // clearing they would appear twice the second time.
        pagina->m_toegangmenu->clear();
        for (const Academie& a : pagina->m_model->academies()) {
            // A copy, because the loop's reference is no longer valid when the action is chosen.
            const QString id = a.id;
            pagina->m_toegangmenu->addAction(a.naam, pagina, [pagina, id] {
                if (pagina)
                    pagina->m_model->geefToegang(id);
            });
        }
    });
    connect(uitnodigknop, &QAbstractButton::clicked, this, [pagina] {
        if (pagina)
            pagina->m_model->vraagUitnodiging();
    });
    connect(m_model, &Model::gewijzigd, this, &Ouderportaalinstellingen::toon);
    // Fills the widgets now, as the model signals only later changes.
    toon();
}

void Ouderportaalinstellingen::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // A spontaneous event comes from the window system, for instance when a minimised window
    // returns. Only a showing from within the program counts as opening the page.
    if (!gebeurtenis->spontaneous())
        m_model->neemToegangVoor();
}

void Ouderportaalinstellingen::zetGezochteKaart(const std::optional<QString>& anker) {
    Instellingsanker::zetGezocht(this, anker);
}

QList<Pilknop*> Ouderportaalinstellingen::intrekknoppen() const {
    return m_intrekknoppen;
}

QMenu* Ouderportaalinstellingen::intrekmenu(int rij) const {
    // Null has two meanings here: the row does not exist, or it has one address and its button
    // asks directly without a menu.
    return rij >= 0 && rij < m_intrekmenus.size() ? m_intrekmenus[rij] : nullptr;
}

void Ouderportaalinstellingen::toon() {
    const Model& m = *m_model;
    m_perMail->setChecked(m.ouderberichtPerMail());
    m_partituren->setChecked(m.partituren());
    m_partituurtekst->setText(m.partituurtekst());
    m_aantal->setText(m.aantaltekst());
    const Model::Toegangsvorm vorm = m.toegangsvorm();
    // The form `uit` disables the pill. The menu is enabled only in the form `menu`, which is what
    // `koppelMenu` checks before opening it.
    m_toegangknop->setEnabled(vorm != Model::Toegangsvorm::uit);
    m_toegangmenu->setEnabled(vorm == Model::Toegangsvorm::menu);
    toonRijen();
    toonBladen();
}

void Ouderportaalinstellingen::toonRijen() {
    const QList<Model::Rij> rijen = m_model->rijen();
    const bool leeg = rijen.isEmpty();
    // Set before the early return below: on a first drawing without rows the lists are equal, and
    // the empty text still has to appear in place of the invitation.
    m_uitnodigrij->setVisible(!leeg);
    m_leegtekst->setVisible(leeg);
    // Unchanged rows stay, so a menu is not replaced under the pointer.
    if (rijen == m_getoondeRijen)
        return;
    m_getoondeRijen = rijen;
    // Both lists point into the rows about to be deleted, so they are emptied along with them.
    m_intrekknoppen.clear();
    m_intrekmenus.clear();
    // `takeAt` hands over the layout item but leaves its widget alive, so each needs its own
    // clean-up.
    while (QLayoutItem* item = m_rijen->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Deletion waits for the event loop, so the old row is hidden at once to keep it from
            // lying over the new ones. Waiting matters because the redraw may start from a button
            // or menu in that very row.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    QPointer<Ouderportaalinstellingen> pagina(this);
    for (qsizetype i = 0; i < rijen.size(); ++i) {
        const Model::Rij& r = rijen[i];
        auto* knop = new Pilknop(u"Intrekken"_s, {}, {.gevuld = true, .rood = true});
        knop->setObjectName(u"intrekken"_s);
        // The handlers run long after `rijen` has gone out of scope, so they keep the id and not a
        // reference to the row.
        const QString id = r.id;
        const auto vraag = [pagina, id](const QStringList& adressen) {
            if (!pagina)
                return;
            // The pupil is looked up at the moment of the click, so the question uses current
            // data; if the pupil no longer exists, nothing is asked.
            if (const std::optional<Leerling> l = pagina->m_administratie.leerlingMetId(id))
                pagina->m_vraag->vraag(pagina->m_model->vraagIntrekking(adressen, *l));
        };
        QMenu* menu = nullptr;
        // One address leaves nothing to choose, so the button asks directly. Two addresses give a
        // menu with "Allemaal", a separator and one entry for each.
        if (r.adressen.size() == 1) {
            const QStringList adressen = r.adressen;
            connect(knop, &QAbstractButton::clicked, this, [vraag, adressen] { vraag(adressen); });
        } else {
            menu = new QMenu(knop);
            const QStringList alle = r.adressen;
            menu->addAction(u"Allemaal"_s, this, [vraag, alle] { vraag(alle); });
            menu->addSeparator();
            for (const QString& adres : r.adressen)
                menu->addAction(adres, this, [vraag, adres] { vraag({adres}); });
            koppelMenu(knop, menu);
        }
        std::optional<Status> status;
        if (r.nietUitgenodigd)
            status = Status{u"nog niet uitgenodigd"_s, Palet::oranje()};
        auto* rij = new Tabelrij(r.titel, r.ondertitel, status, i == 0, knop, Qt::AlignBaseline);
        // Long address lists wrap instead of widening the page, one address too where the column is
        // narrower than it: after its "@" and its dots.
        if (QLabel* adressen = rij->ondertitel()) {
            adressen->setWordWrap(true);
            QString breekbaar = adressen->text();
            breekbaar.replace(u'@', u"@\u200B"_s).replace(u'.', u".\u200B"_s);
            adressen->setText(breekbaar);
        }
        m_rijen->addWidget(rij);
        m_intrekknoppen.append(knop);
        // Appended even when null, so a row number points to the same row in both lists.
        m_intrekmenus.append(menu);
    }
}

void Ouderportaalinstellingen::toonBladen() {
    QPointer<Ouderportaalinstellingen> pagina(this);
    // `toon` runs at each change, so a question that is already up must keep a second from
    // opening. Either answer goes back to the model, which otherwise would go on waiting for one.
    if (m_model->partiturenVragen() && !m_partituurvraag)
        m_partituurvraag = Vraagvenster::vraag(
            this, u"Partituren delen?"_s,
            u"Het delen van partituren is op eigen verantwoordelijkheid. Partituren zijn in de regel auteursrechtelijk beschermd, en of je ze mag kopiëren en doorgeven, hangt af van de rechten die je daarvoor hebt."_s,
            u"Deel ze"_s, QMessageBox::AcceptRole, [pagina](bool deel) {
                if (!pagina)
                    return;
                if (deel)
                    pagina->m_model->deelPartituren();
                else
                    pagina->m_model->annuleerPartituren();
            });
    // The model says for which academy access is being given, and its id is passed on when the
    // sheet opens. A later redraw leaves an open sheet alone.
    if (m_model->toegang() && !m_toegangblad) {
        m_toegangblad = Portaaltoegangblad::open(m_administratie, m_model->toegang()->id, this);
        // `finished` comes after accepting and after cancelling, so the model hears of the closing
        // in both cases.
        connect(m_toegangblad, &QDialog::finished, this, [pagina] {
            if (pagina)
                pagina->m_model->sluitToegang();
        });
    }
    if (m_model->uitnodigen() && !m_uitnodigingblad) {
        m_uitnodigingblad =
            Portaaluitnodigingblad::openVoorAcademie(m_administratie, std::nullopt, false, this);
        // Without this report the model would keep asking for the invitation, and a later `toon`
        // could open the sheet again after it was closed.
        connect(m_uitnodigingblad, &QDialog::finished, this, [pagina] {
            if (pagina)
                pagina->m_model->sluitUitnodiging();
        });
    }
}
