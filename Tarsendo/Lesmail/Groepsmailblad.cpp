/*
 * Draws the sheet that mails one group lesson and passes each tick and click to a
 * GroepsmailbladModel. The constructor makes the model first, builds the recipients card around it
 * and hands that card to bouwKader. After that werkInhoudBij empties and refills the pieces, the
 * recipients and the sending part from the model. The choices for pupils and notes live in the
 * model, so they survive the widgets being thrown away at each rebuild.
 */
#include "Tarsendo/Lesmail/Groepsmailblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lesmail/Mailvoorbeeldvak.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Materiaal/Materiaalkiezer.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Mailprogramma.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QWidget* draaiwiel() {
    auto* wiel = new Draaiwiel;
    wiel->setObjectName(u"bezig"_s);
    return wiel;
}

} // namespace

Groepsmailblad::Groepsmailblad(Administratie& administratie, Lesuur lesuur, Lesbladstaat& staat,
                               Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder)
    : Mailblad(ouder) {
    setObjectName(u"groepsmailblad"_s);
    setWindowTitle(naam);
    Platform::vasteBladmaat(this, 560, std::nullopt);
    Platform::vastHoogtebereik(this, 460, dak(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);
    // The sheet is the model's parent, so the model goes when the sheet does. The model gets
    // accept() as its way to close the sheet, and a binding over `staat` as its way to the lesson.
    m_model = new GroepsmailbladModel(
        administratie, std::move(lesuur),
        Groepsmailbinding::vanLesblad(staat, std::move(tekeningbeeld), std::move(bewaarBericht)),
        [this] { accept(); }, &Mailprogramma::open, Klok::systeem(), this);
    GroepsmailbladModel* model = m_model;

    Blokkaart* naar = Blokkaart::metKolom(6);
    m_telling = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    naar->kolom()->addWidget(new Kaartkop(u"Naar de groep, in bcc"_s, u"person.3"_s, m_telling));
    m_naar = lijst();
    naar->kolom()->addLayout(m_naar);
    auto* extra = new QLineEdit;
    extra->setObjectName(u"extraAdres"_s);
    extra->setPlaceholderText(u"collega@academie.be — optioneel"_s);
    // The last argument is true when the group has no members, so that no pupil rows stand above
    // this one. It is settled here, at construction.
    m_extraregel = new Formregel(u"Nog een adres"_s, extra, false, model->leden().isEmpty());
    naar->kolom()->addWidget(m_extraregel);
    naar->kolom()->addWidget(
        tekstlabel(GroepsmailbladModel::bccuitleg, Letters::caption(), Palet::tertiair(), true));
    m_afzender = tekstlabel({}, Letters::caption(), Palet::tertiair(), true);
    m_afzender->setObjectName(u"afzender"_s);
    naar->kolom()->addWidget(m_afzender);

    bouwKader(model, {naam, model->ondertitel(), naar, extra, 10,
                      u"Bijvoorbeeld: de partijen voor het concert — optioneel"_s, nullptr, false});
}

Groepsmailblad* Groepsmailblad::open(Administratie& administratie, Lesuur lesuur, Lesbladstaat& staat,
                                     Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht,
                                     QWidget* ouder) {
    auto* blad = new Groepsmailblad(administratie, std::move(lesuur), staat, std::move(tekeningbeeld),
                                    std::move(bewaarBericht), ouder);
    blad->toonOverOuder();
    return blad;
}

int Groepsmailblad::dak(std::optional<int> beschikbaar) {
    // A room of 900 gives 760, a room of 300 gives 360, and without a window the 680 stands.
    return std::clamp(beschikbaar.value_or(680), 360, 760);
}

void Groepsmailblad::begin() {
    // This fills in a choice only when none is made yet, so running begin again keeps what the
    // teacher picked.
    m_model->standaardkeuze();
    m_model->laadEerdere();
}

void Groepsmailblad::werkInhoudBij() {
    bouwStukken();
    bouwNaar();
    bouwDeur();
    // These two labels are made once in the constructor and only get new text; the three parts
    // above are built anew.
    zetTekst(m_telling, m_model->adrestelling());
    zetTekst(m_afzender, m_model->afzendertekst(), alineagrens);
}

void Groepsmailblad::bouwStukken() {
    Lagen::leeg(m_stukken);
    GroepsmailbladModel* model = m_model;
    // A link line from the model takes the place of the general explanation; without one,
    // linkuitleg stands there.
    if (bouwStukrijen(GroepsmailbladModel::geenStukken, u"Meesturen"_s))
        m_stukken->addWidget(tekstlabel(model->linkregel().value_or(GroepsmailbladModel::linkuitleg),
                                        Letters::caption(), Palet::tertiair(), true));
    auto* knoppen = new QHBoxLayout;
    knoppen->setContentsMargins(0, 2, 0, 0);
    knoppen->setSpacing(8);
    knoppen->addWidget(materiaalknop());
    if (model->haaltMateriaal())
        knoppen->addWidget(draaiwiel());
    knoppen->addStretch(1);
    m_stukken->addLayout(knoppen);
}

void Groepsmailblad::bouwNaar() {
    Lagen::leeg(m_naar);
    GroepsmailbladModel* model = m_model;
    bool eerste = true;
    for (const GroepsmailbladModel::Lid& lid : model->leden()) {
        // A pupil without an address keeps a row, with geenAdres as its subtitle and a disabled
        // checkbox, so the teacher sees who is not reached.
        const bool heeftAdres = !lid.adressen.isEmpty();
        const bool mailen = model->krijgtMail(lid.inschrijvingId);
        // The box gets its state before toggled is connected, so drawing the list does not write
        // back into the model.
        QCheckBox* vink = vinkje(mailen, u"Mailen naar "_s + lid.toegankelijk, u"Mailen"_s);
        vink->setObjectName(u"mailen-"_s + lid.inschrijvingId);
        vink->setEnabled(heeftAdres);
        // The handlers capture this copy by value, since `lid` belongs to a list that is gone once
        // the loop ends.
        const QString id = lid.inschrijvingId;
        connect(vink, &QCheckBox::toggled, model, [model, id](bool aan) { model->zetMailen(id, aan); });
        m_naar->addWidget(
            new Tabelrij(lid.naam, heeftAdres ? lid.adressen.join(u", "_s) : GroepsmailbladModel::geenAdres,
                         std::nullopt, eerste, vink));
        eerste = false;
        // Only a pupil with a note gets the second, indented row below.
        if (!lid.notitie)
            continue;
        QCheckBox* notitie =
            vinkje(model->notitieGaatMee(id), u"Notitie van "_s + lid.toegankelijk + u" meesturen"_s,
                   u"Notitie meesturen"_s);
        notitie->setObjectName(u"notitie-"_s + id);
        // A note can go only to someone who gets mail. Unticking the pupil greys out this box,
        // while its own tick still shows what notitieGaatMee says.
        notitie->setEnabled(heeftAdres && mailen);
        connect(notitie, &QCheckBox::toggled, model,
                [model, id](bool aan) { model->zetNotitieMee(id, aan); });
        auto* rij =
            new Tabelrij(u"Met de notitie, in een eigen mail"_s, *lid.notitie, std::nullopt, false, notitie);
        rij->setContentsMargins(20, 0, 0, 0);
        m_naar->addWidget(rij);
    }
}

void Groepsmailblad::bouwDeur() {
    Lagen::leeg(m_deur);
    GroepsmailbladModel* model = m_model;
    // Until the links are ready there is no preview and no send button, only the button that
    // prepares them. This matches kanVersturen, which refuses as long as linksKlaar() is false.
    if (!model->linksKlaar()) {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(10);
        auto* kolom = new QVBoxLayout;
        kolom->setSpacing(6);
        auto* knoprij = new QHBoxLayout;
        knoprij->addWidget(klaarzetknop());
        knoprij->addStretch(1);
        kolom->addLayout(knoprij);
        kolom->addWidget(klaarzetuitleg());
        rij->addLayout(kolom, 1);
        if (model->bezig())
            rij->addWidget(draaiwiel(), 0, Qt::AlignTop);
        m_deur->addLayout(rij);
        return;
    }
    // One mail supplies both the subject and the test for content, so the two agree within a
    // drawing.
    const Lesmail mail = model->lesmail();
    const bool inhoud = mail.heeftInhoud();
    auto* vak = new Mailvoorbeeldvak(Mailvoorbeeldvak::Hoeken::rond, inhoud);
    zetTekst(vak->onderwerp(), mail.onderwerp(), alineagrens);
    zetTekst(vak->tekst(), model->voorbeeldtekst(), alineagrens);
    m_deur->addWidget(vak);

    auto* rij = new QHBoxLayout;
    rij->setSpacing(10);
    Pilknop* verstuur = verstuurknop(u"met iedereen in bcc"_s, model->kanVersturen());
    connect(verstuur, &QAbstractButton::clicked, model, &GroepsmailbladModel::verstuur);
    rij->addWidget(verstuur);
    // openknop can return null; the row then simply goes without that button.
    if (Pilknop* open = openknop(u"Opent je eigen mailprogramma met deze mail erin, iedereen in bcc"_s))
        rij->addWidget(open);
    if (model->bezig())
        rij->addWidget(draaiwiel());
    rij->addSpacing(12);
    rij->addStretch(1);
    Pilknop* kopieer = kopieerknop(model->kanKopieren());
    // The text is asked for at the click and not at drawing, so the clipboard gets the mail as it
    // stands at that moment. With the model as context, the handler no longer runs once the model
    // is gone.
    connect(kopieer, &QAbstractButton::clicked, model, [model] {
        QClipboard* klembord = QGuiApplication::clipboard();
        klembord->clear();
        klembord->setText(model->kopieer());
    });
    rij->addWidget(kopieer);
    m_deur->addLayout(rij);
    // The flag follows adresfout alone: the text that nobody has an address does not set it by
    // itself.
    zetRegeltekst(model->regeltekst(), model->verzending().adresfout().has_value());
}

void Groepsmailblad::kiesMateriaal() {
    // Without an Administratie no picker opens, and the model is not told that one did.
    if (!m_model->administratie())
        return;
    QPointer<GroepsmailbladModel> model = m_model;
    model->zetKiestMateriaal(true);
    Materiaalkiezer* kiezer = openMateriaalkiezer();
    // finished comes after accepting as well as after cancelling, so the model's flag is lowered
    // on both ways out.
    connect(kiezer, &QDialog::finished, m_model, [model] {
        if (model)
            model->zetKiestMateriaal(false);
    });
}
