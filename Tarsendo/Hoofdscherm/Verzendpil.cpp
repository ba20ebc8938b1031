/*
 * Shows how a mail send, an upload or a daily mail's run is going on a floating pill. A job's
 * object is translated into a Toestand by one of the toestand functions, and zetToestand puts that
 * on the widgets; the maak functions connect the job's signals so that the translation runs again
 * on a change. A send or an upload is held weakly by its pill, while a daily mail is kept alive by
 * a Dagmailmelding that is a child of the pill and also times when a good result is cleared.
 */
#include "Tarsendo/Hoofdscherm/Verzendpil.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Bestandsoplading.h"
#include "Kern/Administratie/Mailverzending.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The state is applied last, because zetToestand reads m_bekijkActie and touches the widgets made
// above it.
Verzendpil::Verzendpil(Toestand toestand, std::function<void()> weg, std::function<void()> bekijk,
                       QWidget* ouder)
    : Meldingspil(10, ouder), m_wegActie(std::move(weg)), m_bekijkActie(std::move(bekijk)) {
    QHBoxLayout* rij = this->rij();
    auto* balk = new QProgressBar;
    // A range from 0 to 0 makes a QProgressBar show that it is busy, without a percentage.
    balk->setRange(0, 0);
    balk->setTextVisible(false);
    balk->setFixedSize(16, 16);
    m_bezig = balk;
    m_symbool = new QLabel;
    m_tekst = new QLabel;
    // Plain text keeps a "<" in a message literal; by default QLabel guesses whether a text is
    // rich text.
    m_tekst->setTextFormat(Qt::PlainText);
    m_bekijk = new Pilknop(u"Bekijk"_s, QString(), Pilknop::Stijl{true, false, true});
    m_weg = new Pilknop(u"Weg"_s, QString(), Pilknop::Stijl{});
    rij->addWidget(m_bezig, 0, Qt::AlignVCenter);
    rij->addWidget(m_symbool, 0, Qt::AlignVCenter);
    rij->addWidget(m_tekst, 0, Qt::AlignVCenter);
    rij->addWidget(m_bekijk, 0, Qt::AlignVCenter);
    rij->addWidget(m_weg, 0, Qt::AlignVCenter);
    connect(m_bekijk, &Pilknop::clicked, this, &Verzendpil::bekijk);
    connect(m_weg, &Pilknop::clicked, this, [this] {
        if (m_wegActie)
            m_wegActie();
    });
    zetToestand(std::move(toestand));
}

// Puts a whole state on the pill at once, so callers need not know what changed. It is also the
// one place that decides which buttons show.
void Verzendpil::zetToestand(Toestand toestand) {
    m_toestand = std::move(toestand);
    const Stand stand = m_toestand.stand;
    m_bezig->setVisible(stand == Stand::bezig);
    m_symbool->setVisible(stand != Stand::bezig);
    const qreal verhouding = devicePixelRatioF();
    if (stand == Stand::verstuurd)
        m_symbool->setPixmap(Iconen::beeld(u"checkmark.circle.fill", Palet::groen(), 16, verhouding));
    else if (stand == Stand::klaargezet)
        m_symbool->setPixmap(Iconen::beeld(u"clock.fill", Palet::oranje(), 16, verhouding));
    else if (stand == Stand::mislukt)
        m_symbool->setPixmap(
            Iconen::beeld(u"exclamationmark.triangle.fill", Palet::oranje(), 16, verhouding));
    // Running counts keep their width while they change.
    m_tekst->setFont(stand == Stand::bezig ? Letters::stijl(Letters::Stijl::callout, QFont::Normal, true)
                                           : Letters::callout());
    m_tekst->setText(m_toestand.tekst);
    // A state with an explanation takes precedence over the pill's own way to look. With an own
    // way and no explanation, a running job shows only "Bekijk" and a sent one shows both buttons;
    // without an own way, a sent job shows neither.
    const bool eigenBekijk = m_bekijkActie && !m_toestand.uitleg;
    m_bekijk->setVisible(stand == Stand::mislukt || eigenBekijk);
    m_weg->setVisible(stand == Stand::mislukt || (eigenBekijk && stand != Stand::bezig));
    // An explanation left open would describe a failure that is over, for instance when the job
    // runs again.
    if (stand != Stand::mislukt && m_uitlegvenster)
        m_uitlegvenster->close();
    // Text, font and visible buttons may all have changed, so the pill takes its new natural size.
    adjustSize();
}

// Opens the explanation if the state has one, and otherwise runs the pill's own action. The order
// matches zetToestand, where an explanation also goes first.
void Verzendpil::bekijk() {
    if (!m_toestand.uitleg) {
        if (m_bekijkActie)
            m_bekijkActie();
        return;
    }
    // One explanation at a time: a second window would overwrite the pointer to the first.
    if (m_uitlegvenster)
        return;
    // Opens below the button and closes like a popover; closing forgets it.
    auto* venster = new QFrame(this, Qt::Popup);
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->setFrameShape(QFrame::StyledPanel);
    auto* kolom = new QVBoxLayout(venster);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->addWidget(new Verzenduitleg(*m_toestand.uitleg));
    m_uitlegvenster = venster;
    // WA_DeleteOnClose destroys the window by itself, so the raw pointer has to be cleared here;
    // toontUitleg and zetToestand rely on it.
    connect(venster, &QObject::destroyed, this, [this] { m_uitlegvenster = nullptr; });
    venster->adjustSize();
    // The middle of the button's lower edge, in screen coordinates. With that point at (500, 100)
    // and a window 320 wide, the window is asked for at x = 500 - 160 = 340 and y = 104. The width
    // must be final by then, hence adjustSize first.
    const QPoint onder = m_bekijk->mapToGlobal(QPoint(m_bekijk->width() / 2, m_bekijk->height()));
    Schermruimte::plaatsBij(
        venster, QRect(QPoint(onder.x() - venster->width() / 2, onder.y() + 4), venster->size()), m_bekijk);
    venster->show();
}

// Stacks the heading, the error and, if there is one, the advice on trying again. The texts are
// copied into the labels, so the state may change while the window is open.
Verzenduitleg::Verzenduitleg(const Verzendpil::Uitleg& uitleg, QWidget* ouder) : QWidget(ouder) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(16, 16, 16, 16);
    kolom->setSpacing(8);
    auto* titel = new QLabel(uitleg.titel);
    titel->setTextFormat(Qt::PlainText);
    titel->setObjectName(u"titel"_s);
    titel->setFont(Letters::stijl(Letters::Stijl::headline));
    titel->setWordWrap(true);
    auto* fout = new QLabel(uitleg.fout);
    fout->setTextFormat(Qt::PlainText);
    fout->setObjectName(u"fout"_s);
    fout->setWordWrap(true);
    // Lets the user select the error with the mouse and copy it.
    fout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kolom->addWidget(titel);
    kolom->addWidget(fout);
    if (uitleg.opnieuw) {
        auto* opnieuw = new QLabel(*uitleg.opnieuw);
        opnieuw->setTextFormat(Qt::PlainText);
        opnieuw->setObjectName(u"opnieuw"_s);
        opnieuw->setFont(Letters::callout());
        QPalette p = opnieuw->palette();
        p.setColor(QPalette::WindowText, Palet::secundair());
        opnieuw->setPalette(p);
        opnieuw->setWordWrap(true);
        kolom->addWidget(opnieuw);
    }
    // With a fixed width the wrapped labels have a definite height, so the window around them can
    // size itself.
    setFixedWidth(320);
}

// Only a failure carries an explanation, with the pill's line as its heading; in the other cases
// `reden` and `opnieuw` are ignored.
Verzendpil::Toestand Verzendmelding::toestand(Afloop afloop, const QString& tekst, const QString& reden,
                                              const std::optional<QString>& opnieuw) {
    switch (afloop) {
    case Afloop::geen:
        return {Verzendpil::Stand::bezig, tekst, std::nullopt};
    case Afloop::verstuurd:
        return {Verzendpil::Stand::verstuurd, tekst, std::nullopt};
    case Afloop::klaargezet:
        return {Verzendpil::Stand::klaargezet, tekst, std::nullopt};
    case Afloop::mislukt:
        break;
    }
    return {Verzendpil::Stand::mislukt, tekst, Verzendpil::Uitleg{tekst, reden, opnieuw}};
}

// A send without an outcome counts as running. Otherwise its outcome is mapped case by case, and a
// missing error becomes an empty text.
Verzendpil::Toestand Verzendmelding::toestand(const Mailverzending& verzending) {
    Afloop afloop = Afloop::geen;
    if (const std::optional<Mailverzending::Afloop>& einde = verzending.afloop()) {
        switch (einde->geval) {
        case Mailverzending::Afloop::Geval::verstuurd:
            afloop = Afloop::verstuurd;
            break;
        case Mailverzending::Afloop::Geval::klaargezet:
            afloop = Afloop::klaargezet;
            break;
        case Mailverzending::Afloop::Geval::mislukt:
            afloop = Afloop::mislukt;
            break;
        }
    }
    return toestand(afloop, verzending.tekst(), verzending.fout().value_or(QString()), verzending.opnieuw());
}

// Makes the pill without a parent, so the caller has to place it or delete it. The send must not
// be null, since its state is read at once.
Verzendpil* Verzendmelding::maak(Administratie& administratie,
                                 const std::shared_ptr<Mailverzending>& verzending) {
    QPointer<Administratie> store(&administratie);
    // The pill does not keep the send alive. "Weg" and the updates lock the pointer first and do
    // nothing once the send is gone; the QPointer does the same for the store.
    const std::weak_ptr<Mailverzending> zwak = verzending;
    auto* pil = new Verzendpil(toestand(*verzending), [store, zwak] {
        if (const std::shared_ptr<Mailverzending> v = zwak.lock(); v && store)
            store->sluitMailverzending(v);
    });
    // With the pill as context the connections end when it is destroyed. The slot rereads the full
    // state, so it does not matter which of the signals comes first.
    for (auto sein : {&Mailverzending::afloopGewijzigd, &Mailverzending::gedaanGewijzigd,
                      &Mailverzending::totaalGewijzigd})
        QObject::connect(verzending.get(), sein, pil, [pil, zwak] {
            if (const std::shared_ptr<Mailverzending> v = zwak.lock())
                pil->zetToestand(toestand(*v));
        });
    return pil;
}

// The order of the tests matters: an error reported while other files are still going up leaves
// the state at `bezig`, and turns it into `mislukt` only once `klaar` is true.
Verzendpil::Toestand Oplaadmelding::toestand(bool klaar, const std::optional<QString>& fout,
                                             const QString& tekst) {
    if (!klaar)
        return {Verzendpil::Stand::bezig, tekst, std::nullopt};
    if (fout)
        return {Verzendpil::Stand::mislukt, tekst, Verzendpil::Uitleg{tekst, *fout, opnieuw}};
    return {Verzendpil::Stand::verstuurd, tekst, std::nullopt};
}

Verzendpil* Oplaadmelding::maak(Administratie& administratie,
                                const std::shared_ptr<Bestandsoplading>& oplading) {
    QPointer<Administratie> store(&administratie);
    const std::weak_ptr<Bestandsoplading> zwak = oplading;
    // One translation for both the first state and the later ones, so the two cannot drift apart.
    const auto nu = [](const Bestandsoplading& o) { return toestand(o.klaar(), o.fout(), o.tekst()); };
    auto* pil = new Verzendpil(nu(*oplading), [store, zwak] {
        if (const std::shared_ptr<Bestandsoplading> o = zwak.lock(); o && store)
            store->verwijderOplading(o);
    });
    for (auto sein : {&Bestandsoplading::toegevoegdGewijzigd, &Bestandsoplading::voortgangGewijzigd,
                      &Bestandsoplading::foutGewijzigd, &Bestandsoplading::klaarGewijzigd})
        QObject::connect(oplading.get(), sein, pil, [pil, zwak, nu] {
            if (const std::shared_ptr<Bestandsoplading> o = zwak.lock())
                pil->zetToestand(nu(*o));
        });
    return pil;
}

// Follows the result from the start: one that is already there begins its wait right away. The
// Wekker is kept as a bare pointer and must outlive this object.
Dagmailmelding::Dagmailmelding(std::shared_ptr<Dagmail> dag, Wekker& wekker, QObject* ouder)
    : QObject(ouder), m_dag(std::move(dag)), m_klok(&wekker) {
    connect(m_dag.get(), &Dagmail::uitslagGewijzigd, this, &Dagmailmelding::volgUitslag);
    volgUitslag();
}

// The alarm's callback holds `this`, so a pending alarm has to be cancelled before the object
// goes.
Dagmailmelding::~Dagmailmelding() {
    stopWachten();
}

// The worst outcome wins: with 1 failed and 3 waiting the pill says `mislukt`, with 0 failed and 3
// waiting `klaargezet`. No explanation is given in any case, so "Bekijk" runs the pill's own
// action. Without a run or a result the state is `bezig` with an empty text.
Verzendpil::Toestand Dagmailmelding::toestand(const Dagmail& dag) {
    const std::optional<Dagmail::Uitslag>& uitslag = dag.uitslag();
    if (dag.isBezig() || !uitslag)
        return {Verzendpil::Stand::bezig, dag.isBezig() ? dag.voortgangstekst() : QString(), std::nullopt};
    if (uitslag->mislukt > 0)
        return {Verzendpil::Stand::mislukt, uitslag->tekst(), std::nullopt};
    if (uitslag->wachtend > 0)
        return {Verzendpil::Stand::klaargezet, uitslag->tekst(), std::nullopt};
    return {Verzendpil::Stand::verstuurd, uitslag->tekst(), std::nullopt};
}

Verzendpil* Dagmailmelding::maak(std::shared_ptr<Dagmail> dag, std::function<void()> bekijk, Wekker& wekker) {
    const std::weak_ptr<Dagmail> zwak = dag;
    auto* pil = new Verzendpil(
        toestand(*dag),
        [zwak] {
            if (const std::shared_ptr<Dagmail> d = zwak.lock())
                d->wisUitslag();
        },
        std::move(bekijk));
    pil->setObjectName(u"dagmailmelding"_s);
    // As a child of the pill the follower goes when the pill goes, and with it this share in the
    // daily mail. `dag` is moved away here, so the weak pointer and the first state are taken
    // before.
    auto* melding = new Dagmailmelding(std::move(dag), wekker, pil);
    melding->m_pil = pil;
    pil->installEventFilter(melding);
    for (auto sein : {&Dagmail::bezigMetGewijzigd, &Dagmail::voortgangGewijzigd, &Dagmail::uitslagGewijzigd})
        connect(melding->m_dag.get(), sein, melding, &Dagmailmelding::werkPilBij);
    return pil;
}

void Dagmailmelding::werkPilBij() {
    // A pill that is hidden is brought up to date when it shows again; one being taken down is no
    // pill any more.
    auto* pil = qobject_cast<Verzendpil*>(m_pil.data());
    if (pil && !pil->isHidden())
        pil->zetToestand(toestand(*m_dag));
}

// Only a result that is waiting to be cleared is cleared early. Failures and a running job have no
// wait, so hiding the pill leaves them as they are.
void Dagmailmelding::verborgen() {
    if (!m_wekker)
        return;
    stopWachten();
    wisAlsOngewijzigd();
}

// Only listens in: the base class returns false, so the pill still receives its own events.
bool Dagmailmelding::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::Hide)
        verborgen();
    else if (gebeurtenis->type() == QEvent::Show)
        werkPilBij();
    return QObject::eventFilter(object, gebeurtenis);
}

void Dagmailmelding::volgUitslag() {
    // A new result is judged on its own: the wait for the old one ends without clearing.
    stopWachten();
    // The copy is what wisAlsOngewijzigd compares with later. No result, or one with failures,
    // starts no wait.
    m_gelezen = m_dag->uitslag();
    if (!m_gelezen || m_gelezen->mislukt != 0)
        return;
    m_wekker = m_klok->na(wachttijd, [this] {
        // This alarm has gone off, so its id is dropped first; clearing the result can lead back
        // to stopWachten, which would otherwise cancel a spent alarm.
        m_wekker.reset();
        wisAlsOngewijzigd();
    });
}

// May be called without a wait going on; wacht() is false afterwards.
void Dagmailmelding::stopWachten() {
    if (m_wekker)
        m_klok->annuleer(*m_wekker);
    m_wekker.reset();
}

// Clears only the result that was judged; if another has taken its place, that one stays.
void Dagmailmelding::wisAlsOngewijzigd() {
    if (m_gelezen && m_dag->uitslag() == m_gelezen)
        m_dag->wisUitslag();
}
