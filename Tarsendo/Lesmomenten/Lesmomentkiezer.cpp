/*
 * Draws the sheet from its model and sends clicks back to it. The constructor builds a fixed frame
 * of header, scrolling middle and foot; werkBij() then refills the header labels and rebuilds the
 * contents of the other two. A click changes the model, the model emits gewijzigd, and
 * planBijwerken() queues a single werkBij() for the changes signalled until it runs. The first
 * load waits until the sheet is shown. Buttons and badges are replaced during updates, so
 * callbacks hold copies of ids and weak pointers instead of referring to widgets.
 */
#include "Tarsendo/Lesmomenten/Lesmomentkiezer.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"
#include "Tarsendo/Onderdelen/Lesmomentbadge.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Planner/Roosteroverneming.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Translates the model's state into the badge's own, so that the model needs to know nothing of
// the widget. Anything not matched in the switch ends up as off.
Lesmomentbadge::Stand badgestand(LesmomentkiezerModel::Stand stand) {
    switch (stand) {
    case LesmomentkiezerModel::Stand::kan:
        return Lesmomentbadge::Stand::kan;
    case LesmomentkiezerModel::Stand::voorkeur:
        return Lesmomentbadge::Stand::voorkeur;
    case LesmomentkiezerModel::Stand::uit:
        break;
    }
    return Lesmomentbadge::Stand::uit;
}

} // namespace

Lesmomentkiezer::Lesmomentkiezer(Administratie& administratie, QStringList inschrijvingIds,
                                 std::function<void()> weekrooster, QWidget* ouder)
    : QDialog(ouder), m_administratie(administratie) {
    setObjectName(u"lesmomentkiezer"_s);
    setWindowModality(Qt::WindowModal);
    // The model is a child of the dialog and lives as long as it does. Its closing callback is
    // accept(), so the sheet ends as accepted whichever button closes it through the model,
    // including Later and Stop.
    m_model = new LesmomentkiezerModel(
        administratie, std::move(inschrijvingIds), [this] { accept(); }, std::move(weekrooster), this);
    setMinimumSize(520, 360);
    setMaximumSize(760, 700);
    resize(600, 460);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    // Header: who, in which year, and how far along the list.
    auto* kop = new QWidget;
    kop->setObjectName(u"kop"_s);
    auto* koplagen = new QHBoxLayout(kop);
    koplagen->setContentsMargins(22, 18, 22, 10);
    koplagen->setSpacing(12);
    // Starts without a pupil; bouwKop() fills it in, as it does the empty labels below.
    m_avatar = new LeerlingAvatar(&administratie, std::nullopt, 40);
    koplagen->addWidget(m_avatar, 0, Qt::AlignVCenter);
    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(2);
    m_titel = tekstlabel({}, Letters::systeem(19), Palet::primair());
    m_titel->setObjectName(u"titel"_s);
    teksten->addWidget(m_titel);
    m_ondertitel = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_ondertitel->setObjectName(u"ondertitel"_s);
    teksten->addWidget(m_ondertitel);
    koplagen->addLayout(teksten, 1);
    m_positie = tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair());
    m_positie->setObjectName(u"positie"_s);
    koplagen->addWidget(m_positie, 0, Qt::AlignVCenter);
    lagen->addWidget(kop);

    // The hours, or the take-over card; it scrolls.
    m_schuif = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    m_uren = new QVBoxLayout(inhoud);
    m_uren->setContentsMargins(22, 6, 22, 22);
    m_uren->setSpacing(14);
    m_schuif->setWidget(inhoud);
    lagen->addWidget(m_schuif, 1);

    auto* status = new QWidget;
    status->setObjectName(u"statusregel"_s);
    auto* statuslagen = new QHBoxLayout(status);
    statuslagen->setContentsMargins(0, 0, 0, 0);
    statuslagen->setSpacing(6);
    // Only the layouts are remembered. The two widgets around them are handed to the foot once and
    // stay, while bouwVoet() empties and refills what is inside.
    m_status = statuslagen;
    auto* knoppen = new QWidget;
    knoppen->setObjectName(u"knoppen"_s);
    m_voet = new QHBoxLayout(knoppen);
    m_voet->setContentsMargins(0, 0, 0, 0);
    m_voet->setSpacing(8);
    lagen->addWidget(new Bladvoet({status}, {knoppen}));

    // Return presses the default button of the moment; the foot is built anew after each change.
    for (int toets : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* sneltoets = new QShortcut(QKeySequence(toets), this);
        sneltoets->setContext(Qt::WidgetWithChildrenShortcut);
        connect(sneltoets, &QShortcut::activated, this, [this] {
            // The button is looked up at the moment of the press, because it may have been
            // replaced since the shortcut was made. With Bewaar disabled, during a load for
            // instance, Return does nothing.
            if (m_standaard && m_standaard->isEnabled() && m_standaard->isVisible())
                m_standaard->click();
        });
    }

    connect(m_model, &LesmomentkiezerModel::gewijzigd, this, &Lesmomentkiezer::planBijwerken);
    werkBij();
}

void Lesmomentkiezer::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    // The year is read once the sheet is there; moving on reads it again by itself.
    if (!m_geladen) {
        m_geladen = true;
        // The returned task is not awaited: the coroutine starts at once and runs on by itself,
        // and its result comes back through gewijzigd.
        m_model->laad();
    }
}

// A badge's click changes the model from inside its own event: the sheet follows afterwards.
void Lesmomentkiezer::planBijwerken() {
    // One waiting update is enough, as werkBij() reads the whole state of the model when it runs.
    // Three signals in a row lead to one rebuild.
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Lesmomentkiezer::werkBij, Qt::QueuedConnection);
}

void Lesmomentkiezer::werkBij() {
    // Cleared before the building starts, so a change signalled during it plans a new round
    // instead of being lost.
    m_gepland = false;
    bouwKop();
    bouwUren();
    bouwVoet();
}

void Lesmomentkiezer::bouwKop() {
    const LesmomentkiezerModel& m = *m_model;
    setWindowTitle(ingekort(m.titel()));
    m_avatar->zetLeerling(m.leerling());
    m_titel->setText(m.titel());
    m_ondertitel->setText(m.ondertitel());
    const std::optional<QString> positie = m.positie();
    // There is no position when the list holds a single enrolment, and then the label is hidden.
    m_positie->setVisible(positie.has_value());
    m_positie->setText(positie.value_or(QString()));
}

void Lesmomentkiezer::bouwUren() {
    const LesmomentkiezerModel& m = *m_model;
    // The card keeps its own state (a check or a copy running): it is built only when it first shows.
    QString vorm;
    // The key describes what the area is to show. For the card it includes the year and the
    // explanation, so the card is made again when either differs. The order of the tests must
    // match that of the branches below, or the key would name another form than the one built.
    if (m.laadt())
        vorm = u"laadt"_s;
    else if (m.toontOverneming())
        vorm = u"kaart\t"_s + m.jaar()->schooljaar.label() + u'\t' + m.overnemingsuitleg();
    else
        vorm = u"uren"_s;
    // The hours are rebuilt on each update because a click changes the state of a badge. The
    // spinner and the card stay as they are while their key is the same.
    if (vorm == m_urenvorm && vorm != u"uren"_s)
        return;
    m_urenvorm = vorm;
    Lagen::leeg(m_uren);

    if (m.laadt()) {
        auto* wiel = new Draaiwiel;
        wiel->setObjectName(u"laadt"_s);
        wiel->setMinimumHeight(120);
        m_uren->addWidget(wiel);
        m_uren->addStretch(1);
        return;
    }
    if (m.toontOverneming()) {
        QPointer<LesmomentkiezerModel> model(m_model);
        Blokkaart* kaart = Blokkaart::metKolom(0);
        // The card needs a loaded year: jaar() is read here without a check, so toontOverneming()
        // may only hold when there is one. The first callback leads to the week timetable; the
        // second loads the year again, after which gewijzigd makes bouwUren() choose the form
        // anew.
        auto* overneming = new Roosteroverneming(
            m_administratie, m.jaar()->schooljaar, m.overnemingsuitleg(), m.weekroosterknop(),
            [model]() -> QCoro::Task<> {
                // The card may call back at a time when the model is gone; the callback then ends
                // without doing anything.
                if (model) {
                    QCoro::Task<> weg = model->naarWeekrooster();
                    co_await weg;
                }
            },
            [model]() -> QCoro::Task<> {
                if (model) {
                    QCoro::Task<> lading = model->laad();
                    co_await lading;
                }
            });
        overneming->setObjectName(u"roosterkaart"_s);
        kaart->kolom()->addWidget(overneming);
        m_uren->addWidget(kaart);
        m_uren->addStretch(1);
        return;
    }

    auto* instructie = tekstlabel(m.instructie(), Letters::callout(), Palet::secundair(), true);
    instructie->setObjectName(u"instructie"_s);
    m_uren->addWidget(instructie);
    Blokkaart* kaart = Blokkaart::metKolom(0);
    kaart->setObjectName(u"lesuren"_s);
    kaart->kolom()->addWidget(
        new Kaartkop(LesmomentkiezerModel::kaarttitel, LesmomentkiezerModel::kaartsymbool));
    bool eerste = true;
    for (const LesmomentkiezerModel::Dagrij& rij : m.dagen()) {
        // The divider goes before each row but the first, so three days get two lines and none
        // hangs under the last.
        if (!eerste)
            kaart->kolom()->addWidget(new Balklijn);
        eerste = false;
        kaart->kolom()->addWidget(dagrij(rij));
    }
    m_uren->addWidget(kaart);
    m_uren->addStretch(1);
}

QWidget* Lesmomentkiezer::dagrij(const LesmomentkiezerModel::Dagrij& rij) {
    auto* w = new QWidget;
    w->setObjectName(u"dag:"_s + rij.naam);
    auto* lagen = new QHBoxLayout(w);
    lagen->setContentsMargins(0, 8, 0, 8);
    lagen->setSpacing(12);
    auto* naam = tekstlabel(rij.naam, Letters::callout(), Palet::secundair());
    // One width for all day names makes the badges of the different rows start at the same place.
    naam->setFixedWidth(84);
    lagen->addWidget(naam, 0, Qt::AlignTop);
    auto* stapel = new QVBoxLayout;
    stapel->setSpacing(6);
    QPointer<LesmomentkiezerModel> model(m_model);
    auto* uren = new QWidget;
    auto* stroom = new Stroom(6, uren);
    for (const LesmomentkiezerModel::Uurbadge& uur : rij.uren) {
        const QString id = uur.lesuurId;
        // A click only passes the id on; the model decides on the next state, and the badge
        // changes when the rows are rebuilt. Badges for single hours have no help text, unlike
        // those for blocks.
        auto* badge = new Lesmomentbadge(uur.tekst, badgestand(uur.stand), std::nullopt, [model, id] {
            if (model)
                model->klik(id);
        });
        badge->setObjectName(u"uur:"_s + id);
        stroom->addWidget(badge);
    }
    stapel->addWidget(uren);
    // A day without a block of at least two hours gets no second line of badges.
    if (!rij.blokken.isEmpty()) {
        auto* blokken = new QWidget;
        auto* blokstroom = new Stroom(6, blokken);
        for (const LesmomentkiezerModel::Blokbadge& blok : rij.blokken) {
            // Copied for the callback, because the list that dagen() returned is gone once the
            // rows are built.
            const Lesmomentblok b = blok.blok;
            auto* badge = new Lesmomentbadge(blok.tekst, badgestand(blok.stand), blok.hulp, [model, b] {
                if (model)
                    model->klikBlok(b);
            });
            badge->setObjectName(u"blok:"_s + blok.tekst);
            blokstroom->addWidget(badge);
        }
        stapel->addWidget(blokken);
    }
    lagen->addLayout(stapel, 1);
    return w;
}

void Lesmomentkiezer::bouwVoet() {
    const LesmomentkiezerModel& m = *m_model;
    // The status line: the counters, or the outcome with its symbol.
    Lagen::leeg(m_status);
    // The counters use digits of equal width, so the line does not shift as the numbers change.
    // These are the defaults until there is an outcome.
    QFont letters = Letters::vasteBreedte(Letters::Stijl::caption);
    QColor kleur = Palet::tertiair();
    if (const std::optional<LesmomentkiezerModel::Uitkomst>& uitkomst = m.uitkomst()) {
        using Soort = LesmomentkiezerModel::Uitkomst::Soort;
        // A proposal stands out with larger letters in the accent colour, and finding no place
        // turns orange. The two remaining outcomes stay in the quiet secondary colour.
        letters = uitkomst->soort == Soort::geplaatst ? Letters::callout() : Letters::caption();
        kleur = uitkomst->soort == Soort::geplaatst ? Palet::accent()
                : uitkomst->soort == Soort::nergens ? Palet::oranje()
                                                    : Palet::secundair();
    }
    if (const std::optional<QString> symbool = m.statussymbool()) {
        auto* teken = new QLabel;
        // The symbol is made as high as the ascent of the chosen letters, so it suits both text
        // sizes.
        const int maat = QFontMetrics(letters).ascent();
        teken->setPixmap(Iconen::beeld(*symbool, kleur, maat, devicePixelRatioF()));
        m_status->addWidget(teken);
    }
    auto* tekst = tekstlabel(m.statustekst(), letters, kleur);
    tekst->setObjectName(u"statustekst"_s);
    m_status->addWidget(tekst);

    Lagen::leeg(m_voet);
    // Forgotten together with the old buttons, so Return cannot press one from the former foot.
    m_standaard.clear();
    for (const LesmomentkiezerModel::Knop& k : m.knoppen()) {
        QAbstractButton* knop = nullptr;
        if (k.plat) {
            auto* plat = new QPushButton(k.tekst);
            plat->setFlat(true);
            knop = plat;
        } else {
            knop = new Bladknop(k.tekst, k.vol);
        }
        knop->setObjectName(u"knop:"_s + k.tekst);
        knop->setEnabled(k.aan);
        if (k.sneltoets == LesmomentkiezerModel::Knop::Sneltoets::standaard)
            m_standaard = knop;
        const LesmomentkiezerModel::Knop::Actie actie = k.actie;
        QPointer<LesmomentkiezerModel> model(m_model);
        // Not from inside the click: the button goes when the foot is built anew.
        connect(knop, &QAbstractButton::clicked, this, [model, actie] {
            // The press is carried out after the click event has ended. druk() then checks the
            // action against the buttons offered at that time, so a second press on Bewaar that
            // was already queued is ignored once the first has started a proposal or given an
            // outcome.
            QMetaObject::invokeMethod(
                model,
                [model, actie] {
                    if (model)
                        model->druk(actie);
                },
                Qt::QueuedConnection);
        });
        m_voet->addWidget(knop);
    }
}
