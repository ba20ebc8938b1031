/*
 * Lays out the sheet for a one-off lesson and keeps it in step with NieuweLosseLesModel, which
 * holds all the form's values. Edits go from a field to a setter of the model; the model emits
 * gewijzigd, and werkBij then writes the model's values back into the fields, the notes, the pupil
 * list and the create button. The constructor therefore makes the model first, then the widgets,
 * and calls werkBij only when every widget it touches exists. Creating the lesson is left to the
 * model, and the sheet closes only when that succeeds.
 */
#include "Tarsendo/Lesmomenten/NieuweLosseLes.h"

#include "Tarsendo/Lesmomenten/NieuwLesmomentModel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Bladvlak.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Deel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Text wraps unless told otherwise; the count beside the "Wie erin zit" heading is the one caller
// here that turns wrapping off.
QLabel* tekst(const QString& inhoud, const QFont& letter, const QColor& kleur, bool afbreken = true) {
    return tekstlabel(inhoud, letter, kleur, afbreken);
}

// A symbol before a text that wraps.
QWidget* metSymbool(const QString& naam, const QColor& kleur, QLabel* label, qreal verhouding) {
    // The row starts without a parent and takes over the label through its layout. Hiding the row
    // thus hides symbol and text together, while the caller keeps its pointer to the label to
    // change the text.
    auto* rij = new QWidget;
    auto* lagen = new QHBoxLayout(rij);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(6);
    auto* symbool = new QLabel;
    symbool->setPixmap(Iconen::beeld(naam, kleur, 12, verhouding));
    symbool->setFixedSize(12, 12);
    // Aligned to the top, so the symbol stays beside the first line when the label wraps over
    // several.
    lagen->addWidget(symbool, 0, Qt::AlignTop);
    lagen->addWidget(label, 1);
    return rij;
}

} // namespace

// The model is made in the initialiser list because lesblok and leerlingenblok read m_model while
// they build their fields. It is a child of the dialog and goes with it.
NieuweLosseLes::NieuweLosseLes(Administratie& administratie, QDateTime beginDatum,
                               NieuweLosseLesModel::Klaar klaar, QWidget* ouder)
    : QDialog(ouder)
    , m_model(new NieuweLosseLesModel(administratie, std::move(beginDatum), std::move(klaar),
                                      belgischeKalender(), this)) {
    setObjectName(u"nieuweLosseLes"_s);
    setWindowTitle(u"Eenmalige les"_s);
    // Only the width is given; the height has to stay free because pasBladAan fits it to the notes
    // that are showing.
    Platform::vasteBladmaat(this, 460, std::nullopt);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(u"Eenmalige les"_s));

    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    kolom->addWidget(tekst(NieuweLosseLesModel::uitleg, Letters::callout(), Palet::secundair()));
    kolom->addWidget(lesblok());
    kolom->addWidget(leerlingenblok());
    m_botsing = tekst({}, Letters::caption(), Palet::oranje());
    m_botsingrij = metSymbool(u"exclamationmark.triangle"_s, Palet::oranje(), m_botsing, devicePixelRatioF());
    m_botsingrij->setObjectName(u"botsing"_s);
    m_botsingrij->hide();
    kolom->addWidget(m_botsingrij);
    kolom->addStretch(1);
    lagen->addWidget(new Bladvlak(inhoud), 1);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_maak = new Bladknop(u"Maak aan"_s, true);
    m_maak->setObjectName(u"maakAan"_s);
    lagen->addWidget(new Bladvoet({m_annuleer}, {m_maak}));
    Vraagkaart::standaardknop(this, m_maak);
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_maak, &QAbstractButton::clicked, this, &NieuweLosseLes::maak);

    connect(m_model, &NieuweLosseLesModel::gewijzigd, this, &NieuweLosseLes::werkBij);
    // The first fill is a direct call, since the model emits nothing by itself at the start. Until
    // here the choice fields have no choices, the list has no rows and the create button has not
    // been given its state.
    werkBij();
    // Fitted once after the first fill, because werkBij refits only when a note appears or
    // disappears.
    Bladvlak::pasBladAan(this);
}

QWidget* NieuweLosseLes::lesblok() {
    // The lambdas below capture this pointer instead of the dialog, and the model is also their
    // context object, so Qt drops the connections when the model is destroyed.
    NieuweLosseLesModel* model = m_model;
    auto* deel = new Deel(u"Les"_s, u"calendar.badge.plus"_s);
    deel->setObjectName(u"les"_s);
    m_academie = new Kiesveld(u"Academie"_s, {}, {}, false, false, true);
    m_vestiging = new Kiesveld(u"Vestiging"_s, {}, {});
    // The empty field says "DD/MM/JJJJ" itself.
    m_datum = new Optioneeldatumveld(model->datum(), false, model->beginBijDatum());
    m_begin = new Optioneeldatumveld(model->begintijd(), true, model->beginBijBegin());
    m_einde = new Optioneeldatumveld(model->eindtijd(), true, model->beginBijEinde());
    m_lokaal = Tekstveld::kaalVeld(u"Mag leeg blijven"_s);
    deel->voegToe(m_academie);
    deel->voegToe(m_vestiging);
    deel->voegToe(new Formregel(u"Dag"_s, m_datum));
    deel->voegToe(new Formregel(u"Begint om"_s, m_begin));
    deel->voegToe(new Formregel(u"Eindigt om"_s, m_einde));
    deel->voegToe(new Formregel(u"Lokaal"_s, m_lokaal));
    m_vrijeDag = tekst({}, Letters::caption(), Palet::secundair());
    m_vrijeDagrij = metSymbool(u"beach.umbrella"_s, Palet::secundair(), m_vrijeDag, devicePixelRatioF());
    m_vrijeDagrij->setObjectName(u"vrijeDag"_s);
    m_vrijeDagrij->setContentsMargins(0, 6, 0, 0);
    m_vrijeDagrij->hide();
    deel->voegToe(m_vrijeDagrij);

    connect(m_academie, &Kiesveld::gekozen, model,
            [model](const QVariant& w) { model->zetAcademieId(w.toString()); });
    connect(m_vestiging, &Kiesveld::gekozen, model, [model](const QVariant& w) {
        const QString id = w.toString();
        // An empty id from the field means no branch and becomes nullopt, which keeps kanAanmaken
        // false. werkBij does the reverse and shows nullopt as an empty selection.
        model->zetVestigingId(id.isEmpty() ? std::nullopt : std::optional(id));
    });
    connect(m_datum, &Optioneeldatumveld::waardeGewijzigd, model, &NieuweLosseLesModel::zetDatum);
    connect(m_begin, &Optioneeldatumveld::waardeGewijzigd, model, &NieuweLosseLesModel::zetBegintijd);
    connect(m_einde, &Optioneeldatumveld::waardeGewijzigd, model, &NieuweLosseLesModel::zetEindtijd);
    // textEdited reports only what the user types, so the text that werkBij sets does not come
    // back as an edit.
    connect(m_lokaal, &QLineEdit::textEdited, model, &NieuweLosseLesModel::zetLokaal);
    return deel;
}

QWidget* NieuweLosseLes::leerlingenblok() {
    auto* kaart = Blokkaart::metKolom(8);
    kaart->setObjectName(u"wieErinZit"_s);
    m_aantal = tekst({}, Letters::callout(), Palet::secundair(), false);
    kaart->kolom()->addWidget(new Kaartkop(u"Wie erin zit"_s, u"person.2"_s, m_aantal));
    m_zoek = new Zoekpil(u"Zoek een leerling"_s, false, true);
    kaart->kolom()->addWidget(m_zoek);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, &NieuweLosseLesModel::zetZoek);

    // However many pupils the academy has: one list view, 150 high, on the card's own white.
    m_lijst = new Keuzerijlijst(Keuzerijlijst::Soort::regels);
    m_lijst->setObjectName(u"leerlingen"_s);
    m_lijst->setFixedHeight(150);
    m_lijst->setFocusPolicy(Qt::StrongFocus);
    m_lijst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    NieuweLosseLesModel* model = m_model;
    connect(m_lijst, &Keuzerijlijst::omgezet, model,
            [model](const QString& id, const QString&, bool aan) { model->kies(id, aan); });
    kaart->kolom()->addWidget(m_lijst);
    m_leeg = tekst({}, Letters::callout(), Palet::tertiair());
    m_leeg->setObjectName(u"leeg"_s);
    m_leeg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // As high as the list it takes turns with, so the card keeps its size when a search finds
    // nobody.
    m_leeg->setFixedHeight(150);
    kaart->kolom()->addWidget(m_leeg);
    return kaart;
}

// Runs after every gewijzigd and rewrites the whole sheet, whichever value changed. A field that
// reports the written value back does no harm: the model's setters return without a signal when
// nothing differs, which ends the round trip.
void NieuweLosseLes::werkBij() {
    const NieuweLosseLesModel& m = *m_model;
    Administratie& a = m.administratie();
    m_academie->zetKeuzes(NieuwLesmomentModel::academiekeuzes(a));
    m_academie->zetSelectie(m.academieId());
    // The branches depend on the academy, so they are replaced before the selection is set.
    m_vestiging->zetKeuzes(NieuwLesmomentModel::vestigingkeuzes(a, m.academieId()));
    m_vestiging->zetSelectie(m.vestigingId().value_or(QString()));
    m_datum->zetWaarde(m.datum());
    m_begin->zetWaarde(m.begintijd());
    m_einde->zetWaarde(m.eindtijd());
    // The start of an empty end field moves along with the begin: with a begin of 16:10 it becomes
    // 17:10.
    m_einde->zetBeginBij(m.beginBijEinde());
    Tekstveld::zetTekst(m_lokaal, m.lokaal());
    // Written only when it differs, so text being typed is not set again under the cursor.
    if (m_zoek->tekst() != m.zoek())
        m_zoek->zetTekst(m.zoek());
    m_aantal->setText(m.aantaltekst());

    const QString vrij = m.vrijeDagtekst();
    m_vrijeDag->setText(vrij);
    m_botsing->setText(m.botsing().value_or(QString()));
    // Must be worked out before the setVisible calls below, or old and new would always agree.
    // isVisibleTo looks at the row's own state relative to the sheet, so it also answers properly
    // before the sheet is on screen, when isVisible would be false for both rows.
    const bool groeit = m_vrijeDagrij->isVisibleTo(this) != !vrij.isEmpty() ||
                        m_botsingrij->isVisibleTo(this) != m.botsing().has_value();
    m_vrijeDagrij->setVisible(!vrij.isEmpty());
    m_botsingrij->setVisible(m.botsing().has_value());
    // The sheet grows and shrinks with its notes, so no line of them is cut off.
    if (groeit)
        Bladvlak::pasBladAan(this);
    toonKandidaten();
    m_maak->setEnabled(m.kanAanmaken());
}

// Exactly one of the list and the empty text shows. The rows are rebuilt from the model each time,
// because a tick can change which enrolments are on offer as well as their ticks.
void NieuweLosseLes::toonKandidaten() {
    const QList<NieuweLosseLesModel::Kandidaat> kandidaten = m_model->kandidaten();
    m_lijst->setVisible(!kandidaten.isEmpty());
    m_leeg->setVisible(kandidaten.isEmpty());
    if (kandidaten.isEmpty())
        m_leeg->setText(m_model->leegtekst());
    QList<Keuzerij> rijen;
    rijen.reserve(kandidaten.size());
    for (const NieuweLosseLesModel::Kandidaat& k : kandidaten) {
        Keuzerij rij;
        rij.id = k.inschrijving.id;
        rij.naam = k.naam;
        rij.bij = k.detail;
        rij.vinkjes = {Keuzerij::Vinkje::van(k.inschrijving.id, {},
                                             m_model->gekozen().contains(k.inschrijving.id), k.naam)};
        rijen.append(std::move(rij));
    }
    // Only the rows that changed are drawn again.
    m_lijst->zet(std::move(rijen));
}

// On a refusal the sheet stays open; the model has by then set its warning and emitted gewijzigd,
// so werkBij already shows it. On success the model has called its callback before the sheet
// closes.
void NieuweLosseLes::maak() {
    if (m_model->maakAan())
        accept();
}
