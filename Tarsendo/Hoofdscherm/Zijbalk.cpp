/*
 * Builds the sidebar: sections of rows with a hint below them in a scroll area, then an optional
 * getting-started card and a footer for the account and signing out. Changes in the store start a
 * timer, after which vernieuw counts again, bouwRijen replaces the rows if their content differs,
 * and pasHoogteAan fits rows and hint to the height. toonKeuze takes the same road but reuses the
 * counts. The sidebar keeps no current choice of its own: it asks m_koppeling for it, and a click
 * hands a new one back the same way.
 */
#include "Tarsendo/Hoofdscherm/Zijbalk.h"

#include "Diensten/Sessie.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Basis/Wekker.h"
#include "Tarsendo/Hoofdscherm/Stappenplankaart.h"
#include "Tarsendo/Hoofdscherm/Zijbalkrij.h"
#include "Tarsendo/Hoofdscherm/Zijbalksectie.h"
#include "Tarsendo/Hoofdscherm/Zijbalktip.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Ringknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The footer's account button: the name line and, under it, the address line.
class Accountknop : public QAbstractButton {
public:
    explicit Accountknop(QWidget* ouder = nullptr) : QAbstractButton(ouder) {
        setToolTip(u"Mijn account"_s);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void zet(const QString& naam, const QString& adres) {
        m_naam = naam;
        m_adres = adres;
        // paintEvent draws the stored name itself; the button's own text is there for assistive
        // technology, as is the description.
        setText(naam);
        setAccessibleDescription(adres);
        // The height depends on whether there is an address line, so the layout has to ask again.
        updateGeometry();
        update();
    }
    const QString& adres() const { return m_adres; }

    // With a name line of 18 pixels and an address line of 14 the height is 18 + 1 + 14 = 33, and
    // without an address 18. paintEvent places the lines by the same sums and fonts, so the two
    // must change together.
    QSize sizeHint() const override {
        const int hoogte = QFontMetrics(naamletters()).height() +
                           (m_adres.isEmpty() ? 0 : 1 + QFontMetrics(adresletters()).height());
        return QSize(120, hoogte);
    }
    // The width may drop to 40 because the text is shortened when drawn; the height does not give
    // way.
    QSize minimumSizeHint() const override { return QSize(40, sizeHint().height()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // A custom-painted button gets no disabled look by itself, so it is drawn at half
        // strength.
        p.setOpacity(isEnabled() ? 1.0 : 0.5);
        const QFontMetrics naamm(naamletters());
        p.setFont(naamletters());
        p.setPen(Palet::primair());
        p.drawText(QRect(0, 0, width(), naamm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   naamm.elidedText(ingekort(m_naam), Qt::ElideRight, width()));
        if (!m_adres.isEmpty()) {
            const QFontMetrics adresm(adresletters());
            p.setFont(adresletters());
            p.setPen(Palet::secundair());
            // The address is shortened in the middle, so both its beginning and its domain stay
            // readable; the name loses its end.
            p.drawText(QRect(0, naamm.height() + 1, width(), adresm.height()),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       adresm.elidedText(ingekort(m_adres), Qt::ElideMiddle, width()));
        }
    }

private:
    static QFont naamletters() { return Letters::callout(QFont::Medium); }
    static QFont adresletters() { return Letters::stijl(Letters::Stijl::caption, QFont::Normal, true); }

    QString m_naam;
    QString m_adres;
};

// The footer's rounded background.
class Voet : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Paints only the background, under the child widgets.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        Vorm::afgerond(p, QRectF(rect()), 10, Vorm::metDekking(Palet::quaternair(), 0.4), {});
    }
};

} // namespace

// Sets up the parts that stay, connects the signals and then fills the rows. `sessie` and
// `werkplek` may be null. The preferences are kept by reference and must outlive the sidebar.
Zijbalk::Zijbalk(Administratie& administratie, Sessie* sessie, Werkplek* werkplek, Voorkeuren& voorkeuren,
                 Koppeling koppeling, QWidget* ouder)
    : QWidget(ouder)
    , m_administratie(&administratie)
    , m_sessie(sessie)
    , m_werkplek(werkplek)
    , m_voorkeuren(voorkeuren)
    , m_koppeling(std::move(koppeling)) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    auto* rol = rolvlak();
    m_rol = rol;
    // No stop of its own, which would show nothing.
    rol->setFocusPolicy(Qt::NoFocus);
    // The bar only when the rows and the hint need more room than there is; the footer stays below.
    rol->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rol->viewport()->setAutoFillBackground(false);
    // A thin bar on the sidebar's own paper, as sidebars have.
    rol->verticalScrollBar()->setStyleSheet(
        u"QScrollBar:vertical { width: 8px; background: transparent; margin: 2px 1px; }"
        "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"_s.arg(
            Palet::tertiair().name(QColor::HexArgb)));
    auto* inhoud = new QWidget;
    inhoud->setAutoFillBackground(false);
    auto* inhoudlagen = new QVBoxLayout(inhoud);
    inhoudlagen->setContentsMargins(10, 0, 10, 10);
    inhoudlagen->setSpacing(1);
    m_secties = new QWidget;
    m_sectielagen = new QVBoxLayout(m_secties);
    m_sectielagen->setContentsMargins(0, 0, 0, 0);
    m_sectielagen->setSpacing(1);
    inhoudlagen->addWidget(m_secties);
    inhoudlagen->addSpacing(10);
    m_tip = new Zijbalktip(administratie, voorkeuren, inhoud);
    inhoudlagen->addWidget(m_tip);
    // Takes up the spare height, so the rows and the hint stay at the top.
    inhoudlagen->addStretch(1);
    rol->setWidget(inhoud);
    // The scroll area is the only part with a stretch factor: card and footer keep their own
    // height and the list takes the rest.
    lagen->addWidget(rol, 1);
    // Stays empty until bouwKaart puts a card in it. It lies outside the scroll area, so the card
    // does not scroll along.
    m_kaartplek = new QVBoxLayout;
    m_kaartplek->setContentsMargins(2, 0, 2, 0);
    lagen->addLayout(m_kaartplek);

    auto* scheiding = new QWidget;
    scheiding->setFixedHeight(1);
    scheiding->setAutoFillBackground(true);
    QPalette scheidingpalet = scheiding->palette();
    scheidingpalet.setColor(QPalette::Window, Palet::scheiding());
    scheiding->setPalette(scheidingpalet);
    lagen->addWidget(scheiding);

    auto* voetruimte = new QWidget;
    auto* voetruimtelagen = new QVBoxLayout(voetruimte);
    // Two points less around and inside the footer than the look gives, for the list's sake.
    voetruimtelagen->setContentsMargins(6, 6, 6, 6);
    auto* voet = new Voet;
    auto* voetlagen = new QHBoxLayout(voet);
    voetlagen->setContentsMargins(10, 5, 10, 5);
    voetlagen->setSpacing(6);
    auto* account = new Accountknop;
    m_account = account;
    connect(account, &QAbstractButton::clicked, this, [this] {
        if (m_koppeling.naarMijnAccount)
            m_koppeling.naarMijnAccount();
    });
    voetlagen->addWidget(account, 1, Qt::AlignVCenter);
    auto* afmelden = new Ringknop;
    afmelden->setIcon(Iconen::icoon(u"power"_s, Palet::secundair()));
    afmelden->setIconSize(QSize(14, 14));
    afmelden->setFixedSize(22, 22);
    afmelden->setAutoRaise(true);
    afmelden->setToolTip(u"Afmelden"_s);
    afmelden->setAccessibleName(u"Afmelden"_s);
    afmelden->setCursor(Qt::PointingHandCursor);
    m_afmelden = afmelden;
    connect(afmelden, &QToolButton::clicked, this, &Zijbalk::vraagAfmelden);
    voetlagen->addWidget(afmelden, 0, Qt::AlignVCenter);
    voetruimtelagen->addWidget(voet);
    lagen->addWidget(voetruimte);

    // Many changes arrive together (one load fills every list): the rows are built once after them.
    m_uitgesteld.setSingleShot(true);
    // Zero milliseconds means as soon as control is back in the event loop. A signal that arrives
    // before then restarts the timer, so ten changes in a row still give one vernieuw.
    m_uitgesteld.setInterval(0);
    connect(&m_uitgesteld, &QTimer::timeout, this, &Zijbalk::vernieuw);
    for (auto sein : {&Administratie::lesurenGewijzigd, &Administratie::lessenGewijzigd,
                      &Administratie::activiteitenGewijzigd, &Administratie::werkenGewijzigd,
                      &Administratie::geleendGewijzigd, &Administratie::bibliotheeklijstenGewijzigd,
                      &Administratie::materiaalGewijzigd, &Administratie::gedeeldDoorMijGewijzigd,
                      &Administratie::gedeeldMetMijGewijzigd, &Administratie::leerlingenGewijzigd,
                      &Administratie::inschrijvingenGewijzigd, &Administratie::ouderberichtenGewijzigd,
                      &Administratie::aantalGearchiveerdGewijzigd, &Administratie::schooljaarGewijzigd,
                      &Administratie::gebruikerGewijzigd})
        connect(&administratie, sein, &m_uitgesteld, qOverload<>(&QTimer::start));
    // The footer follows the session directly, as it needs no counting.
    if (m_sessie)
        connect(m_sessie, &Sessie::statusGewijzigd, this, &Zijbalk::werkVoetBij);

    setMinimumWidth(200);
    // Installed only now that the hint and the section layout exist, because a resize leads to
    // pasHoogteAan, which uses both.
    rol->viewport()->installEventFilter(this);
    // The hint's own setting can change whether it belongs on screen, and so the room left for the
    // rows.
    connect(&m_voorkeuren, &Voorkeuren::gewijzigd, this, [this](const QString& sleutel) {
        if (sleutel == Zijbalktip::sleutel)
            pasHoogteAan();
    });
    connect(&administratie, &Administratie::geladenGewijzigd, this, &Zijbalk::pasHoogteAan);
    connect(&administratie, &Administratie::gebruikerGewijzigd, this, &Zijbalk::bouwKaart);
    bouwKaart();
    // Called directly instead of through the timer, so the sidebar has its rows when the
    // constructor returns.
    vernieuw();
}

// Makes the getting-started card for the present user, or does nothing if the window gave no start
// actions. It runs at construction and again when the user changes.
void Zijbalk::bouwKaart() {
    if (!m_administratie || !m_koppeling.startacties)
        return;
    const QString account = m_administratie->gebruiker() ? m_administratie->gebruiker()->id : QString();
    // A change that leaves the user's id the same keeps the card. With no user the id is empty,
    // which counts as an account of its own here.
    if (m_kaart && account == m_kaartaccount)
        return;
    // Hidden at once but deleted later, so a signal still being delivered does not lose its
    // sender; the deletion also takes it out of the layout.
    if (m_kaart) {
        m_kaart->hide();
        m_kaart->deleteLater();
    }
    m_kaartaccount = account;
    m_kaart = new Stappenplankaart(*m_administratie, *m_koppeling.startacties, m_voorkeuren,
                                   m_koppeling.wekker ? *m_koppeling.wekker : Wekker::systeem());
    m_kaartplek->addWidget(m_kaart);
    m_kaart->setVisible(m_kaart->zichtbaar());
    // Tip and card never stand in the sidebar together.
    connect(m_kaart, &Stappenplankaart::zichtbaarheidGewijzigd, this, [this] {
        m_tip->werkBij();
        pasHoogteAan();
    });
    // The hint has to look again, since the card may have appeared or gone without its signal
    // being connected yet.
    m_tip->werkBij();
}

// Watches the viewport because its size, not the sidebar's, sets the room for the rows: it also
// changes when the card comes or goes.
bool Zijbalk::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == m_rol->viewport() && gebeurtenis->type() == QEvent::Resize)
        pasHoogteAan();
    return QWidget::eventFilter(object, gebeurtenis);
}

// Say the rows take 520 at the usual height and 480 when tight, and the hint 72. With 600
// available, 592 fits: usual rows and hint. With 560, 480 + 72 = 552 fits: tight rows and hint.
// With 540 the hint is dropped and the rows return to 520. With 500 they are tight and without the
// hint.
void Zijbalk::pasHoogteAan() {
    // Every row without a scroll bar: rows of the usual height with the whole hint under them when
    // that fits, else tighter rows with the hint, else the rows alone.
    const QSize ruimte = m_rol->maximumViewportSize();
    const QMargins marges = m_secties->parentWidget()->layout()->contentsMargins();
    const int tipbreedte = ruimte.width() - marges.left() - marges.right();
    int tip = 0;
    if (m_tip->hoortZichtbaar()) {
        // Wrapped text gets taller as the sidebar gets narrower, so the height is asked for the
        // width within the margins; sizeHint is the fallback when that gives nothing usable.
        const int hoogte = m_tip->hasHeightForWidth() ? m_tip->heightForWidth(tipbreedte) : -1;
        tip = 10 + 2 + (hoogte > 0 ? hoogte : m_tip->sizeHint().height());
    }
    const QList<Zijbalksectie*> secties = m_secties->findChildren<Zijbalksectie*>(Qt::FindDirectChildrenOnly);
    // Measuring has a side effect: it sets the sections to the given density and then adds up
    // their heights. Three sections of 150 with spacing 1 and margins of 0 and 10 give 450 + 2 +
    // 10 + 1 = 463.
    const auto rijen = [&](bool dicht) {
        int hoogte = 0;
        for (Zijbalksectie* sectie : secties) {
            sectie->zetDicht(dicht);
            hoogte += sectie->hoogte();
        }
        return hoogte + std::max<int>(0, int(secties.size()) - 1) * m_sectielagen->spacing() + marges.top() +
               marges.bottom() + 1;
    };
    const int beschikbaar = ruimte.height();
    bool dicht = false;
    bool metTip = tip > 0;
    if (rijen(false) + tip > beschikbaar) {
        dicht = true;
        if (metTip && rijen(true) + tip > beschikbaar) {
            metTip = false;
            // Without the hint the usual height may fit again, so the rows are tight only if they
            // need to be.
            dicht = rijen(false) > beschikbaar;
        }
    }
    // The last measurement may have left the other density behind, so the chosen one is applied
    // once more.
    rijen(dicht);
    // A hint that does not belong on screen anyway is not marked as lacking room.
    m_tip->zetRuimte(metTip || tip == 0);
}

// The full refresh: counts again, then brings the footer up to date.
void Zijbalk::vernieuw() {
    bouwRijen(true);
    werkVoetBij();
}

// For a change of choice alone, which leaves the counts as they were.
void Zijbalk::toonKeuze() {
    bouwRijen(false);
}

// Computes what the sections should contain and replaces the widgets only if that differs from
// what stands there.
void Zijbalk::bouwRijen(bool tellen) {
    if (!m_administratie)
        return;
    const auto keuze = m_koppeling.keuze ? m_koppeling.keuze() : std::nullopt;
    const QDateTime nu = Klok::systeem().nu();
    const Kalender kalender = Kalender::vanHetSysteem();
    // The counts are kept with the day they were made for. After midnight they are made again even
    // when only the choice changed, since they depend on the day.
    if (tellen || !m_cijfers || m_cijfers->first != kalender.dag(nu))
        m_cijfers = std::pair(kalender.dag(nu), Zijbalkcijfers::tel(*m_administratie, nu, kalender));
    const Zijbalkcijfers& cijfers = m_cijfers->second;
    QList<Zijbalkinhoud::Sectie> secties = Zijbalkinhoud::secties(cijfers, keuze);
    // Equal content keeps the widgets, and skips the fitting as well.
    if (m_gebouwd == secties)
        return;
    // The old rows go later: a click on one of them may be what asked for new ones.
    while (QLayoutItem* item = m_sectielagen->takeAt(0)) {
        if (QWidget* oud = item->widget()) {
            // Detaching the section takes it out of m_secties at once, so the searches in
            // pasHoogteAan, rijen and rij do not find it while it waits for deletion.
            oud->hide();
            oud->setParent(nullptr);
            oud->deleteLater();
        }
        delete item;
    }
    for (const auto& sectie : std::as_const(secties)) {
        auto* sectiewidget = new Zijbalksectie(sectie.titel);
        for (const auto& gegevens : sectie.rijen) {
            auto* rij = new Zijbalkrij(gegevens);
            // A row with a choice navigates and has a window menu. A row without one gets no menu,
            // and its click goes to `deelBeheren`.
            if (const auto k = gegevens.keuze) {
                connect(rij, &Zijbalkrij::clicked, this, [this, k = *k] { kies(k); });
                rij->setContextMenuPolicy(Qt::CustomContextMenu);
                connect(rij, &Zijbalkrij::customContextMenuRequested, this,
                        [this, rij](const QPoint& plek) { toonVenstermenu(rij, plek); });
            } else {
                connect(rij, &Zijbalkrij::clicked, this, [this] {
                    if (m_koppeling.deelBeheren)
                        m_koppeling.deelBeheren();
                });
            }
            sectiewidget->voegToe(rij);
        }
        m_sectielagen->addWidget(sectiewidget);
    }
    // Remembered before fitting, as the content the next call compares with.
    m_gebouwd = std::move(secties);
    pasHoogteAan();
}

// Turns a click on a row into a new choice. The row and the choice can differ: rijkeuze tells
// which row the current choice falls under, and naRijkeuze works out the new choice from the row
// and the last lesson view.
void Zijbalk::kies(Zijbalkkeuze keuze) {
    const auto huidig = m_koppeling.keuze ? m_koppeling.keuze() : std::nullopt;
    // A click on the today row while it is already current would change nothing, so it is passed
    // on as a request to go to today.
    if (keuze == Zijbalkkeuze::vandaag && Zijbalkinhoud::rijkeuze(huidig) == Zijbalkkeuze::vandaag &&
        m_koppeling.naarVandaag)
        m_koppeling.naarVandaag();
    const auto weergave =
        m_koppeling.lesmomentweergave ? m_koppeling.lesmomentweergave() : Zijbalkkeuze::lesmomenten;
    const auto nieuw = Zijbalkinhoud::naRijkeuze(huidig, keuze, weergave);
    // An unchanged choice is not reported, so clicking the current row again sets off no needless
    // change.
    if (m_koppeling.zetKeuze && nieuw != huidig)
        m_koppeling.zetKeuze(nieuw);
}

// Does nothing without a Werkplek, so the menu actions need no test of their own.
void Zijbalk::openApart(Werkplek* werkplek, Zijbalkkeuze keuze, bool alleenInhoud, bool tabblad) {
    if (werkplek)
        werkplek->openVenster(Vensterstart::maak(keuze, alleenInhoud, tabblad));
}

// The actions copy the choice and do not hold the row, because a refresh may replace the rows
// while the menu is open. popup returns at once; the menu deletes itself on closing.
void Zijbalk::toonVenstermenu(Zijbalkrij* rij, const QPoint& plek) {
    const auto keuze = rij->rij().keuze;
    if (!keuze)
        return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QColor kleur = Palet::primair();
    menu->addAction(Iconen::icoon(u"macwindow.badge.plus"_s, kleur), u"Open in nieuw venster"_s, this,
                    [this, k = *keuze] { openApart(m_werkplek, k, true, false); });
    menu->addAction(Iconen::icoon(u"plus.square.on.square"_s, kleur), u"Open in nieuw tabblad"_s, this,
                    [this, k = *keuze] { openApart(m_werkplek, k, false, true); });
    menu->popup(rij->mapToGlobal(plek));
}

// The session's teacher goes first; the store's user fills in when there is no session or nobody
// is signed in to it.
std::optional<Leerkracht> Zijbalk::getoondeLeerkracht() const {
    if (m_sessie)
        if (auto leerkracht = m_sessie->status().leerkracht())
            return leerkracht;
    return m_administratie ? m_administratie->gebruiker() : std::nullopt;
}

// A teacher without a name is shown by e-mail address on the name line, and the second line then
// stays empty so the address does not appear twice.
void Zijbalk::werkVoetBij() {
    const auto leerkracht = getoondeLeerkracht();
    QString naam = u"Niet aangemeld"_s;
    QString adres;
    if (leerkracht) {
        naam = leerkracht->naam.isEmpty() ? leerkracht->email : leerkracht->naam;
        if (!leerkracht->naam.isEmpty() && !leerkracht->email.isEmpty())
            adres = leerkracht->email;
    }
    // The constructor always puts an Accountknop in m_account, which is what makes this cast
    // valid. The class has no Q_OBJECT, so qobject_cast is not available for it.
    static_cast<Accountknop*>(m_account)->zet(naam, adres);
    // Stricter than the text: a teacher known only from the store is shown, but the button stays
    // disabled until the session has one.
    m_account->setEnabled(m_sessie && m_sessie->status().leerkracht().has_value());
    m_afmelden->setEnabled(m_sessie != nullptr);
}

// Asks before signing out. open does not wait for an answer, so the box is returned while it still
// shows and the signing out happens in the button's slot.
QMessageBox* Zijbalk::vraagAfmelden() {
    auto* vraag =
        Vraagvenster::maak(this, u"Afmelden?"_s,
                           u"Je gegevens blijven staan. Om verder te werken moet je je opnieuw aanmelden."_s);
    QPushButton* meldAf = Vraagvenster::knop(vraag, u"Meld af"_s, QMessageBox::DestructiveRole);
    QPushButton* annuleer = Vraagvenster::knop(vraag, u"Annuleer"_s, QMessageBox::RejectRole);
    // Return does not sign out by accident.
    vraag->setDefaultButton(annuleer);
    vraag->setEscapeButton(annuleer);
    connect(meldAf, &QPushButton::clicked, this, [this] {
        // Looked at when the button is clicked, as the question can also be asked without a
        // session.
        if (m_sessie)
            m_sessie->meldAf();
    });
    vraag->open();
    return vraag;
}

// Searches through the sections as well, since the rows are not direct children of m_secties.
QList<Zijbalkrij*> Zijbalk::rijen() const {
    return m_secties->findChildren<Zijbalkrij*>();
}

// Gives the first row with that title in a section with that title, or null. The pointer is good
// until the next rebuild, which replaces the rows.
Zijbalkrij* Zijbalk::rij(const QString& sectie, const QString& titel) const {
    for (auto* s : m_secties->findChildren<Zijbalksectie*>(Qt::FindDirectChildrenOnly))
        if (s->titel() == sectie)
            for (auto* r : s->findChildren<Zijbalkrij*>())
                if (r->rij().titel == titel)
                    return r;
    return nullptr;
}

// Goes by the layout, so the titles come in the order shown on screen.
QStringList Zijbalk::sectietitels() const {
    QStringList titels;
    for (int i = 0; i < m_sectielagen->count(); ++i)
        if (auto* s = qobject_cast<Zijbalksectie*>(m_sectielagen->itemAt(i)->widget()))
            titels << s->titel();
    return titels;
}
