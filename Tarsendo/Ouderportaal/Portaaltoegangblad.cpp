/*
 * Builds the dialog that ticks portal access per e-mail address and keeps its widgets in step with
 * a PortaaltoegangbladModel. Input goes one way: the search field, academy pill, toggle and row
 * ticks call setters on the model, which keeps the search and academy itself and writes ticks to
 * the store. Changes come back through the model's gewijzigd signal, which planBijwerken turns
 * into one queued werkBij; that refreshes the controls and has bouwRijen build the rows anew. No
 * widget is the source of a tick's state, so whatever the model reports after a change is what the
 * rows show.
 */
#include "Tarsendo/Ouderportaal/Portaaltoegangblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Ouderportaal/Portaaluitnodigingblad.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// Creates the model before any widget, because the pill's first value and the connections below
// need it. The layout is built with empty labels; the werkBij at the end fills them.
Portaaltoegangblad::Portaaltoegangblad(Administratie& administratie, std::optional<QString> academieId,
                                       QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"portaaltoegangblad"_s);
    setWindowTitle(PortaaltoegangbladModel::titel);
    Platform::vasteBladmaat(this, breedte, std::nullopt);
    Platform::vastHoogtebereik(this, vloer, dak(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);
    // The academy is moved into the model here, so the code below asks model->academieId() and no
    // longer reads the parameter. The model may also have picked the store's first academy when
    // none was given.
    m_model = new PortaaltoegangbladModel(administratie, std::move(academieId), this);
    PortaaltoegangbladModel* model = m_model;

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(
        Sluitkruis::metKop(new Bladkop(PortaaltoegangbladModel::titel, PortaaltoegangbladModel::ondertitel),
                           [this] { reject(); }));

    // Search, toggle and academy.
    auto* filterrij = new QHBoxLayout;
    filterrij->setContentsMargins(20, 10, 20, 10);
    filterrij->setSpacing(10);
    m_zoek = new Zoekpil(u"Zoek een leerling of adres"_s, true, true);
    m_zoek->setObjectName(u"zoek"_s);
    m_zoek->setMinimumWidth(200);
    m_zoek->setMaximumWidth(260);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, model, &PortaaltoegangbladModel::zetZoek);
    filterrij->addWidget(m_zoek, 1);
    m_alles = new Pilknop(u"Iedereen"_s, {}, {true, false, false});
    m_alles->setObjectName(u"alles"_s);
    connect(m_alles, &QAbstractButton::clicked, this, &Portaaltoegangblad::allesknop);
    filterrij->addWidget(m_alles);
    filterrij->addSpacing(8);
    filterrij->addStretch(1);
    QList<Keuze> keuzes;
    for (const Academie& academie : administratie.academies())
        keuzes.append({academie.naam, academie.id});
    m_academie =
        new Filterpil(u"Academie"_s, model->academieId() ? QVariant(*model->academieId()) : QVariant(),
                      QVariant(), keuzes, true);
    m_academie->setObjectName(u"academie"_s);
    // An invalid QVariant means no academy and becomes nullopt, for which the model returns no
    // pupils at all.
    connect(m_academie, &Filterpil::selectieGekozen, model, [model](const QVariant& waarde) {
        model->zetAcademieId(waarde.isValid() ? std::optional(waarde.toString()) : std::nullopt);
    });
    filterrij->addWidget(m_academie);
    lagen->addLayout(filterrij);

    // The pupils: one list view in the card, however many the academy has; it scrolls itself.
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 0, 20, 20);
    kolom->setSpacing(0);
    Blokkaart* kaart = Blokkaart::metKolom(0);
    kaart->setObjectName(u"leerlingen"_s);
    m_leeg = tekstlabel({}, Letters::callout(), Palet::tertiair(), true);
    m_leeg->setObjectName(u"leeg"_s);
    m_leeg->setContentsMargins(0, 7, 0, 7);
    kaart->kolom()->addWidget(m_leeg);
    m_lijst = new Keuzerijlijst(Keuzerijlijst::Soort::tabel);
    m_lijst->setObjectName(u"toegang"_s);
    m_lijst->setFocusPolicy(Qt::StrongFocus);
    Palet::legVlak(m_lijst->viewport(), Palet::kaartvlak());
    // Both ids are the ones bouwRijen put in: the row carries the pupil's id and the tick the
    // contact's id. The model uses the pair to find the entry in the store again, so neither may
    // be replaced by display text.
    connect(m_lijst, &Keuzerijlijst::omgezet, model,
            [model](const QString& leerlingId, const QString& contactId, bool aan) {
                model->zetPortaal(leerlingId, contactId, aan);
            });
    // Widened into the card's margin, as the rows of a simple list are.
    auto* rand = new QHBoxLayout;
    rand->setContentsMargins(-11, 0, -11, 0);
    rand->addWidget(m_lijst);
    kaart->kolom()->addLayout(rand, 1);
    kolom->addWidget(kaart, 1);
    lagen->addWidget(inhoud, 1);

    // How many still wait, the invitation and done.
    m_voetlabel = new QWidget;
    auto* voetrij = new QHBoxLayout(m_voetlabel);
    voetrij->setContentsMargins(0, 0, 0, 0);
    voetrij->setSpacing(6);
    auto* teken = new QLabel;
    teken->setPixmap(Iconen::beeld(u"exclamationmark.circle", Palet::oranje(), 14, devicePixelRatioF()));
    voetrij->addWidget(teken);
    m_voettekst = tekstlabel({}, Letters::callout(), Palet::oranje());
    m_voettekst->setObjectName(u"nietUitgenodigd"_s);
    voetrij->addWidget(m_voettekst);
    m_uitnodigen =
        new Pilknop(u"Uitnodiging voor het ouderportaal\u2026"_s, u"paperplane"_s, {true, false, true});
    m_uitnodigen->setObjectName(u"uitnodigen"_s);
    connect(m_uitnodigen, &QAbstractButton::clicked, this, &Portaaltoegangblad::nodigUit);
    m_gereed = new Pilknop(u"Gereed"_s, {}, {true, false, true});
    m_gereed->setObjectName(u"gereed"_s);
    connect(m_gereed, &QAbstractButton::clicked, this, &QDialog::accept);
    lagen->addWidget(new Bladvoet({m_voetlabel}, {m_uitnodigen, m_gereed}));

    // Connected before the first fill below. That fill is a direct call, so the sheet has its rows
    // before it is shown and without waiting for the event loop.
    connect(model, &PortaaltoegangbladModel::gewijzigd, this, &Portaaltoegangblad::planBijwerken);
    werkBij();
}

// Returns at once while the sheet stays open. Since it deletes itself on closing, a caller that
// keeps the pointer must allow for it going away.
Portaaltoegangblad* Portaaltoegangblad::open(Administratie& administratie, std::optional<QString> academieId,
                                             QWidget* ouder) {
    auto* blad = new Portaaltoegangblad(administratie, std::move(academieId), ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // The qualification is needed: the static open of this class hides QDialog::open, which takes
    // no arguments.
    blad->QDialog::open();
    return blad;
}

// Worked through: 900 available gives 780, 300 gives 380, 650 stays 650, and no value gives 700.
int Portaaltoegangblad::dak(std::optional<int> beschikbaar) {
    return std::clamp(beschikbaar.value_or(700), 380, 780);
}

// Ticking happens straight away, while unticking waits for the answer to a question. allesAan
// decides which, the same test that gives the button its text, so the action matches the label.
void Portaaltoegangblad::allesknop() {
    PortaaltoegangbladModel* model = m_model;
    if (!model->allesAan()) {
        model->vinkAlleAdressen(true);
        return;
    }
    // The answer comes in a callback, by which time the sheet and the model it owns may be gone.
    // The QPointer is null in that case and the answer is dropped. On a yes, vinkAlleAdressen
    // looks up the shown pupils at that moment, not those from when the question was asked.
    QPointer<PortaaltoegangbladModel> bewaakt = model;
    Vraagvenster::vraag(this, PortaaltoegangbladModel::uitvinkvraag, model->uitvinkuitleg(),
                        PortaaltoegangbladModel::uitvinkknop, QMessageBox::DestructiveRole,
                        [bewaakt](bool ja) {
                            if (ja && bewaakt)
                                bewaakt->vinkAlleAdressen(false);
                        });
}

// The check is repeated here because nodigUit is public and can be called without the button. It
// also covers the case without an academy: kanUitnodigen is false then, so the invitation sheet is
// not opened from here with an empty academy.
void Portaaltoegangblad::nodigUit() {
    if (!m_model->kanUitnodigen())
        return;
    Portaaluitnodigingblad::openVoorAcademie(m_model->administratie(), m_model->academieId(), true, this);
}

void Portaaltoegangblad::keyPressEvent(QKeyEvent* gebeurtenis) {
    // "Gereed" is the sheet's default action.
    if ((gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) &&
        gebeurtenis->modifiers() == Qt::NoModifier) {
        accept();
        return;
    }
    // Other keys keep their usual meaning, such as Escape, which makes QDialog reject the sheet.
    QDialog::keyPressEvent(gebeurtenis);
}

// A tick changes the store from inside the checkbox's own signal: the rows follow afterwards.
void Portaaltoegangblad::planBijwerken() {
    // Several signals before the queued call runs lead to one rebuild. If ticking everyone saves
    // 40 pupils and the store signals each save, the first signal queues werkBij and the other 39
    // return here.
    if (m_gepland)
        return;
    m_gepland = true;
    // Posted with this object as receiver, so Qt discards the call if the sheet is destroyed
    // first.
    QMetaObject::invokeMethod(this, &Portaaltoegangblad::werkBij, Qt::QueuedConnection);
}

void Portaaltoegangblad::werkBij() {
    // Cleared before the work starts, so that a change arriving during the refresh queues a new
    // one instead of being lost.
    m_gepland = false;
    PortaaltoegangbladModel* model = m_model;
    m_alles->setVisible(model->toontAllesknop());
    m_alles->setText(model->allesknoptekst());
    m_alles->setToolTip(model->alleshulp());
    m_academie->setVisible(model->toontAcademiefilter());
    // Puts the pill back on the model's academy. Should this lead back to zetAcademieId, the value
    // is equal there and nothing is signalled, so no loop arises.
    m_academie->zetSelectie(model->academieId() ? QVariant(*model->academieId()) : QVariant());
    const QString voet = model->voettekst();
    m_voettekst->setText(voet);
    m_voetlabel->setVisible(!voet.isEmpty());
    m_uitnodigen->setEnabled(model->kanUitnodigen());
    bouwRijen();
}

// Builds the full list of rows on each call and hands it over in one go. The list and the empty
// text are never visible together.
void Portaaltoegangblad::bouwRijen() {
    PortaaltoegangbladModel* model = m_model;
    const QList<Leerling> leerlingen = model->getoondeLeerlingen();
    m_leeg->setVisible(leerlingen.isEmpty());
    m_lijst->setVisible(!leerlingen.isEmpty());
    // The text is set only when it shows; which sentence it is depends on whether there is a
    // search.
    if (leerlingen.isEmpty())
        zetTekst(m_leeg, model->leegtekst(), alineagrens);
    QList<Keuzerij> rijen;
    rijen.reserve(leerlingen.size());
    for (const Leerling& leerling : leerlingen) {
        Keuzerij rij;
        rij.id = leerling.id;
        rij.naam = leerling.weergavenaam();
        rij.vasteBreedte = false;
        const QList<Contactgegeven> contacten = leerling.mailcontacten();
        // A pupil without an e-mail address keeps a row, with a note in place of ticks, so that
        // the missing address is noticed.
        if (contacten.isEmpty()) {
            rij.noot = PortaaltoegangbladModel::geenAdres;
            rij.nootkleur = Palet::tertiair();
        }
        for (const Contactgegeven& contact : contacten) {
            Keuzerij::Vinkje vinkje;
            vinkje.id = contact.id;
            vinkje.label = PortaaltoegangbladModel::adrestekst(contact);
            vinkje.aan = contact.portaal;
            // Carries the pupil's name as well as the address, since the tick's own label holds
            // only the address and does not tell which pupil it belongs to.
            vinkje.toegankelijk = rij.naam + u", ouderportaal voor "_s + vinkje.label;
            vinkje.bij = contact.label;
            if (PortaaltoegangbladModel::wachtOpUitnodiging(contact))
                vinkje.noot = u"nog niet uitgenodigd"_s;
            rij.vinkjes.append(vinkje);
        }
        rijen.append(std::move(rij));
    }
    // Only the rows that changed are drawn again.
    m_lijst->zet(std::move(rijen));
}
