/*
 * Builds the sheet that mails one pupil about one lesson and turns its clicks into calls on a
 * LesmailbladModel. The constructor makes the model and the recipients card, then passes both to
 * Mailblad::bouwKader, which lays out the other cards and does the first fill. After that, control
 * runs in a loop: a tick or button changes the model, the model emits gewijzigd, and Mailblad
 * calls werkInhoudBij in a later turn of the event loop. That empties three layouts and builds
 * them again from the model, so the rows keep no state of their own.
 */
#include "Tarsendo/Lesmail/Lesmailblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Bibliotheek/Werkkiezer.h"
#include "Tarsendo/Lesmail/Mailvoorbeeldknop.h"
#include "Tarsendo/Lesmail/Mailvoorbeeldvak.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Mailprogramma.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSaveFile>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// bouwKader comes last because it ends in a first call of werkInhoudBij, which uses m_model,
// m_naar, m_afzender and m_deurkop; all four must exist by then. That virtual call reaches this
// class's override, as the base constructor has already finished.
Lesmailblad::Lesmailblad(Administratie& administratie, Inschrijving inschrijving, Lesbladstaat& staat,
                         Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder)
    : Mailblad(ouder) {
    setObjectName(u"lesmailblad"_s);
    setWindowTitle(naam);
    Platform::vasteBladmaat(this, 680, hoogte(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);
    // The model is a child of the sheet and is destroyed with it. Closing the sheet and opening
    // the mail program are handed in as functions, which keeps widgets out of the model.
    m_model = new LesmailbladModel(
        administratie, std::move(inschrijving), staat, std::move(tekeningbeeld), std::move(bewaarBericht),
        [this] { accept(); }, &Mailprogramma::open, Klok::systeem(), this);

    Blokkaart* naar = Blokkaart::metKolom(6);
    naar->kolom()->addWidget(new Kaartkop(u"Naar"_s, u"envelope"_s));
    m_naar = new QVBoxLayout;
    m_naar->setContentsMargins(0, 0, 0, 0);
    m_naar->setSpacing(6);
    naar->kolom()->addLayout(m_naar);
    auto* extra = new QLineEdit;
    extra->setObjectName(u"extraAdres"_s);
    extra->setPlaceholderText(u"naam@voorbeeld.be — optioneel"_s);
    naar->kolom()->addWidget(new Formregel(u"Nog een adres"_s, extra));
    m_afzender = tekstlabel({}, Letters::caption(), Palet::tertiair(), true);
    m_afzender->setObjectName(u"afzender"_s);
    naar->kolom()->addWidget(m_afzender);

    // The preview button sits in a holder of its own, so that bouwDeur can show or hide it in the
    // card's heading without rebuilding that heading.
    m_deurkop = new QWidget;
    auto* deurkoprij = new QHBoxLayout(m_deurkop);
    deurkoprij->setContentsMargins(0, 0, 0, 0);
    LesmailbladModel* model = m_model;
    // The button gets a function rather than a finished preview, so the mail can be composed from
    // the model's state at the moment it is asked for.
    deurkoprij->addWidget(new Mailvoorbeeldknop([model] { return model->voorbeeld(); }));

    // The closing true is intrekkenWacht: bouwEerdere then holds back the withdrawing of earlier
    // links while the model is busy.
    bouwKader(model, {naam, model->ondertitel(), naar, extra, 6,
                      u"Bijvoorbeeld: goed gewerkt vandaag — optioneel"_s, m_deurkop, true});
}

// Returns as soon as the sheet is shown, without waiting for an answer. The sheet deletes itself
// on closing, so a caller that keeps the pointer needs a QPointer or must drop it in time.
Lesmailblad* Lesmailblad::open(Administratie& administratie, Inschrijving inschrijving, Lesbladstaat& staat,
                               Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder) {
    auto* blad = new Lesmailblad(administratie, std::move(inschrijving), staat, std::move(tekeningbeeld),
                                 std::move(bewaarBericht), ouder);
    blad->toonOverOuder();
    return blad;
}

// Without a window the wish is 680, which already lies between the bounds 460 and 760.
int Lesmailblad::hoogte(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar.value_or(680), 460, 760);
}

// Runs once, at the first show event. A QCoro task starts at once, so the starting ticks are set
// before this returns; only the loading of the earlier links can still be under way, and the
// dropped task does not stop it.
void Lesmailblad::begin() {
    m_model->beginKeuze();
}

// Each builder empties its own layout first, so a repeated call replaces rows instead of adding to
// them. The sender label stands outside those layouts and only gets a new text.
void Lesmailblad::werkInhoudBij() {
    bouwStukken();
    bouwNaar();
    bouwDeur();
    zetTekst(m_afzender, m_model->afzenderuitleg(), alineagrens);
}

void Lesmailblad::bouwStukken() {
    Lagen::leeg(m_stukken);
    const bool stukken = bouwStukrijen(LesmailbladModel::geenStukken);
    auto* knoppen = new QHBoxLayout;
    knoppen->setContentsMargins(0, 2, 0, 0);
    knoppen->setSpacing(16);
    auto* partituur = new Pilknop(u"Partituur toevoegen…"_s, u"plus"_s, {});
    partituur->setObjectName(u"partituurToevoegen"_s);
    connect(partituur, &QAbstractButton::clicked, this, &Lesmailblad::kiesPartituur);
    knoppen->addWidget(partituur);
    knoppen->addWidget(materiaalknop());
    knoppen->addStretch(1);
    m_stukken->addLayout(knoppen);
    // The note about links makes sense only when there are rows to tick. The model's own line
    // takes precedence, and the fixed explanation fills in when it has none.
    if (stukken) {
        QLabel* uitleg = tekstlabel(m_model->linkregel().value_or(LesmailbladModel::linkuitleg),
                                    Letters::caption(), Palet::tertiair(), true);
        uitleg->setObjectName(u"linkuitleg"_s);
        m_stukken->addWidget(uitleg);
    }
}

// Shows one tick row for each mail contact, or a hint when there is none, and below that a notice
// when the administration has a reason why this pupil gets no lesson mails. The notice disables
// nothing: the addresses above it can still be ticked.
void Lesmailblad::bouwNaar() {
    Lagen::leeg(m_naar);
    LesmailbladModel* model = m_model;
    const Administratie* administratie = model->administratie();
    const QList<Contactgegeven> contacten = model->mailcontacten();
    if (contacten.isEmpty()) {
        QLabel* leeg = tekstlabel(LesmailbladModel::geenAdres, Letters::callout(), Palet::tertiair(), true);
        leeg->setObjectName(u"geenAdres"_s);
        leeg->setContentsMargins(0, 4, 0, 4);
        m_naar->addWidget(leeg);
    } else {
        QVBoxLayout* rijen = lijst();
        bool eerste = true;
        for (const Contactgegeven& contact : contacten) {
            // Ticks are matched on the address value, not on the contact's id, so two contacts
            // with the same value are ticked and unticked together.
            QCheckBox* vink = vinkje(model->adressen().contains(contact.waarde),
                                     u"Mailen naar "_s + contact.weergavetekst());
            vink->setObjectName(u"adres-"_s + contact.id);
            // The value is copied because the list of contacts is gone by the time the user
            // clicks.
            const QString waarde = contact.waarde;
            connect(vink, &QCheckBox::toggled, model,
                    [model, waarde](bool aan) { model->zetAdres(waarde, aan); });
            const std::optional<QString> onder =
                administratie ? administratie->contactonderschrift(contact, model->inschrijving().leerlingId)
                              : std::nullopt;
            rijen->addWidget(new Tabelrij(contact.waarde, onder, std::nullopt, eerste, vink));
            eerste = false;
        }
        m_naar->addLayout(rijen);
    }
    if (const std::optional<QString> uitleg =
            administratie ? administratie->geenLesmailUitleg(model->leerling()) : std::nullopt) {
        auto* melding = new QWidget;
        melding->setObjectName(u"geenLesmailsGewenst"_s);
        // A plain child widget paints its Window colour only with this switched on; without it the
        // pale red below would not show.
        melding->setAutoFillBackground(true);
        QPalette palet = melding->palette();
        QColor vlak = Palet::rood();
        vlak.setAlphaF(0.07f);
        palet.setColor(QPalette::Window, vlak);
        melding->setPalette(palet);
        auto* kolom = new QVBoxLayout(melding);
        kolom->setContentsMargins(12, 9, 12, 9);
        kolom->setSpacing(2);
        kolom->addWidget(
            tekstlabel(Administratie::geenLesmailTitel, Letters::callout(QFont::DemiBold), Palet::rood()));
        kolom->addWidget(tekstlabel(*uitleg, Letters::callout(), Palet::primair(), true));
        m_naar->addWidget(melding);
    }
}

// The card has two states. Until the links are ready it offers only the button that makes them,
// with its explanation; after that it shows the mail as it will leave and the ways to send it.
void Lesmailblad::bouwDeur() {
    Lagen::leeg(m_deur);
    LesmailbladModel* model = m_model;
    // Set before the early return, so the preview button also disappears when a ready mail becomes
    // unready again.
    m_deurkop->setVisible(model->toontVoorbeeldknop());
    if (!model->linksKlaar()) {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(10);
        rij->addWidget(klaarzetknop());
        if (model->bezig())
            rij->addWidget(tekstlabel(u"Bezig…"_s, Letters::caption(), Palet::secundair()));
        rij->addStretch(1);
        m_deur->addLayout(rij);
        m_deur->addWidget(klaarzetuitleg());
        return;
    }
    // The mail is composed once here, so the subject, the body and the enabled state of the share
    // and copy buttons all describe the same mail.
    const Lesmail mail = model->lesmail();
    const bool inhoud = mail.heeftInhoud();
    auto* vak = new Mailvoorbeeldvak(Mailvoorbeeldvak::Hoeken::recht, inhoud);
    zetTekst(vak->onderwerp(), mail.onderwerp(), alineagrens);
    const QString tekst = mail.tekst();
    zetTekst(vak->tekst(), tekst.isEmpty() ? LesmailbladModel::leeg : tekst, alineagrens);
    m_deur->addWidget(vak);

    auto* rij = new QHBoxLayout;
    rij->setSpacing(10);
    Pilknop* verstuur = verstuurknop(u"met de afzender van je academie"_s, model->kanVersturen());
    connect(verstuur, &QAbstractButton::clicked, model, &LesmailbladModel::verstuur);
    rij->addWidget(verstuur);
    // There is no button when the model has no mailto link to offer.
    if (Pilknop* open = openknop(u"Opent je eigen mailprogramma met deze mail erin"_s))
        rij->addWidget(open);
    if (model->bezig())
        rij->addWidget(tekstlabel(u"Bezig…"_s, Letters::caption(), Palet::secundair()));
    rij->addStretch(1);
    auto* delen = new Pilknop(u"Delen…"_s, {}, {true, false, false});
    delen->setObjectName(u"delen"_s);
    delen->setEnabled(inhoud);
    connect(delen, &QAbstractButton::clicked, this, &Lesmailblad::deel);
    rij->addWidget(delen);
    Pilknop* kopieer = kopieerknop(inhoud);
    // The model only supplies the text. The clipboard belongs to Qt Gui, so the sheet does the
    // copying.
    connect(kopieer, &QAbstractButton::clicked, model,
            [model] { QGuiApplication::clipboard()->setText(model->kopieer()); });
    rij->addWidget(kopieer);
    m_deur->addLayout(rij);
    // Comes last, so that the line lands under the row of buttons.
    zetRegeltekst(model->regeltekst(), model->adresfout().has_value());
}

void Lesmailblad::kiesPartituur() {
    Administratie* administratie = m_model->administratie();
    if (!administratie)
        return;
    const std::optional<Leerling> leerling = m_model->leerling();
    // The picker answers later, and the sheet with its model may be closed by then; the QPointer
    // turns a late choice into nothing.
    QPointer<LesmailbladModel> model = m_model;
    Werkkiezer::open(this, *administratie, leerling ? std::optional<QString>(leerling->id) : std::nullopt,
                     u"Welke partituur gaat mee?"_s, true, [model](const Werkkiezermodel::Keuze& keuze) {
                         if (model)
                             model->voegPartituurToe(keuze.werk);
                     });
}

// No share sheet here: the text goes on the clipboard or into a file of its own.
void Lesmailblad::deel() {
    // popup() below returns at once, so the menu must live on the heap; it deletes itself when it
    // closes.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    LesmailbladModel* model = m_model;
    menu->addAction(u"Kopieer de tekst"_s, model,
                    [model] { QGuiApplication::clipboard()->setText(model->kopieer()); });
    menu->addAction(u"Bewaar als tekstbestand…"_s, this, [this, model] {
        // The mail is fixed before the file dialog opens, so later changes to the model do not
        // reach the file.
        const Lesmail mail = model->lesmail();
        Bestandsvenster::openBewaarvraag(
            this, u"Bewaar de mail"_s, u"Lesmail.txt"_s, u"Tekst"_s, u"txt"_s, model,
            [model, mail](const std::optional<QString>& pad) {
                if (!pad)
                    return;
                // QSaveFile writes to a temporary file and replaces the target only in commit().
                // When opening or writing fails, commit() is skipped and a file already at that
                // path keeps its contents. The text is the subject, one blank line and the body,
                // in UTF-8.
                QSaveFile bestand(*pad);
                if (!bestand.open(QIODevice::WriteOnly) ||
                    bestand.write((mail.onderwerp() + u"\n\n"_s + mail.tekst()).toUtf8()) < 0 ||
                    !bestand.commit())
                    model->meld(u"De mail kon niet bewaard worden."_s);
            });
    });
    menu->popup(QCursor::pos());
}
