/*
 * Lays out the action bar of a lesson sheet and keeps it in step with a Bron, whose functions toon
 * reads again at each refresh. Clicks leave the bar as signals, as a call to the source or as the
 * year-plan action. The constructor that takes a model builds on the Bron one, adds the
 * parent-portal button and refreshes on the model's changes. The mailed mark lies outside the
 * layout, so an event filter on the mail button moves it along.
 */
#include "Tarsendo/Lessen/Lesbladbalk.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Lesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Gemaildvinkje.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Keuzeregel.h"
#include "Tarsendo/Onderdelen/Krimpbalk.h"
#include "Tarsendo/Onderdelen/Lesmomentbalk.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Portaalzin.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Ouderportaal/Ouderportaalknop.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int zijmarge = 20;
constexpr int vinkjemaat = 13;
constexpr int vinkjeverschuiving = 6;

} // namespace

// The functions in the Bron keep a reference to the model, so it must still exist whenever the bar
// refreshes or a reason is chosen.
Lesbladbalk::Lesbladbalk(Lesbladmodel& model, QWidget* ouder)
    : Lesbladbalk(Bron{.afgelast = [&model] { return model.afgelast(); },
                       .mails = [&model] { return model.mails(); },
                       .wachtreden = [&model] { return model.administratie().wachtreden(); },
                       .kiesReden = [&model](Les::Afgelasting::Reden reden) { model.kiesReden(reden); },
                       .redenen = Les::Afgelasting::alleRedenen(),
                       .volgtOnline = [&model] { return model.volgtOnline(); },
                       .metJaarplan = true,
                       .jaarplanhulp = jaarplanhulp,
                       .mailhulp = mailhulp,
                       .kalender = model.kalender()},
                  ouder) {
    // Replaces the plain tooltip that the delegated constructor has already set.
    m_volgtOnline->setToolTip(Portaalzin::waar(volgtOnlinehulp, &model.administratie()));
    m_ouderportaal = new Ouderportaalknop(model.administratie(), model.inschrijving().leerlingId);
    // The row starts with the cancel button at 0, the year plan at 1 and mail at 2, so this button
    // lands at 3, just before "Volgt online". The delegated constructor registered only its own
    // three buttons for shrinking, so this one is added separately.
    m_rij->insertWidget(m_rij->indexOf(m_mail) + 1, m_ouderportaal);
    m_krimp->voegKnopToe(m_ouderportaal);
    connect(&model, &Lesbladmodel::gewijzigd, this, &Lesbladbalk::toon);
}

Lesbladbalk::Lesbladbalk(Bron bron, QWidget* ouder) : QWidget(ouder), m_bron(std::move(bron)) {
    setObjectName(u"lesbladbalk"_s);
    Palet::legPapier(this);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(new Balklijn);
    m_rij = new QHBoxLayout;
    m_rij->setContentsMargins(zijmarge, 9, zijmarge, 9);
    m_rij->setSpacing(10);
    kolom->addLayout(m_rij);

    m_nietDoor = new Balkknop(nietDoortekst, u"calendar.badge.exclamationmark"_s, {.pijl = true});
    m_nietDoor->setObjectName(u"nietDoor"_s);
    connect(m_nietDoor, &QAbstractButton::clicked, this, &Lesbladbalk::toonRedenen);
    m_rij->addWidget(m_nietDoor);

    m_jaarplanknop = new Balkknop(jaarplantekst, u"book"_s);
    m_jaarplanknop->setObjectName(u"jaarplan"_s);
    m_jaarplanknop->setToolTip(platteTip(m_bron.jaarplanhulp));
    // The action is looked up at the click, so zetJaarplan may be called after the bar is built.
    connect(m_jaarplanknop, &QAbstractButton::clicked, this, [this] {
        if (m_jaarplan)
            m_jaarplan();
    });
    m_rij->addWidget(m_jaarplanknop);
    // Only once it is in the bar: shown without a parent it would flash up as a window of its own.
    m_jaarplanknop->setVisible(m_bron.metJaarplan);

    m_mail = new Balkknop(mailtekst, u"paperplane"_s);
    m_mail->setObjectName(u"mailen"_s);
    m_mail->setToolTip(platteTip(m_bron.mailhulp));
    connect(m_mail, &QAbstractButton::clicked, this, &Lesbladbalk::mailGevraagd);
    m_rij->addWidget(m_mail);
    // The mark only shows that mail went out, or waits; it lies over the button's corner and takes no
    // clicks.
    m_vinkje = new Gemaildvinkje(m_bron.mails(), vinkjemaat, false, m_bron.kalender, this);
    // An empty std::function throws when called, so this optional one is tested first, here and in
    // toon.
    if (m_bron.wachtreden)
        m_vinkje->zetWachtreden(m_bron.wachtreden());
    m_vinkje->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_mail->installEventFilter(this);

    m_volgtOnline = new QWidget;
    m_volgtOnline->setObjectName(u"volgtOnline"_s);
    m_volgtOnline->setToolTip(volgtOnlinehulp);
    {
        auto* onlinerij = new QHBoxLayout(m_volgtOnline);
        onlinerij->setContentsMargins(0, 0, 0, 0);
        onlinerij->setSpacing(4);
        auto* bol = new QLabel;
        bol->setPixmap(Iconen::beeld(u"globe", Palet::secundair(), 12, devicePixelRatioF()));
        onlinerij->addWidget(bol);
        onlinerij->addWidget(tekstlabel(volgtOnlinetekst, Letters::caption(), Palet::secundair()));
    }
    m_rij->addWidget(m_volgtOnline);
    // The stretch takes the free room and pushes the note and the question mark to the trailing
    // edge.
    m_rij->addStretch(1);

    m_vanzelf = tekstlabel(bewaartVanzelftekst, Letters::caption(), Palet::tertiair());
    m_vanzelf->setObjectName(u"bewaartVanzelf"_s);
    m_rij->addWidget(m_vanzelf);
    m_vraagteken = new Balkvraagteken;
    m_rij->addWidget(m_vraagteken);

    // Short of room the buttons show only their symbols and the note steps aside.
    m_krimp = new Krimpbalk(this);
    for (Balkknop* knop : {m_nietDoor, m_jaarplanknop, m_mail})
        m_krimp->voegKnopToe(knop);
    m_krimp->voegWijkerToe(m_vanzelf);

    // Runs last, as it uses the mark, the mail button and the online label made above.
    toon();
}

void Lesbladbalk::zetHulp(std::function<void()> hulp, int ruimteVoorHulpknop) {
    m_vraagteken->zetHulp(std::move(hulp));
    // Only the trailing margin grows: room for a button of 40 makes it 20 + 40 = 60. The margin is
    // computed afresh, so repeated calls do not add up.
    m_rij->setContentsMargins(zijmarge, 9, zijmarge + ruimteVoorHulpknop, 9);
}

void Lesbladbalk::toon() {
    const bool afgelast = m_bron.afgelast();
    m_nietDoor->setVisible(!afgelast);
    // A cancelled lesson hides the button the popover belongs to, so an open popover closes with
    // it.
    if (afgelast && m_redenen)
        m_redenen->close();
    m_vinkje->zetMails(m_bron.mails());
    if (m_bron.wachtreden)
        m_vinkje->zetWachtreden(m_bron.wachtreden());
    // Without a function the label stays hidden; the first test keeps the empty one from being
    // called.
    m_volgtOnline->setVisible(m_bron.volgtOnline && m_bron.volgtOnline());
    // Placed again because the mark's size hint is read afresh after its mails and reason were
    // set.
    plaatsVinkje();
}

Ballon* Lesbladbalk::redenen() const {
    return m_redenen;
}

void Lesbladbalk::toonRedenen() {
    // A second click on the button closes the open popover instead of stacking another. The
    // QPointer turns null by itself once the popover is deleted.
    if (m_redenen) {
        m_redenen->close();
        return;
    }
    auto* ballon = new Ballon(this);
    ballon->setObjectName(u"redenen"_s);
    ballon->setAttribute(Qt::WA_DeleteOnClose);
    ballon->setMinimumWidth(200);
    auto* kolom = new QVBoxLayout(ballon);
    kolom->setContentsMargins(6, 6, 6, 6);
    kolom->setSpacing(2);
    QPointer<Lesbladbalk> balk(this);
    for (const Les::Afgelasting::Reden reden : m_bron.redenen) {
        auto* regel = new Keuzeregel(Les::Afgelasting::omschrijving(reden));
        kolom->addWidget(regel);
        // Choosing a reason can bring the bar to toon, which closes the popover already.
        // WA_DeleteOnClose leaves the deletion to the event loop, so the pointer still holds for
        // the close that follows. The reason is captured by value, as the loop variable is gone by
        // the time of the click.
        connect(regel, &QAbstractButton::clicked, ballon, [ballon, balk, reden] {
            if (balk)
                balk->m_bron.kiesReden(reden);
            ballon->close();
        });
    }
    kolom->addSpacing(3);
    kolom->addWidget(new Balklijn);
    kolom->addSpacing(3);
    auto* andere = new Keuzeregel(andereRedentekst);
    andere->setObjectName(u"andereReden"_s);
    kolom->addWidget(andere);
    // Here the popover closes before the signal goes out, so a receiver that opens something finds
    // it out of the way.
    connect(andere, &QAbstractButton::clicked, this, [this, ballon] {
        ballon->close();
        emit andereRedenGevraagd();
    });
    // Kept before it is shown, so that toon and a second click can find it and close it.
    m_redenen = ballon;
    // Above the button: the bar lies at the foot of the window.
    ballon->toonBij(m_nietDoor, Qt::TopEdge);
}

bool Lesbladbalk::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // The filter only watches: the event still goes on to the button. Qt has updated the geometry
    // by the time Move and Resize arrive, so the mark can follow at once.
    if (object == m_mail && (gebeurtenis->type() == QEvent::Move || gebeurtenis->type() == QEvent::Resize ||
                             gebeurtenis->type() == QEvent::Show))
        plaatsVinkje();
    return QWidget::eventFilter(object, gebeurtenis);
}

void Lesbladbalk::plaatsVinkje() {
    const QSize maat = m_vinkje->sizeHint();
    m_vinkje->resize(maat);
    // The button's geometry is in the bar's coordinates, which are also the mark's, so no mapping
    // is needed. With a button at x 100, y 9 and width 80, a mark 13 wide goes to x 100 + 80 + 6 -
    // 13 = 173 and y 9 - 6 = 3, and its right edge lies at 186, 6 past the button's 180.
    const QRect knop = m_mail->geometry();
    // The mark's top-trailing corner on the button's, moved 6 out on both axes.
    m_vinkje->move(knop.x() + knop.width() + vinkjeverschuiving - maat.width(),
                   knop.y() - vinkjeverschuiving);
    // Siblings added to the bar later stack above the mark, so it is brought back to the top.
    m_vinkje->raise();
}
