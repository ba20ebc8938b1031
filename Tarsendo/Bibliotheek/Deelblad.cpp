/*
 * Builds the sharing sheet once and then keeps it in step with its `Deelbladmodel`. Input goes to
 * the model, whose `gewijzigd` plans one queued `werkBij`; that refreshes the link card, the mail
 * card, the earlier links and the error. The link card is made anew each time, while the mail
 * fields stay and are only written where they differ from the model. The first show starts the
 * model's loading.
 */
#include "Tarsendo/Bibliotheek/Deelblad.h"

#include "Kern/Ouderportaal/Mailtoadres.h"
#include "Tarsendo/Bibliotheek/Eerderelinks.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Mailprogramma.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The link's address on a subtle rounded field, selectable.
class Adresveld : public QWidget {
public:
    explicit Adresveld(const QString& adres) {
        setObjectName(u"adres"_s);
        auto* lagen = new QVBoxLayout(this);
        lagen->setContentsMargins(10, 8, 10, 8);
        m_label = tekstlabel(adres, Letters::vasteBreedte(Letters::Stijl::caption), Palet::primair(), true);
        m_label->setObjectName(u"adrestekst"_s);
        m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_label->setWordWrap(true);
        // At most three lines.
        m_label->setMaximumHeight(3 * m_label->fontMetrics().lineSpacing() + 2);
        lagen->addWidget(m_label);
    }
    QLabel* label() const { return m_label; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Palet::tweedevlak());
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }

private:
    QLabel* m_label;
};

QWidget* klokregel(const QString& tekst) {
    auto* regel = new QWidget;
    regel->setObjectName(u"geldigheid"_s);
    auto* rij = new QHBoxLayout(regel);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(5);
    auto* teken = new QLabel;
    const QFont letters = Letters::caption();
    // The clock is as tall as the letters' ascent and drawn at the screen's pixel ratio, so it
    // matches the first line of text and stays sharp.
    teken->setPixmap(Iconen::beeld(u"clock"_s, Palet::secundair(), QFontMetrics(letters).ascent(),
                                   regel->devicePixelRatioF()));
    rij->addWidget(teken, 0, Qt::AlignTop);
    QLabel* label = tekstlabel(tekst, letters, Palet::secundair(), true);
    label->setObjectName(u"geldigheidstekst"_s);
    rij->addWidget(label, 1);
    return regel;
}

} // namespace

// Without an `opener` the sheet picks one by scheme: `mailto` goes to the mail program, every
// other address to the desktop's default handler. A given opener receives both kinds.
Deelblad::Deelblad(Administratie& administratie, Deelstuk stuk, std::optional<Leerling> leerling,
                   QWidget* ouder, const Klok& klok, Opener opener)
    : QDialog(ouder), m_opener(opener ? std::move(opener) : Opener([](const QUrl& adres) {
        // A mail opens as every mail does, its content kept out of the log.
        return adres.scheme() == u"mailto" ? Mailprogramma::open(adres) : QDesktopServices::openUrl(adres);
    })) {
    setObjectName(u"deelblad"_s);
    setWindowTitle(u"Delen"_s);
    setWindowModality(Qt::WindowModal);
    Platform::vasteBladmaat(this, 520, hoogte(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);
    // A child of the sheet, so it goes when the sheet goes. Its coroutines may still be waiting
    // then, which is why they guard themselves.
    m_model = new Deelbladmodel(administratie, std::move(stuk), std::move(leerling), klok, this);
    Deelbladmodel* model = m_model;

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(Sluitkruis::metKop(new Bladkop(model->titel()), [this] { reject(); }));

    QScrollArea* schuif = rolvlak(Qt::ScrollBarAsNeeded);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    // The link.
    Blokkaart* linkkaart = Blokkaart::metKolom(10);
    linkkaart->setObjectName(u"linkkaart"_s);
    m_link = new QVBoxLayout;
    m_link->setContentsMargins(0, 0, 0, 0);
    m_link->setSpacing(10);
    linkkaart->kolom()->addLayout(m_link);
    kolom->addWidget(linkkaart);

    // The mail: its fields stay, so typing is never interrupted by a redraw.
    m_mailkaart = Blokkaart::metKolom(6);
    m_mailkaart->setObjectName(u"mailkaart"_s);
    m_draaiwiel = new Draaiwiel;
    m_draaiwiel->setObjectName(u"bezig"_s);
    m_mailkaart->kolom()->addWidget(new Kaartkop(u"Mailen"_s, u"envelope"_s, m_draaiwiel));
    auto* rijen = new QVBoxLayout;
    rijen->setContentsMargins(0, 0, 0, 0);
    rijen->setSpacing(0);
    // Asked once, while building. Without a choice `m_keuze` stays null, and `bouwMail` tests for
    // that before touching it.
    const bool keuze = model->toontKeuze();
    if (keuze) {
        m_keuze = new QComboBox;
        m_keuze->setObjectName(u"naarkeuze"_s);
        for (const Deelbladmodel::Adreskeuze& k : model->adreskeuzes())
            m_keuze->addItem(k.tekst, k.waarde);
        // `activated` fires on the teacher's choice only, not when `bouwMail` sets the index, so a
        // redraw does not write back to the model. The entry for another address carries an empty
        // value: choosing it empties the recipient, and the address field appears.
        connect(m_keuze, &QComboBox::activated, model,
                [this, model](int i) { model->zetNaar(m_keuze->itemData(i).toString()); });
        m_keuzerij = new Formregel(u"Naar"_s, m_keuze, false, true);
        rijen->addWidget(m_keuzerij);
    }
    m_naar = new QLineEdit;
    m_naar->setObjectName(u"naar"_s);
    m_naar->setPlaceholderText(u"naam@voorbeeld.be"_s);
    // `textEdited` stays silent on `setText`, so filling in the field from the model causes no
    // echo.
    connect(m_naar, &QLineEdit::textEdited, model, &Deelbladmodel::zetNaar);
    m_adresrij = new Formregel(u"E-mailadres"_s, m_naar, false, !keuze);
    rijen->addWidget(m_adresrij);
    m_adresfout = tekstlabel({}, Letters::caption(), Palet::oranje(), true);
    m_adresfout->setObjectName(u"adresfout"_s);
    rijen->addWidget(m_adresfout);
    m_bericht = new QPlainTextEdit;
    m_bericht->setObjectName(u"bericht"_s);
    m_bericht->setPlaceholderText(u"Een woordje erbij — optioneel"_s);
    m_bericht->setFont(Letters::body());
    // Tab moves on to the next field instead of typing a tab in the message.
    m_bericht->setTabChangesFocus(true);
    // The model ignores a text it already has; the height is adjusted here because the redraw
    // leaves this field alone.
    connect(m_bericht, &QPlainTextEdit::textChanged, model, [this, model] {
        model->zetBericht(m_bericht->toPlainText());
        groeiBericht();
    });
    rijen->addWidget(new Formregel(u"Bericht"_s, m_bericht));
    m_mailkaart->kolom()->addLayout(rijen);
    auto* verzendrij = new QHBoxLayout;
    verzendrij->setContentsMargins(0, 4, 0, 0);
    verzendrij->setSpacing(8);
    m_mailregel = tekstlabel({}, Letters::caption(), Palet::tertiair(), true);
    m_mailregel->setObjectName(u"mailregel"_s);
    verzendrij->addWidget(m_mailregel, 1);
    m_verstuur = new Pilknop(u"Verstuur"_s, u"paperplane"_s, {true, false, false});
    m_verstuur->setObjectName(u"verstuur"_s);
    connect(m_verstuur, &QAbstractButton::clicked, model, [model] { model->verstuur(); });
    verzendrij->addWidget(m_verstuur);
    m_mailkaart->kolom()->addLayout(verzendrij);
    m_antwoord = tekstlabel(model->antwoordregel(), Letters::caption(), Palet::tertiair(), true);
    m_antwoord->setObjectName(u"antwoordregel"_s);
    m_mailkaart->kolom()->addWidget(m_antwoord);
    kolom->addWidget(m_mailkaart);

    // Shared earlier.
    m_eerderekaart = Blokkaart::metKolom(6);
    m_eerderekaart->setObjectName(u"eerdere"_s);
    m_eerderekaart->kolom()->addWidget(new Kaartkop(u"Eerder gedeeld"_s, u"clock.arrow.circlepath"_s));
    m_eerdere = new QVBoxLayout;
    // The negative margins let the rows reach 11 pixels further out than the card's heading on
    // both sides.
    m_eerdere->setContentsMargins(-11, 0, -11, 0);
    m_eerdere->setSpacing(0);
    m_eerderekaart->kolom()->addLayout(m_eerdere);
    kolom->addWidget(m_eerderekaart);

    m_fout = tekstlabel({}, Letters::callout(), Palet::rood(), true);
    m_fout->setObjectName(u"fout"_s);
    kolom->addWidget(m_fout);
    // Takes up the spare height, so that the cards stay together at the top when they do not fill
    // the sheet.
    kolom->addStretch(1);
    schuif->setWidget(inhoud);
    lagen->addWidget(schuif, 1);

    // No text has changed yet, so the starting height of two lines has to be set here.
    groeiBericht();
    // Connected last, since `werkBij` touches every widget made above. The direct call after it
    // fills the sheet before it is first shown.
    connect(model, &Deelbladmodel::gewijzigd, this, &Deelblad::planBijwerken);
    werkBij();
}

int Deelblad::hoogte(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar.value_or(640), 380, 640);
}

void Deelblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    // A sheet can be shown more than once, for instance after being hidden; loading again would
    // read the links again and could fill in a recipient the teacher had cleared.
    if (m_begonnen)
        return;
    m_begonnen = true;
    // The returned task is not awaited: the coroutine runs on by itself and reports through
    // `gewijzigd`.
    m_model->open();
}

// Two lines to begin with, up to four as the message grows; then it scrolls.
void Deelblad::groeiBericht() {
    // For a `QPlainTextEdit` the document's height counts lines, not pixels. One line gives 2,
    // three give 3 and seven give 4.
    const int regels = std::clamp(static_cast<int>(m_bericht->document()->size().height()), 2, 4);
    const QMargins marge = m_bericht->contentsMargins();
    // With 3 lines of 17 pixels, a document margin of 4 and no contents margins this makes 51 + 8
    // + 4 = 63 pixels.
    const int hoogte = regels * m_bericht->fontMetrics().lineSpacing() +
                       2 * static_cast<int>(m_bericht->document()->documentMargin()) + marge.top() +
                       marge.bottom() + 4;
    m_bericht->setFixedHeight(hoogte);
}

// Several changes in one turn of the event loop give one redraw. The queue is also needed because
// a click on a button in the link card changes the model: a direct redraw would clear away that
// button while its `clicked` is still being handled.
void Deelblad::planBijwerken() {
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Deelblad::werkBij, Qt::QueuedConnection);
}

void Deelblad::werkBij() {
    // Cleared before the work, so that a change during the redraw plans a new one instead of
    // getting lost.
    m_gepland = false;
    bouwLink();
    bouwMail();
    bouwEerdere();
    const std::optional<QString>& fout = m_model->fout();
    m_fout->setVisible(fout.has_value());
    zetTekst(m_fout, fout.value_or(QString()), alineagrens);
}

// Clears the card and fills it from the model. The button that makes a link is there only while
// there is no new link, so it comes back after that link is revoked.
void Deelblad::bouwLink() {
    Lagen::leeg(m_link);
    Deelbladmodel* model = m_model;
    Pilknop* maak = nullptr;
    if (!model->nieuwe()) {
        maak = new Pilknop(u"Maak een link"_s, u"plus"_s, {true, false, false});
        maak->setObjectName(u"maakLink"_s);
        maak->setEnabled(model->kanMaken());
        connect(maak, &QAbstractButton::clicked, model, [model] { model->maakLink(); });
    }
    m_link->addWidget(new Kaartkop(u"Link"_s, u"link"_s, maak));

    auto* bestand = new QWidget;
    bestand->setObjectName(u"bestand"_s);
    auto* bestandkolom = new QVBoxLayout(bestand);
    bestandkolom->setContentsMargins(0, 0, 0, 0);
    bestandkolom->setSpacing(3);
    bestandkolom->addWidget(
        tekstlabel(ingekort(model->stuk().titel), Letters::callout(QFont::Medium), Palet::primair(), true));
    QLabel* regel = tekstlabel(ingekort(model->bestandsregel()),
                               Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair(), true);
    regel->setObjectName(u"bestandsregel"_s);
    bestandkolom->addWidget(regel);
    m_link->addWidget(bestand);

    const std::optional<QUrl> adres = model->adres();
    // Without a new link, or without a sharing service to give its address, the card ends after
    // the file's name and details.
    if (!adres)
        return;
    m_link->addWidget(new Adresveld(adres->toString()));
    m_link->addWidget(klokregel(model->geldigheidsregel()));
    if (const std::optional<QString> waarschuwing = model->linkregel()) {
        QLabel* regel = tekstlabel(*waarschuwing, Letters::caption(), Palet::oranje(), true);
        regel->setObjectName(u"linkregel"_s);
        m_link->addWidget(regel);
    }
    auto* knoppen = new QHBoxLayout;
    knoppen->setContentsMargins(0, 0, 0, 0);
    knoppen->setSpacing(6);
    auto* kopieer = new Pilknop(model->kopieertekst(), u"doc.on.doc"_s, {true, false, false});
    kopieer->setObjectName(u"kopieer"_s);
    // `kopieer` also marks the link as copied, and the redraw this causes asks the model for the
    // button's text again.
    connect(kopieer, &QAbstractButton::clicked, model,
            [model] { QGuiApplication::clipboard()->setText(model->kopieer()); });
    knoppen->addWidget(kopieer);
    auto* delen = new Pilknop(u"Delen…"_s, u"square.and.arrow.up"_s, {true, false, false});
    delen->setObjectName(u"delen"_s);
    connect(delen, &QAbstractButton::clicked, this, &Deelblad::deel);
    knoppen->addWidget(delen);
    knoppen->addStretch(1);
    auto* intrekken = new Pilknop(u"Intrekken"_s, {}, {true, true, false});
    intrekken->setObjectName(u"intrekken"_s);
    // Held back while a request runs; the same button in the list of earlier links is not.
    intrekken->setEnabled(!model->bezig());
    // Dereferencing holds here, because `adres()` has a value only when there is a new link. The
    // button keeps its own copy, since revoking clears the model's link.
    const Deellink link = *model->nieuwe();
    connect(intrekken, &QAbstractButton::clicked, model, [model, link] { model->trekIn(link); });
    knoppen->addWidget(intrekken);
    m_link->addLayout(knoppen);
}

// Brings the existing fields in line with the model, without replacing them, so that focus and
// half-typed text survive a redraw.
void Deelblad::bouwMail() {
    Deelbladmodel* model = m_model;
    m_mailkaart->setVisible(model->toontLink());
    m_draaiwiel->setVisible(model->bezig());
    if (m_keuze) {
        // While the address field shows, the empty value is looked up, which is the entry for
        // another address. With two known addresses A and B, recipient B gives index 1 and an
        // unknown one index 2. Nothing found gives -1 and leaves the choice as it stands.
        const int plek = m_keuze->findData(model->toontAdresveld() ? QString() : model->naar());
        if (plek >= 0 && plek != m_keuze->currentIndex())
            m_keuze->setCurrentIndex(plek);
    }
    // Where there is a choice, typing one of the pupil's known addresses in full hides this field
    // and selects that address in the list.
    m_adresrij->setVisible(model->toontAdresveld());
    // Compared first, because `setText` moves the cursor to the end, which would disturb typing in
    // the middle of an address.
    if (m_naar->text() != model->naar())
        m_naar->setText(model->naar());
    const std::optional<QString> adresfout = model->adresfout();
    m_adresfout->setVisible(adresfout.has_value());
    zetTekst(m_adresfout, adresfout.value_or(QString()));
    m_verstuur->setText(model->verstuurtekst());
    m_verstuur->setEnabled(model->kanVersturen());
    zetTekst(m_mailregel, model->mailregel());
    zetTekst(m_antwoord, model->antwoordregel(), alineagrens);
}

// The model leaves the new link out of these rows, so it is not listed twice on the sheet. Without
// rows the whole card disappears.
void Deelblad::bouwEerdere() {
    Deelbladmodel* model = m_model;
    QList<Eerderelinks::Rij> rijen;
    for (const Deellink& link : model->eerdere())
        rijen.append({link, ingekort(Deelbladmodel::eerdereTitel(link)),
                      Deelbladmodel::eerdereOndertitel(link), model->geldigheid(link), model->isGeldig(link),
                      u"eerder-"_s + link.id});
    m_eerderekaart->setVisible(!rijen.isEmpty());
    // "Intrekken" stays available while another mail or revocation runs.
    Eerderelinks::vul(m_eerdere, rijen, model, [model](const Deellink& link) { model->trekIn(link); });
}

// Comes back empty when there is no address. The opening actions hold copies of the address and
// the opener, so they use the link for which the menu was made, even if the model changes while it
// is open.
QMenu* Deelblad::maakDeelmenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(u"deelmenu"_s);
    Deelbladmodel* model = m_model;
    const std::optional<QUrl> adres = model->adres();
    if (!adres)
        return menu;
    const QUrl url = *adres;
    const Opener opener = m_opener;
    menu->addAction(u"Openen in de browser"_s, this, [opener, url] { opener(url); });
    menu->addAction(u"Mailen met je mailprogramma"_s, this, [opener, url] {
        // Subject and message stay empty, as the system's share menu leaves them.
        opener(Mailtoadres::maak({}, {}, url.toString()));
    });
    // Through the model, not the copied address, so that this too marks the link as copied.
    menu->addAction(u"Kopieer"_s, model,
                    [model] { QGuiApplication::clipboard()->setText(model->kopieer()); });
    return menu;
}

void Deelblad::deel() {
    QMenu* menu = maakDeelmenu();
    // `popup` returns at once, so the menu has to clean itself up. Qt deletes it later, from the
    // event loop, so a chosen action still runs.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
}
