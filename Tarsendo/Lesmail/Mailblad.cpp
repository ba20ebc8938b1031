/*
 * Provides the frame that mail sheets share: the heading, a scrolling column of cards, and
 * ready-made rows and buttons for a subclass to place. A subclass calls bouwKader once its own
 * widgets exist, and fills m_stukken and m_deur in werkInhoudBij. Each gewijzigd from the model
 * leads through planBijwerken to one delayed werkBij, which lets the subclass rebuild its part and
 * then refreshes the earlier links, the extra address and the error line. The first time the sheet
 * is shown, begin() lets the subclass set its starting state.
 */
#include "Tarsendo/Lesmail/Mailblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Verzendwoorden.h"
#include "Tarsendo/Bibliotheek/Eerderelinks.h"
#include "Tarsendo/Lesmail/MailbladModel.h"
#include "Tarsendo/Materiaal/Materiaalkiezer.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Builds nothing yet: the frame needs the subclass's model and widgets, and a virtual call made
// from here would not reach the subclass.
Mailblad::Mailblad(QWidget* ouder) : QDialog(ouder) {}

// The negative side margins let the rows run 11 pixels past the card's column on both sides.
QVBoxLayout* Mailblad::lijst() {
    auto* lagen = new QVBoxLayout;
    lagen->setContentsMargins(-11, 0, -11, 0);
    lagen->setSpacing(0);
    return lagen;
}

// The state is set before the caller connects toggled, so building a row does not report a change
// to the model.
QCheckBox* Mailblad::vinkje(bool aan, const QString& toegankelijk, const QString& tip) {
    auto* vink = new QCheckBox;
    vink->setChecked(aan);
    if (!tip.isEmpty())
        vink->setToolTip(tip);
    vink->setAccessibleName(toegankelijk);
    return vink;
}

// Builds the fixed part once and keeps pointers to the layouts and labels that change. It ends in
// a call of werkInhoudBij, so everything the subclass uses there must exist beforehand.
void Mailblad::bouwKader(MailbladModel* model, const Kader& kader) {
    m_mailmodel = model;
    m_extra = kader.extra;
    m_intrekkenWacht = kader.intrekkenWacht;

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(Sluitkruis::metKop(new Bladkop(kader.naam, kader.ondertitel), [this] { reject(); }));

    // With the bar always present the column keeps its width when rows come and go, so texts do
    // not wrap differently.
    QScrollArea* schuif = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    // What goes along.
    Blokkaart* stukken = Blokkaart::metKolom(6);
    stukken->setObjectName(u"watGaatErMee"_s);
    stukken->kolom()->addWidget(new Kaartkop(u"Wat gaat er mee"_s, u"paperclip"_s));
    // Only this inner layout is emptied and refilled; the heading above it stays.
    m_stukken = new QVBoxLayout;
    m_stukken->setContentsMargins(0, 0, 0, 0);
    m_stukken->setSpacing(6);
    stukken->kolom()->addLayout(m_stukken);
    kolom->addWidget(stukken);

    // To whom.
    kader.naar->setObjectName(u"naar"_s);
    kolom->addWidget(kader.naar);

    // A word with it.
    Blokkaart* woordje = Blokkaart::metKolom(kader.woordjeruimte);
    woordje->setObjectName(u"woordje"_s);
    woordje->kolom()->addWidget(new Kaartkop(u"Een woordje erbij"_s, u"text.alignleft"_s));
    m_bericht = new QPlainTextEdit;
    m_bericht->setObjectName(u"bericht"_s);
    m_bericht->setPlaceholderText(kader.berichtvoorbeeld);
    m_bericht->setFont(Letters::body());
    // Tab moves on to the next field instead of putting a tab character in the message.
    m_bericht->setTabChangesFocus(true);
    // The field's height follows its font, so the font is set first. With a line of 18 pixels it
    // lies between 2 × 18 + 12 = 48 and 5 × 18 + 12 = 102.
    const int regel = m_bericht->fontMetrics().lineSpacing();
    m_bericht->setMinimumHeight(2 * regel + 12);
    m_bericht->setMaximumHeight(5 * regel + 12);
    woordje->kolom()->addWidget(m_bericht);
    kolom->addWidget(woordje);

    // How it leaves.
    Blokkaart* deur = Blokkaart::metKolom(10);
    deur->setObjectName(u"deur"_s);
    deur->kolom()->addWidget(new Kaartkop(u"Zo gaat ze de deur uit"_s, u"paperplane"_s, kader.deurkop));
    m_deur = new QVBoxLayout;
    m_deur->setContentsMargins(0, 0, 0, 0);
    m_deur->setSpacing(8);
    deur->kolom()->addLayout(m_deur);
    // Under the buttons it answers, not below the sheet's fold.
    m_fout = tekstlabel({}, Letters::callout(), Palet::rood(), true);
    m_fout->setObjectName(u"fout"_s);
    // Hidden explicitly, because werkBij uses isHidden() to tell whether a message was already
    // showing.
    m_fout->hide();
    deur->kolom()->addWidget(m_fout);
    kolom->addWidget(deur);

    // Sent earlier.
    auto* eerdere = Blokkaart::metKolom(6);
    m_eerderekaart = eerdere;
    eerdere->setObjectName(u"eerdere"_s);
    eerdere->kolom()->addWidget(
        new Kaartkop(u"Eerder uit deze les verstuurd"_s, u"clock.arrow.circlepath"_s));
    m_eerdere = lijst();
    eerdere->kolom()->addLayout(m_eerdere);
    kolom->addWidget(eerdere);

    kolom->addStretch(1);
    schuif->setWidget(inhoud);
    m_schuif = schuif;
    lagen->addWidget(schuif, 1);

    connect(m_extra, &QLineEdit::textChanged, model, &MailbladModel::zetExtraAdres);
    connect(m_bericht, &QPlainTextEdit::textChanged, model,
            [this, model] { model->zetBericht(m_bericht->toPlainText()); });
    connect(model, &MailbladModel::gewijzigd, this, &Mailblad::planBijwerken);
    // The model takes over its message first, as the field is filled from it on the next line.
    model->neemBerichtOver();
    m_bericht->setPlainText(model->bericht());
    // The first fill is direct rather than queued, so the sheet is complete before it is shown.
    werkBij();
}

// Uses show() instead of exec(), so the caller runs on. The sheet must have been made with new,
// since closing it deletes it.
void Mailblad::toonOverOuder() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    show();
}

void Mailblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    // A dialog also gets a show event when its window is restored after being minimised. Without
    // this check begin() would run again and could overwrite what the user has ticked.
    if (m_begonnen)
        return;
    m_begonnen = true;
    begin();
}

// A tick changes the model from inside the checkbox's own signal: the rows follow afterwards.
void Mailblad::planBijwerken() {
    // Several changes in one turn of the event loop lead to a single rebuild: the first plans it,
    // the rest find the flag set.
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Mailblad::werkBij, Qt::QueuedConnection);
}

void Mailblad::werkBij() {
    // Cleared before the rebuild, so a change that arises during it plans a new one instead of
    // being lost.
    m_gepland = false;
    werkInhoudBij();
    bouwEerdere();
    // Written only when it differs: setText moves the cursor to the end, which would disturb
    // someone typing in the middle of an address.
    if (m_extra->text() != m_mailmodel->extraAdres())
        m_extra->setText(m_mailmodel->extraAdres());
    const std::optional<QString>& fout = m_mailmodel->fout();
    // Must be worked out before the label changes, as it compares the new message with the one
    // still on it. The same message staying up does not count as new, so later rebuilds do not
    // scroll the sheet again.
    const bool nieuw = fout && (m_fout->isHidden() || m_fout->text() != *fout);
    m_fout->setVisible(fout.has_value());
    zetTekst(m_fout, fout.value_or(QString()), alineagrens);
    // A new message is scrolled into view, as a small window may show the card only partly.
    if (nieuw && isVisible()) {
        QPointer<Mailblad> zelf(this);
        // The label has only just been shown and has no final place yet, so scrolling waits for a
        // later turn of the event loop. By then the message may be gone again, hence the second
        // look at its visibility.
        QMetaObject::invokeMethod(
            this,
            [zelf] {
                if (zelf && zelf->m_fout->isVisible())
                    zelf->m_schuif->ensureWidgetVisible(zelf->m_fout, 0, 20);
            },
            Qt::QueuedConnection);
    }
}

// Adds one tick row for each piece to m_stukken and returns true, or adds the given hint and
// returns false. The caller empties the layout beforehand and can use the answer to leave out
// texts that only make sense with rows.
bool Mailblad::bouwStukrijen(const QString& geenStukken, const QString& vinktip) {
    MailbladModel* model = m_mailmodel;
    const QList<Lesmailstuk> stukken = model->stukken();
    if (stukken.isEmpty()) {
        QLabel* leeg = tekstlabel(geenStukken, Letters::callout(), Palet::tertiair(), true);
        leeg->setObjectName(u"geenStukken"_s);
        leeg->setContentsMargins(0, 4, 0, 4);
        m_stukken->addWidget(leeg);
        return false;
    }
    QVBoxLayout* rijen = lijst();
    bool eerste = true;
    for (const Lesmailstuk& stuk : stukken) {
        QCheckBox* vink = vinkje(model->gekozen().contains(stuk.id), stuk.titel + u" meesturen"_s, vinktip);
        vink->setObjectName(u"stuk-"_s + stuk.id);
        // Copied for the click handler, which outlives the list of pieces.
        const QString id = stuk.id;
        connect(vink, &QCheckBox::toggled, model, [model, id](bool aan) { model->zetGekozen(id, aan); });
        rijen->addWidget(new Tabelrij(stuk.titel, stuk.omschrijving, std::nullopt, eerste, vink));
        eerste = false;
    }
    m_stukken->addLayout(rijen);
    return true;
}

Pilknop* Mailblad::materiaalknop() {
    auto* materiaal = new Pilknop(u"Materiaal toevoegen…"_s, u"folder"_s, {});
    materiaal->setObjectName(u"materiaalToevoegen"_s);
    materiaal->setToolTip(MailbladModel::materiaalhulp);
    // The state is read once, when the button is made; the rebuild after the next change replaces
    // the button.
    materiaal->setEnabled(!m_mailmodel->haaltMateriaal());
    connect(materiaal, &QAbstractButton::clicked, this, [this] { kiesMateriaal(); });
    return materiaal;
}

// Returns null when the administration is gone, so a caller must check before using the picker. A
// choice that arrives after the sheet and its model have closed is dropped through the QPointer.
Materiaalkiezer* Mailblad::openMateriaalkiezer() {
    Administratie* administratie = m_mailmodel->administratie();
    if (!administratie)
        return nullptr;
    QPointer<MailbladModel> model = m_mailmodel;
    return Materiaalkiezer::open(this, *administratie, MailbladModel::materiaalvraag,
                                 [model](const Materiaalstuk& stuk) {
                                     if (model)
                                         model->voegMateriaalToe(stuk);
                                 });
}

// Needs no connection from the caller, unlike the send and copy buttons below, whose clicks the
// subclass handles.
Pilknop* Mailblad::klaarzetknop() {
    MailbladModel* model = m_mailmodel;
    auto* klaar = new Pilknop(u"Zet de mail klaar"_s, u"link"_s, {true, false, true});
    klaar->setObjectName(u"zetKlaar"_s);
    klaar->setEnabled(model->kanKlaarzetten());
    connect(klaar, &QAbstractButton::clicked, model, [model] { model->zetKlaar(); });
    return klaar;
}

QLabel* Mailblad::klaarzetuitleg() {
    QLabel* uitleg = tekstlabel(m_mailmodel->klaarzettekst(), Letters::caption(), Palet::tertiair(), true);
    uitleg->setObjectName(u"klaarzettekst"_s);
    return uitleg;
}

// Returns null when the mail cannot be expressed as a mailto link; callers test for that before
// adding it to a row.
Pilknop* Mailblad::openknop(const QString& tip) {
    if (!m_mailmodel->mailtoLink())
        return nullptr;
    auto* open = new Pilknop(u"Open in je mailprogramma"_s, {}, {true, false, false});
    open->setObjectName(u"openInMailprogramma"_s);
    open->setToolTip(tip);
    connect(open, &QAbstractButton::clicked, m_mailmodel, &MailbladModel::openInMailprogramma);
    return open;
}

Pilknop* Mailblad::verstuurknop(const QString& manier, bool kan) {
    MailbladModel* model = m_mailmodel;
    // A reason for waiting changes the words on the button and in its tip; without one, or without
    // an administration, the ordinary wording is used.
    const std::optional<QString> wachtreden =
        model->administratie() ? model->administratie()->wachtreden() : std::nullopt;
    auto* verstuur =
        new Pilknop(Verzendwoorden::verstuurknop(wachtreden), u"paperplane"_s, {true, false, true});
    verstuur->setObjectName(u"verstuur"_s);
    verstuur->setToolTip(Verzendwoorden::verstuurhulp(manier, wachtreden));
    verstuur->setEnabled(kan);
    return verstuur;
}

// The label comes from the model, so the confirmation “Gekopieerd” survives a rebuild of the row
// and disappears when the model drops it.
Pilknop* Mailblad::kopieerknop(bool kan) {
    auto* kopieer =
        new Pilknop(m_mailmodel->gekopieerd() ? u"Gekopieerd"_s : u"Kopieer"_s, {}, {true, false, false});
    kopieer->setObjectName(u"kopieer"_s);
    kopieer->setEnabled(kan);
    return kopieer;
}

// Adds to m_deur and removes nothing, so the caller must have emptied that layout in the same
// rebuild. A refused address is shown in orange, an ordinary hint in the quiet colour.
void Mailblad::zetRegeltekst(const QString& regel, bool adresfout) {
    if (regel.isEmpty())
        return;
    QLabel* label =
        tekstlabel(regel, Letters::caption(), adresfout ? Palet::oranje() : Palet::tertiair(), true);
    label->setObjectName(u"regeltekst"_s);
    m_deur->addWidget(label);
}

void Mailblad::bouwEerdere() {
    MailbladModel* model = m_mailmodel;
    QList<Eerderelinks::Rij> rijen;
    for (const Deellink& link : model->eerdereVerstuurd())
        rijen.append({link,
                      link.titel,
                      model->eerdereOndertitel(link),
                      model->geldigheid(link),
                      model->werktNog(link),
                      {}});
    // Without earlier links the whole card disappears, heading included.
    m_eerderekaart->setVisible(!rijen.isEmpty());
    // The last argument is false only when the sheet asked for intrekkenWacht and the model is
    // busy; a sheet without that setting passes true even during work.
    Eerderelinks::vul(
        m_eerdere, rijen, model, [model](const Deellink& link) { model->trekIn(link); },
        !(m_intrekkenWacht && model->bezig()));
}
