/*
 * Builds the sheet for borrowed duplicates and hidden works once, and from then on only refreshes
 * it. Clicks go to the model and change nothing on screen themselves; the model answers with
 * gewijzigd, and werkBij then copies its whole state into the widgets. The rows are the costly
 * part: bouwRijen makes them anew only when a text key of their content differs from the last one.
 * The Return key follows the same path, through the action button.
 */
#include "Tarsendo/Bibliotheek/Geleendebeheer.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Keuze.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Geleendebeheer::Geleendebeheer(Administratie& administratie, QWidget* ouder)
    : QDialog(ouder), m_model(new GeleendebeheerModel(administratie, this)) {
    setObjectName(u"geleendebeheer"_s);
    setWindowTitle(u"Dubbels en verborgen werken"_s);
    // Blocks the window the sheet belongs to, not the other windows of the program.
    setWindowModality(Qt::WindowModal);
    setMinimumSize(620, 460);
    resize(700, 560);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    auto* kop = new QWidget;
    auto* kopkolom = new QVBoxLayout(kop);
    kopkolom->setContentsMargins(22, 18, 22, 10);
    kopkolom->setSpacing(2);
    kopkolom->addWidget(tekstlabel(u"Dubbels en verborgen werken"_s, Letters::systeem(19), Palet::primair()));
    kopkolom->addWidget(tekstlabel(u"Dubbels niet meer tonen, of verborgen werken terughalen"_s,
                                   Letters::callout(), Palet::secundair()));
    kopkolom->addSpacing(10);
    using Kant = GeleendebeheerModel::Kant;
    // The pills carry the side as an int; the handler below casts it back to Kant, and werkBij
    // selects with the same int. A new side needs its own pill here.
    m_kanten = new Pilsegmenten(int(Kant::dubbels), {Keuze{u"Dubbels"_s, int(Kant::dubbels)},
                                                     Keuze{u"Verborgen"_s, int(Kant::verborgen)}});
    m_kanten->setObjectName(u"kanten"_s);
    connect(m_kanten, &Pilsegmenten::selectieGekozen, this,
            [this](const QVariant& waarde) { m_model->zetKant(Kant(waarde.toInt())); });
    auto* pillen = new QHBoxLayout;
    pillen->addWidget(m_kanten);
    pillen->addStretch(1);
    kopkolom->addLayout(pillen);
    lagen->addWidget(Sluitkruis::metKop(kop, [this] { reject(); }));

    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(22, 6, 22, 22);
    Blokkaart* kaart = Blokkaart::metKolom(6);
    kaart->setObjectName(u"kaart"_s);
    auto* kaartkop = new QHBoxLayout;
    kaartkop->setSpacing(8);
    m_kaarttitel = tekstlabel(QString(), Letters::stijl(Letters::Stijl::headline), Palet::primair());
    kaartkop->addWidget(m_kaarttitel);
    kaartkop->addStretch(1);
    // The count and the two buttons share one widget, so that werkBij can hide them together when
    // there are no rows.
    m_kopRechts = new QWidget;
    auto* rechts = new QHBoxLayout(m_kopRechts);
    rechts->setContentsMargins(0, 0, 0, 0);
    rechts->setSpacing(6);
    m_telling = tekstlabel(QString(), Letters::callout(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    auto* alles = new Pilknop(u"Alles"_s, QString(), {.gevuld = true});
    alles->setObjectName(u"alles"_s);
    auto* niets = new Pilknop(u"Niets"_s, QString(), {.gevuld = true});
    niets->setObjectName(u"niets"_s);
    // The model changes its ticks and emits; the check boxes follow because bouwRijen sees another
    // key.
    connect(alles, &QAbstractButton::clicked, m_model, &GeleendebeheerModel::alles);
    connect(niets, &QAbstractButton::clicked, m_model, &GeleendebeheerModel::niets);
    rechts->addWidget(m_telling);
    rechts->addWidget(alles);
    rechts->addWidget(niets);
    kaartkop->addWidget(m_kopRechts);
    kaart->kolom()->addLayout(kaartkop);
    m_leeg = tekstlabel(QString(), Letters::callout(), Palet::tertiair(), true);
    m_leeg->setObjectName(u"leeg"_s);
    m_leeg->setContentsMargins(0, 6, 0, 6);
    kaart->kolom()->addWidget(m_leeg);
    m_rijen = new QVBoxLayout;
    m_rijen->setSpacing(0);
    kaart->kolom()->addLayout(m_rijen);
    kolom->addWidget(kaart);
    kolom->addStretch(1);
    QScrollArea* rol = rolvlak();
    // The viewport paints no background of its own, so that of the sheet shows between and around
    // the card.
    rol->viewport()->setAutoFillBackground(false);
    rol->setWidget(inhoud);
    // The only stretch in this layout: extra height goes to the rows, while header and foot keep
    // theirs.
    lagen->addWidget(rol, 1);

    m_melding = tekstlabel(QString(), Letters::caption(), Palet::secundair());
    m_melding->setObjectName(u"melding"_s);
    m_actie = new Bladknop(m_model->knoptekst(), true);
    m_actie->setObjectName(u"actie"_s);
    connect(m_actie, &QAbstractButton::clicked, m_model, &GeleendebeheerModel::voerUit);
    lagen->addWidget(new Bladvoet({m_melding}, {m_actie}));

    connect(m_model, &GeleendebeheerModel::gewijzigd, this, &Geleendebeheer::werkBij);
    // The model emits nothing on construction, so the first fill is done by hand. It has to come
    // last, because werkBij writes to the labels and the button made above.
    werkBij();
}

void Geleendebeheer::bouwRijen() {
    const QList<GeleendebeheerModel::Rij> rijen = m_model->rijen();
    // The key holds the side and then four parts for a row: hiding key, title line, caption, and
    // "x" or "-" for the tick. On the side dubbels a ticked row k1 without caption starts as "0",
    // "k1", its title, an empty part, "x", one to a line. Something new that a row shows must be
    // added here, or a change in it alone will not reach the screen.
    QStringList delen{QString::number(int(m_model->kant()))};
    for (const GeleendebeheerModel::Rij& r : rijen)
        delen << r.sleutel << GeleendebeheerModel::regeltitel(r.kastwerk.werk)
              << r.bijschrift.value_or(QString())
              << (m_model->aangevinkt().contains(r.sleutel) ? u"x"_s : u"-"_s);
    const QString sleutel = delen.join(u'\n');
    // Leaves the existing rows and their check boxes alone when a refresh, such as one for the
    // notice, changes nothing in them.
    if (sleutel == m_rijsleutel)
        return;
    m_rijsleutel = sleutel;
    Lagen::leeg(m_rijen);
    QPointer<GeleendebeheerModel> model(m_model);
    for (qsizetype i = 0; i < rijen.size(); ++i) {
        const GeleendebeheerModel::Rij& r = rijen[i];
        if (i > 0)
            m_rijen->addWidget(new Balklijn);
        auto* vak = new QWidget;
        vak->setObjectName(u"rij"_s);
        auto* regel = new QHBoxLayout(vak);
        regel->setContentsMargins(0, 7, 0, 7);
        regel->setSpacing(8);
        auto* vink = new QCheckBox;
        vink->setObjectName(u"vink"_s);
        // Set before the connect below. The other way round, building a ticked row would emit
        // toggled, call vink and start a new refresh in the middle of this one.
        vink->setChecked(m_model->aangevinkt().contains(r.sleutel));
        vink->setAccessibleName(r.kastwerk.werk.titel);
        // The lambda gets a copy of the key, because `r` points into a list that ends with this
        // call.
        const QString rijsleutel = r.sleutel;
        connect(vink, &QCheckBox::toggled, this, [model, rijsleutel](bool aan) {
            if (model)
                model->vink(rijsleutel, aan);
        });
        regel->addWidget(vink, 0, Qt::AlignTop);
        auto* teksten = new QVBoxLayout;
        teksten->setSpacing(2);
        teksten->addWidget(tekstlabel(GeleendebeheerModel::regeltitel(r.kastwerk.werk),
                                      Letters::body(QFont::Medium), Palet::primair()));
        if (r.bijschrift)
            teksten->addWidget(tekstlabel(*r.bijschrift, Letters::caption(), Palet::secundair(), true));
        // Whose work it is; a missing and an empty name both leave the line out, so no loose "van"
        // appears.
        if (r.kastwerk.eigenaarnaam && !r.kastwerk.eigenaarnaam->isEmpty()) {
            QLabel* van =
                tekstlabel(u"van "_s + *r.kastwerk.eigenaarnaam, Letters::caption(), Palet::secundair());
            van->setObjectName(u"van"_s);
            teksten->addWidget(van);
        }
        regel->addLayout(teksten, 1);
        m_rijen->addWidget(vak);
    }
}

void Geleendebeheer::werkBij() {
    const bool dubbels = m_model->kant() == GeleendebeheerModel::Kant::dubbels;
    // Should this come back as a choice by the user, zetKant returns without emitting for the side
    // already shown, so no loop arises.
    m_kanten->zetSelectie(int(m_model->kant()));
    zetTekst(m_kaarttitel, dubbels ? u"Dubbels"_s : u"Verborgen"_s);
    // Either the count with its buttons is visible or the line for an empty list, never both.
    const bool leeg = m_model->rijen().isEmpty();
    m_kopRechts->setVisible(!leeg);
    zetTekst(m_telling, m_model->telling());
    m_leeg->setVisible(leeg);
    zetTekst(m_leeg, m_model->leegtekst());
    bouwRijen();
    // No notice yet gives an empty label; a later notice replaces the text.
    zetTekst(m_melding, m_model->melding().value_or(QString()));
    m_actie->setText(m_model->knoptekst());
    // This state also decides whether Return does anything, see keyPressEvent.
    m_actie->setEnabled(m_model->kanUitvoeren());
}

void Geleendebeheer::keyPressEvent(QKeyEvent* gebeurtenis) {
    // Return is the action button's, as long as something is ticked.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        // The key is consumed even when the button is disabled. Passed on to QDialog, it could
        // press a default button of the dialog instead.
        if (m_actie->isEnabled())
            m_actie->click();
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}
