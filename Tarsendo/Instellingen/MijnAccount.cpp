/*
 * Builds the account page and keeps it in step with its model. A change in the model leads to
 * toon, which updates the name card in place and replaces the contents of the sign-in, code and
 * hints cards. When an account appears or disappears, toon hands over to bouw, which builds the
 * whole page anew or puts a placeholder there. Input goes the other way, from the fields and
 * buttons to the model, whose next change brings the result back on screen. Changing the code,
 * adding a password and deleting the account each open a dialog through openBlad.
 */
#include "Tarsendo/Instellingen/MijnAccount.h"

#include "Diensten/Sessie.h"
#include "Kern/Account/Voorwaarden.h"
#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Instellingen/Accountverwijdering.h"
#include "Tarsendo/Instellingen/Instellingsanker.h"
#include "Tarsendo/Instellingen/Paginakolom.h"
#include "Tarsendo/Instellingen/Stappenplanterug.h"
#include "Tarsendo/Instellingen/Wachtwoordtoevoeging.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/VraagtInternet.h"
#include "Tarsendo/Toegang/Codevraag.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* uitlegtekst(const QString& tekst, bool fout = false) {
    auto* label = new QLabel(tekst);
    // Plain text, so an address or an error message with markup characters in it is shown
    // literally.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(Letters::stijl(Letters::Stijl::callout));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, fout ? Palet::oranje() : Palet::secundair());
    label->setPalette(p);
    return label;
}

// A symbol before a text on one line.
QWidget* metSymbool(const QString& symbool, const QColor& kleur, QLabel* tekst, qreal verhouding) {
    auto* rij = new QWidget;
    auto* lagen = new QHBoxLayout(rij);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(6);
    auto* teken = new QLabel;
    teken->setObjectName(u"symbool:"_s + symbool);
    teken->setPixmap(Iconen::beeld(symbool, kleur, 14, verhouding));
    teken->setFixedSize(14, 14);
    lagen->addWidget(teken);
    lagen->addWidget(tekst, 1);
    return rij;
}

// A sign-in method: a line above it unless it is the first, the symbol and the text on one line,
// cut in the middle when too long (an address keeps its start and its domain).
QWidget* methoderij(const QString& tekst, const QString& symbool, bool eerste, qreal verhouding) {
    auto* rij = new QWidget;
    rij->setObjectName(u"methode"_s);
    auto* kolom = new QVBoxLayout(rij);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    if (!eerste) {
        auto* lijn = new Balklijn;
        lijn->setObjectName(u"scheiding"_s);
        kolom->addWidget(lijn);
    }
    Afkaplabel* label = afkaplabel(tekst, Letters::body(), Palet::primair());
    label->zetAfkapwijze(Qt::ElideMiddle);
    kolom->addSpacing(7);
    kolom->addWidget(metSymbool(symbool, Palet::secundair(), label, verhouding));
    kolom->addSpacing(7);
    return rij;
}

// A card with its header and anchor; `inhoud` receives the card's parts.
QWidget* kaart(const QString& titel, const QString& symbool, const QString& anker, QVBoxLayout*& inhoud) {
    Blokkaart* blok = Blokkaart::metKolom(8);
    inhoud = blok->kolom();
    // The header takes place 0 in the column; toon counts on that when it puts changing content at
    // place 1.
    inhoud->addWidget(new Kaartkop(titel, symbool));
    // Room under the card for its shadow: the outline follows the card itself.
    new Instellingsanker(blok, anker, 13, QMargins(0, 0, 0, 4));
    return blok;
}

// A box's own label does not wrap: the hint's name stands beside it on at most two lines, and a
// click on it ticks the box as a click on a label does.
class Vinktekst : public QLabel {
public:
    Vinktekst(const QString& tekst, QCheckBox* vak) : QLabel(tekst), m_vak(vak) {
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
        // From the top, so a third line is cut off whole below the second.
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Measured once, with the font the label has here: a font set later would not change this
        // limit.
        setMaximumHeight(2 * fontMetrics().lineSpacing());
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override {
        // Letting go outside the text cancels the click, as with an ordinary button.
        if (rect().contains(gebeurtenis->position().toPoint()))
            m_vak->click();
    }

private:
    QCheckBox* m_vak;
};

QWidget* hintrij(QCheckBox* vak, const Verborgenhint& hint) {
    auto* rij = new QWidget;
    rij->setObjectName(u"hint:"_s + hint.sleutel);
    auto* laag = new QHBoxLayout(rij);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(6);
    // At the top, so the box stays beside the first line when the title takes two.
    laag->addWidget(vak, 0, Qt::AlignTop);
    laag->addWidget(new Vinktekst(hint.titel, vak), 1);
    return rij;
}

} // namespace

MijnAccount::MijnAccount(Sessie* sessie, Voorkeuren& voorkeuren, Verbinding& verbinding, Wekker& wekker,
                         Administratie* administratie, QWidget* ouder)
    : QWidget(ouder)
    , m_model(sessie, voorkeuren, wekker)
    , m_verbinding(verbinding)
    , m_voorkeuren(voorkeuren)
    , m_administratie(administratie) {
    setObjectName(u"MijnAccount"_s);
    m_laag = new QVBoxLayout(this);
    m_laag->setContentsMargins(0, 0, 0, 0);
    // The page has no other route for refreshing: whatever should become visible must pass through
    // the model and its signal.
    connect(&m_model, &MijnAccountModel::gewijzigd, this, &MijnAccount::toon);
    bouw();
}

QCheckBox* MijnAccount::vinkje(Omgeving omgeving) const {
    // The same test as in codeinhoud, where the boxes are stored: ipad has its own box, another
    // environment gets the computer's.
    return omgeving == Omgeving::ipad ? m_tablet.data() : m_computer.data();
}

void MijnAccount::bouw() {
    // The change that leads here can come from a widget on the old page itself, so that page is
    // hidden at once but destroyed only after the event has been handled.
    if (m_pagina) {
        m_laag->removeWidget(m_pagina);
        m_pagina->hide();
        m_pagina->deleteLater();
    }
    // Cleared before the early return below, so without an account no pointer remains to a field
    // that goes with the old page.
    m_naam = nullptr;
    const auto leerkracht = m_model.leerkracht();
    // Remembers which kind of page stands here. toon compares it with the model to choose between
    // refreshing and rebuilding, so it must be set before toon is called below.
    m_metAccount = leerkracht.has_value();
    if (!leerkracht) {
        m_pagina = new Placeholder(MijnAccountModel::nietAangemeldtekst());
        m_laag->addWidget(m_pagina);
        return;
    }
    auto* pagina = new QWidget;
    QVBoxLayout* kolom = paginakolom(pagina, 640);
    auto* kop = new QVBoxLayout;
    kop->setSpacing(6);
    auto* titel = new QLabel(u"Mijn account"_s);
    titel->setFont(Letters::systeem(19, QFont::DemiBold));
    kop->addWidget(titel);
    m_email = uitlegtekst(leerkracht->email);
    kop->addWidget(m_email);
    kop->addSpacing(4);
    kolom->addLayout(kop);

    // Reused for the cards whose content is fixed: each call of kaart with it moves it to the new
    // card's column, so a card must be filled before the next such call. The cards that toon
    // refills have a column pointer of their own.
    QVBoxLayout* inhoud = nullptr;
    kolom->addWidget(kaart(u"Naam"_s, u"person"_s, u"account.naam"_s, inhoud));
    m_naam = new QLineEdit;
    m_naam->setPlaceholderText(u"Voor- en achternaam"_s);
    m_naam->setFrame(false);
    auto* kader = new Kader(m_naam, Kader::Stijl{.kaal = true});
    kader->setMaximumWidth(360);
    inhoud->addWidget(kader);
    // Left empty here; toon at the end of bouw gives it its text and colour.
    m_naammelding = uitlegtekst({});
    inhoud->addWidget(m_naammelding);
    // textEdited reports typing and not setText, so a name that toon puts in the field does not
    // return to the model as an edit.
    connect(m_naam, &QLineEdit::textEdited, &m_model, &MijnAccountModel::zetNaam);

    kolom->addWidget(kaart(u"Aanmelden"_s, u"person.badge.key"_s, u"account.aanmelden"_s, m_aanmelden));
    kolom->addWidget(kaart(MijnAccountModel::codetitel(), u"lock"_s, u"account.code"_s, m_code));
    kolom->addWidget(kaart(u"Uitleg"_s, u"info.circle"_s, u"account.uitleg"_s, m_uitleg));
    // These parts are added while the card holds just its header. toon later inserts the hints at
    // place 1, which gives header, hints, line and then this row. Without an administration the
    // row is left out.
    if (m_administratie) {
        m_uitleg->addWidget(new Balklijn);
        m_uitleg->addWidget(new Stappenplanterug(*m_administratie, m_voorkeuren));
    }

    kolom->addWidget(kaart(u"Voorwaarden"_s, u"doc.text"_s, u"account.voorwaarden"_s, inhoud));
    inhoud->addWidget(
        uitlegtekst(u"Je account is van jou alleen: je deelt je aanmelding niet met collega\u2019s. Wat je "
                    u"oplaadt blijft "
                    u"jouw verantwoordelijkheid \u2014 partituren zijn in de regel auteursrechtelijk "
                    u"beschermd, en of je ze "
                    u"mag kopi\u00ebren en doorgeven hangt af van de rechten die je daarvoor hebt."_s));
    const QString adres = Voorwaarden::voorwaardenadres();
    // Without a usable address the card keeps its text and has no link.
    if (QUrl(adres).isValid() && !adres.isEmpty()) {
        // The address lands inside a quoted attribute of rich text, so it is escaped: a quote or
        // an ampersand in it would otherwise break the link.
        auto* link =
            new QLabel(u"<a href=\"%1\">Lees de gebruiksvoorwaarden</a>"_s.arg(adres.toHtmlEscaped()));
        link->setTextFormat(Qt::RichText);
        link->setFont(Letters::stijl(Letters::Stijl::callout));
        connect(link, &QLabel::linkActivated, this,
                [](const QString& a) { QDesktopServices::openUrl(QUrl(a)); });
        inhoud->addWidget(link);
    }

    kolom->addWidget(kaart(u"Account verwijderen"_s, u"trash"_s, u"account.verwijderen"_s, inhoud));
    inhoud->addWidget(
        uitlegtekst(u"Je account en alles wat erin staat verdwijnen, op elk toestel. Dit kan niet "
                    u"ongedaan gemaakt worden."_s));
    auto* verwijder = new Pilknop(u"Account verwijderen\u2026"_s, {}, Pilknop::Stijl{.rood = true});
    verwijder->setObjectName(u"accountVerwijderen"_s);
    connect(verwijder, &Pilknop::clicked, this, [this] { openBlad(MijnAccountModel::Blad::verwijderen); });
    auto* rij = new QHBoxLayout;
    rij->addWidget(verwijder);
    rij->addStretch();
    inhoud->addLayout(rij);
    kolom->addStretch();

    // Set before toon runs, because toon looks for the scroll area inside m_pagina.
    m_pagina = pagina;
    m_laag->addWidget(pagina);
    // Fills in what was left empty above. m_metAccount now matches the model, so this call
    // refreshes and does not come back to bouw.
    toon();
}

// Makes a new widget from the model's present state and leaves placing it to toon. Nothing in it
// is updated afterwards: a message, a busy bar or a disabled button changes because the next toon
// replaces the whole part.
QWidget* MijnAccount::aanmeldinhoud() {
    auto* w = new QWidget;
    auto* laag = new QVBoxLayout(w);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(8);
    const Aanmeldmethoden methoden = m_model.methoden();
    QList<std::pair<QString, QString>> rijen;
    if (methoden.apple)
        rijen.append({u"Met Apple"_s, u"apple.logo"_s});
    if (methoden.google)
        rijen.append({u"Met Google"_s, u"g.circle"_s});
    if (methoden.wachtwoordadres)
        rijen.append({u"Met e-mailadres en wachtwoord: "_s + *methoden.wachtwoordadres, u"envelope"_s});
    if (!rijen.isEmpty()) {
        auto* lijst = new QVBoxLayout;
        lijst->setSpacing(0);
        // Only row 0 goes without a line above it. With Google and a password but no Apple, Google
        // is row 0 and the line stands above the password row.
        for (qsizetype i = 0; i < rijen.size(); ++i)
            lijst->addWidget(methoderij(rijen[i].first, rijen[i].second, i == 0, devicePixelRatioF()));
        laag->addLayout(lijst);
    }
    // A password address decides the rest of the card: with one, the password can be changed by
    // mail; without one, the page offers to add it.
    if (methoden.wachtwoordadres) {
        laag->addWidget(
            uitlegtekst(u"Op een toestel dat je met collega\u2019s deelt, meld je je aan met je "
                        u"e-mailadres en wachtwoord: aanmelden met Apple of Google loopt daar via "
                        u"het account dat op dat toestel zelf aangemeld is. Je komt in hetzelfde "
                        u"account, met dezelfde leerlingen en lessen."_s));
        auto* knop = new Balkknop(u"Wachtwoord wijzigen\u2026"_s);
        // Disabled while a mail is being sent, so a second click cannot ask for another one.
        knop->setEnabled(!m_model.stuurt());
        connect(knop, &Balkknop::clicked, &m_model, &MijnAccountModel::vraagWachtwoordmail);
        auto* rij = new QHBoxLayout;
        rij->setSpacing(10);
        rij->addWidget(VraagtInternet::rond(knop, m_verbinding));
        if (m_model.stuurt()) {
            auto* wacht = new QProgressBar;
            wacht->setObjectName(u"stuurt"_s);
            // A range from 0 to 0 turns the bar into a busy indicator without a percentage.
            wacht->setRange(0, 0);
            wacht->setTextVisible(false);
            wacht->setMaximumWidth(60);
            rij->addWidget(wacht);
        }
        rij->addStretch();
        laag->addLayout(rij);
        if (!m_model.wachtwoordmelding().isEmpty())
            laag->addWidget(uitlegtekst(m_model.wachtwoordmelding()));
        if (!m_model.wachtwoordfout().isEmpty())
            laag->addWidget(uitlegtekst(m_model.wachtwoordfout(), true));
    } else {
        laag->addWidget(uitlegtekst(
            u"Voeg een e-mailadres en wachtwoord toe als tweede manier om je bij dit account aan te melden. "
            u"Handig op een toestel dat je met collega\u2019s deelt: daar loopt aanmelden met Apple of "
            u"Google via het account dat op dat toestel zelf aangemeld is. Je komt in hetzelfde account, "
            u"met dezelfde leerlingen en lessen."_s));
        auto* knop = new Balkknop(u"E-mailadres en wachtwoord toevoegen\u2026"_s);
        connect(knop, &Balkknop::clicked, this, [this] { openBlad(MijnAccountModel::Blad::wachtwoord); });
        auto* rij = new QHBoxLayout;
        rij->addWidget(knop);
        rij->addStretch();
        laag->addLayout(rij);
    }
    return w;
}

// Like aanmeldinhoud, this builds a fresh part from the model. It also points m_tablet and
// m_computer at the new boxes, so a pointer obtained earlier from vinkje may refer to a box on its
// way out.
QWidget* MijnAccount::codeinhoud() {
    auto* w = new QWidget;
    auto* laag = new QVBoxLayout(w);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(8);
    laag->addWidget(uitlegtekst(u"Op een toestel dat je met collega\u2019s deelt, blijf je aangemeld. "
                                u"Wanneer je de app opnieuw opent, het "
                                u"toestel sluimerde of de app vijf minuten niet vooraan stond, vraagt ze je "
                                u"code. Per soort toestel kies "
                                u"je of dat moet."_s));
    for (Omgeving omgeving : Omgevingen::alle()) {
        auto* vak = new QCheckBox(MijnAccountModel::vinkjetekst(omgeving));
        vak->setChecked(m_model.vraagtCode(omgeving));
        vak->setEnabled(!m_model.slotBezig());
        // The box shows the record: a click asks the session, the box follows its answer.
        connect(vak, &QCheckBox::clicked, this, [this, omgeving, vak](bool aan) {
            // The click has already flipped the box, so it is turned back first, without a toggled
            // signal. A box that was off arrives with aan true, returns to off, and the model is
            // then asked for true. Turning it back comes before the request, so it cannot
            // overwrite an answer the model gives during the call.
            const QSignalBlocker stil(vak);
            vak->setChecked(!aan);
            m_model.zetSlot(aan, omgeving);
        });
        (omgeving == Omgeving::ipad ? m_tablet : m_computer) = vak;
        laag->addWidget(vak);
    }
    const auto leerkracht = m_model.leerkracht();
    // The code row appears when the teacher's record wants the lock. Otherwise the text says that
    // nothing is asked, even if a code is still stored.
    if (leerkracht && leerkracht->wilCodeslot()) {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(10);
        // A stored code gives a grey check mark and a button to change it; without one the state
        // turns orange and the button offers to choose one.
        const bool code = leerkracht->ontgrendelcode.has_value();
        QLabel* stand = uitlegtekst(code ? u"Code ingesteld"_s : u"Nog geen code"_s, !code);
        stand->setWordWrap(false);
        QWidget* toestand =
            metSymbool(code ? u"checkmark.circle"_s : u"exclamationmark.circle"_s,
                       code ? Palet::secundair() : Palet::oranje(), stand, devicePixelRatioF());
        // Keeps the state at its own width: its text stretches inside the row and would otherwise
        // push the button away.
        toestand->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        rij->addWidget(toestand);
        auto* knop = new Pilknop(code ? u"Code wijzigen\u2026"_s : u"Code kiezen\u2026"_s, {},
                                 Pilknop::Stijl{.gevuld = true});
        connect(knop, &Pilknop::clicked, this, [this] { openBlad(MijnAccountModel::Blad::code); });
        rij->addWidget(knop);
        rij->addStretch();
        laag->addLayout(rij);
    } else {
        laag->addWidget(
            uitlegtekst(u"Overal uit: de app vraagt niets en gaat meteen open. Kies dit alleen wanneer "
                        u"je je toestellen met niemand deelt."_s));
    }
    if (!m_model.slotfout().isEmpty())
        laag->addWidget(uitlegtekst(m_model.slotfout(), true));
    return w;
}

QWidget* MijnAccount::uitleginhoud() {
    auto* w = new QWidget;
    auto* laag = new QVBoxLayout(w);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(6);
    // With nothing hidden there is nothing to tick, so the buttons and the list are left out.
    if (m_model.weggeklikt().isEmpty()) {
        laag->addWidget(
            uitlegtekst(u"Er is geen uitleg verborgen. Wat je onder een veld of achter een \u24d8 "
                        u"wegklikt, komt hier te staan."_s));
        return w;
    }
    auto* rij = new QHBoxLayout;
    rij->setSpacing(10);
    QLabel* vraag = uitlegtekst(u"Vink aan wat je terug wil zien."_s);
    vraag->setWordWrap(false);
    rij->addWidget(vraag);
    rij->addStretch();
    // In the link style: it only ticks, "Opnieuw tonen" beside it does the work.
    auto* allesNiets = new QToolButton;
    allesNiets->setObjectName(u"allesOfNiets"_s);
    allesNiets->setText(m_model.allesOfNietstekst());
    allesNiets->setAutoRaise(true);
    allesNiets->setFont(Letters::callout());
    allesNiets->setCursor(Qt::PointingHandCursor);
    allesNiets->setStyleSheet(u"QToolButton { color: %1; border: none; padding: 0; }"_s.arg(
        Palet::systeemaccent().name(QColor::HexRgb)));
    // The ticks live in the model, not in the boxes: the button changes them there and the list is
    // drawn again from them.
    connect(allesNiets, &QToolButton::clicked, &m_model, &MijnAccountModel::kiesAllesOfNiets);
    rij->addWidget(allesNiets);
    auto* opnieuw = new Pilknop(u"Opnieuw tonen"_s, {}, Pilknop::Stijl{.gevuld = true});
    // Enabled once at least one hint is ticked.
    opnieuw->setEnabled(!m_model.terughalen().isEmpty());
    connect(opnieuw, &Pilknop::clicked, &m_model, &MijnAccountModel::toonOpnieuw);
    rij->addWidget(opnieuw);
    laag->addLayout(rij);
    for (const Verborgenhint& hint : m_model.weggeklikt()) {
        auto* vak = new QCheckBox;
        // The box has no text of its own because the title is a separate label, so assistive
        // technology gets the title this way.
        vak->setAccessibleName(hint.titel);
        // Set before the connection below, so drawing the stored state is not reported to the
        // model as a new choice.
        vak->setChecked(m_model.terughalen().contains(hint.sleutel));
        // The lambda outlives the loop, so it gets its own copy of the key and not a reference to
        // the hint.
        const QString sleutel = hint.sleutel;
        connect(vak, &QCheckBox::toggled, this,
                [this, sleutel](bool aan) { m_model.zetTerughalen(sleutel, aan); });
        laag->addWidget(hintrij(vak, hint));
    }
    return w;
}

void MijnAccount::toon() {
    // Signing in or out changes the whole page, not just the cards. bouw updates m_metAccount and,
    // when there is an account, calls toon again for the contents.
    if (m_metAccount != m_model.leerkracht().has_value()) {
        bouw();
        return;
    }
    if (!m_metAccount)
        return;
    // The checks above make sure that there is a teacher here.
    m_email->setText(m_model.leerkracht()->email);
    const bool fout = !m_model.naamfout().isEmpty();
    m_naammelding->setText(fout ? m_model.naamfout()
                                : u"Zo sta je in de app en zo zien collega\u2019s je wanneer je deelt."_s);
    // The label stays while its message changes, so the colour is set each time; an error's orange
    // would otherwise remain after the error is gone.
    QPalette p = m_naammelding->palette();
    p.setColor(QPalette::WindowText, fout ? Palet::oranje() : Palet::secundair());
    m_naammelding->setPalette(p);
    // Written only when different: setText moves the cursor to the end, which would disturb
    // someone typing in the middle of the name.
    if (m_naam->text() != m_model.naam())
        m_naam->setText(m_model.naam());
    // Drawn anew: the old parts go once the event that changed them has been handled.
    // The new part takes the old one's place, right under the card's header, so what a card holds
    // after it stays after it.
    const auto vervang = [](QPointer<QWidget>& oud, QVBoxLayout* in, QWidget* nieuw) {
        // The new part goes in first and pushes the old one from place 1 to 2, after which the old
        // one is taken out. In the hints card, header, old, line becomes header, new, old, line
        // and then header, new, line. On the first fill there is no old part and the insertion is
        // all that happens.
        in->insertWidget(1, nieuw);
        if (oud) {
            in->removeWidget(oud);
            oud->hide();
            oud->deleteLater();
        }
        oud = nieuw;
    };
    // The part is built in full before vervang touches the old one. The old one may hold the
    // button whose click is being handled, which is why vervang hides it and defers its deletion.
    vervang(m_aanmeldinhoud, m_aanmelden, aanmeldinhoud());
    vervang(m_codeinhoud, m_code, codeinhoud());
    vervang(m_uitleginhoud, m_uitleg, uitleginhoud());
    // The new parts show a moment later; the scroll area then measures its page again.
    if (auto* rol = m_pagina->findChild<QScrollArea*>())
        QTimer::singleShot(0, rol, [rol] { rol->setWidgetResizable(true); });
}

// Runs each time the page is shown, not just the first time, so the model gets its cue again when
// someone returns to it.
void MijnAccount::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    m_model.verschijn();
    m_model.laadWeggeklikt();
}

void MijnAccount::hideEvent(QHideEvent* gebeurtenis) {
    // Hiding includes moving to another page, so what the model still has waiting is saved then
    // and not just on closing.
    m_model.bewaarWachtende();
    QWidget::hideEvent(gebeurtenis);
}

void MijnAccount::openBlad(MijnAccountModel::Blad blad) {
    const auto leerkracht = m_model.leerkracht();
    Sessie* sessie = m_model.sessie();
    // The dialogs take both by reference, so without a teacher or a session nothing opens and the
    // model is not told of a sheet.
    if (!leerkracht || !sessie)
        return;
    // The model hears of the sheet before the dialog exists and hears of its end through the
    // connection below. A new kind of sheet needs both, or the model keeps regarding it as open.
    m_model.openBlad(blad);
    QDialog* venster = nullptr;
    switch (blad) {
    case MijnAccountModel::Blad::code:
        venster = Codevraag::openBlad(window(), *sessie, *leerkracht);
        break;
    case MijnAccountModel::Blad::wachtwoord:
        venster = Wachtwoordtoevoeging::open(window(), *sessie, *leerkracht);
        break;
    case MijnAccountModel::Blad::verwijderen:
        venster = Accountverwijdering::open(window(), *sessie, *leerkracht, m_verbinding);
        break;
    case MijnAccountModel::Blad::geen:
        // No dialog belongs to this value, so it leaves before the connection, which needs one.
        return;
    }
    // finished comes after accepting as well as cancelling, so either way the model learns that
    // the sheet is closed. With this page as context, the call lapses if the page goes first.
    connect(venster, &QDialog::finished, this, [this] { m_model.sluitBlad(); });
}
