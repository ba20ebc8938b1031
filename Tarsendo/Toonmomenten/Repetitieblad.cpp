/*
 * Draws the rehearsal form as a column of cards and keeps it in step with its model. Input goes
 * one way: a field's signal calls a setter of the model, the model emits gewijzigd, and werkBij
 * writes the model's state back into the fields. Changes in the store lead to the same werkBij.
 * The cards must be built before its first run, because it uses them without checking for null.
 */
#include "Tarsendo/Toonmomenten/Repetitieblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Deel.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Portaalzin.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Toonmomenten/Tijdvakkaart.h"
#include "Tarsendo/Toonmomenten/Tijdvaklijst.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The model is made in the initialiser list because inhoud reads its starting values and connects
// to it. It is a child of the sheet and goes with it.
Repetitieblad::Repetitieblad(Administratie& administratie, std::optional<Activiteit> bestaande,
                             std::optional<QString> toonmomentId, std::optional<QString> inplannen,
                             QWidget* ouder)
    : Tijdvakblad(ouder)
    , m_model(new RepetitiebladModel(administratie, std::move(bestaande), std::move(toonmomentId),
                                     std::move(inplannen), belgischeKalender(), this)) {
    // Made before the foot's button, so the tab order runs through the cards first.
    QWidget* kaarten = inhoud();
    QList<QWidget*> links;
    // Only a rehearsal that was handed in can be deleted. For a new one the button is not made and
    // verwijderknop returns null.
    if (!m_model->isNieuw()) {
        m_verwijder = new Pilknop(u"Verwijderen…"_s, {}, {.gevuld = true, .rood = true});
        m_verwijder->setObjectName(u"verwijderen"_s);
        links.append(m_verwijder);
        // Nothing is deleted by the click itself: the model returns a question that carries the
        // removal with it, and the sheet puts that question.
        connect(m_verwijder, &QAbstractButton::clicked, this, [this] {
            if (std::optional<Verwijdering> vraag = m_model->verwijder())
                this->vraag().vraag(std::move(*vraag));
        });
    }
    RepetitiebladModel* model = m_model;
    bouwKader({u"repetitieblad"_s, m_model->titel(), m_model->ondertitel(), m_model->bewaarknop(), kaarten,
               links, [model] { return model->bewaar(); }});
    // The model sends klaar after a removal, not after saving; bewaar reports its outcome through
    // its return value instead.
    connect(m_model, &RepetitiebladModel::klaar, this, &QDialog::accept);

    connect(m_model, &RepetitiebladModel::gewijzigd, this, &Repetitieblad::werkBij);
    // Names and candidates follow the store while the sheet is open.
    for (auto signaal : {&Administratie::activiteitenGewijzigd, &Administratie::toonprogrammasGewijzigd,
                         &Administratie::inschrijvingenGewijzigd, &Administratie::leerlingenGewijzigd,
                         &Administratie::academiesGewijzigd})
        connect(&administratie, signaal, this, &Repetitieblad::werkBij);
    // The pick fields were built without choices, so this first run fills them. It comes after
    // bouwKader because it also writes to the subtitle and the save button.
    werkBij();
}

Repetitieblad* Repetitieblad::open(Administratie& administratie, std::optional<Activiteit> bestaande,
                                   std::optional<QString> toonmomentId, std::optional<QString> inplannen,
                                   QWidget* ouder) {
    auto* blad = new Repetitieblad(administratie, std::move(bestaande), std::move(toonmomentId),
                                   std::move(inplannen), ouder);
    blad->toonOverOuder();
    return blad;
}

// Unpacks the request for the other open, so both ways in build the sheet alike.
Repetitieblad* Repetitieblad::open(Administratie& administratie, const Repetitiekeuze& keuze,
                                   QWidget* ouder) {
    return open(administratie, keuze.repetitie, keuze.toonmomentId, keuze.inplannen, ouder);
}

QWidget* Repetitieblad::inhoud() {
    RepetitiebladModel* model = m_model;
    auto* vlak = new QWidget;
    QVBoxLayout* kolom = kaartkolom(vlak);

    auto* wat = new Deel(u"Wat"_s, u"pianokeys"_s);
    m_toonmoment = new Kiesveld(u"Voor"_s, {}, {}, false, false, true);
    m_toonmoment->setObjectName(u"voor"_s);
    wat->voegToe(m_toonmoment);
    // The choice "Geen toonmoment" carries an empty string, which the model takes as none, so no
    // separate case is needed here.
    connect(m_toonmoment, &Kiesveld::gekozen, model,
            [model](const QVariant& w) { model->zetToonmomentId(w.toString()); });
    kolom->addWidget(wat);

    auto* wanneer = new Deel(u"Wanneer"_s, u"calendar"_s);
    m_dag = new Datumveld(model->dag(), false);
    m_dag->setObjectName(u"dag"_s);
    wanneer->voegToe(new Formregel(u"Dag"_s, m_dag, false, true));
    connect(m_dag, &Datumveld::waardeGewijzigd, model, &RepetitiebladModel::zetDag);
    kolom->addWidget(wanneer);

    auto* waar = new Deel(u"Waar"_s, u"mappin.and.ellipse"_s);
    m_plaats = Tekstveld::kaalVeld(u"Bijvoorbeeld: zaal 2"_s);
    m_plaats->setObjectName(u"plaats"_s);
    m_plaats->setText(model->plaats());
    waar->voegToe(new Formregel(u"Plaats"_s, m_plaats, false, true));
    m_academie = new Kiesveld(u"Academie"_s, {}, {});
    m_academie->setObjectName(u"academie"_s);
    waar->voegToe(m_academie);
    // Stands in for the academy field: werkBij shows exactly one of the two.
    m_waarlijn = new Balklijn;
    waar->voegToe(m_waarlijn);
    // Unlike textChanged, textEdited fires only for the user's typing, so text written back by
    // werkBij does not return to the model.
    connect(m_plaats, &QLineEdit::textEdited, model, &RepetitiebladModel::zetPlaats);
    // "Algemeen" carries an invalid QVariant and becomes nullopt; an academy's choice carries its
    // id. An empty string would not do, since that would count as an id.
    connect(m_academie, &Kiesveld::gekozen, model, [model](const QVariant& w) {
        model->zetAcademieId(w.isValid() ? std::optional(w.toString()) : std::nullopt);
    });
    kolom->addWidget(waar);

    m_uren = new Tijdvaklijst({u"Uren"_s,
                               u"Uur toevoegen"_s,
                               u"uurToevoegen"_s,
                               u"nietIngepland"_s,
                               RepetitiebladModel::leeghint,
                               {u"Dit uur weghalen"_s, u"Uit dit uur halen"_s, u"Leerling"_s}});
    // The list of hours reports what the user did by hour id and changes nothing itself in the
    // model's hours; the new state comes back through toon in werkBij.
    connect(m_uren, &Tijdvaklijst::toevoegen, model, &RepetitiebladModel::voegUurToe);
    connect(m_uren, &Tijdvaklijst::beginGewijzigd, model, &RepetitiebladModel::zetBegin);
    connect(m_uren, &Tijdvaklijst::eindeGewijzigd, model, &RepetitiebladModel::zetEinde);
    connect(m_uren, &Tijdvaklijst::plaatsen, model, &RepetitiebladModel::plaatsIn);
    // Taking a pupil out of an hour asks too.
    connect(m_uren, &Tijdvaklijst::uithalen, this,
            [this](const QString& uurId, const QString& d) { vraag().vraag(m_model->haalUitUur(uurId, d)); });
    // An hour without pupils is gone at once and yields no question. One with pupils yields a
    // question, and stays until that is confirmed.
    connect(m_uren, &Tijdvaklijst::weghalen, this, [this](const QString& uurId) {
        if (std::optional<Verwijdering> weg = m_model->haalWeg(uurId))
            vraag().vraag(std::move(*weg));
    });
    kolom->addWidget(m_uren);

    Blokkaart* notitie = Blokkaart::metKolom(6);
    notitie->kolom()->addWidget(new Kaartkop(u"Notitie"_s, u"text.alignleft"_s));
    // The note is filled only here. werkBij leaves it alone, so a change elsewhere does not move
    // the cursor while someone is typing.
    m_notitie = new QPlainTextEdit(model->notitie());
    m_notitie->setObjectName(u"notitie"_s);
    m_notitie->setPlaceholderText(u"Wie de pianist is, wat je meebrengt"_s);
    m_notitie->setFont(Letters::body());
    m_notitie->setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next field, as in the rest of the form, instead of typing a tab into the
    // note.
    m_notitie->setTabChangesFocus(true);
    m_notitie->setStyleSheet(u"QPlainTextEdit { background: transparent; }"_s);
    notitie->kolom()->addWidget(m_notitie);
    notitie->kolom()->addWidget(
        tekstlabel(Portaalzin::waar(RepetitiebladModel::notitieuitleg, &m_model->administratie()),
                   Letters::caption(), Palet::secundair(), true));
    // Each edit sends the whole text to the model and then fits the height, as the number of lines
    // may have changed.
    connect(m_notitie, &QPlainTextEdit::textChanged, this, [this] {
        m_model->zetNotitie(m_notitie->toPlainText());
        pasNotitiehoogteAan();
    });
    // The starting text was set before the signal was connected, so its height has to be fitted
    // once by hand.
    pasNotitiehoogteAan();
    kolom->addWidget(notitie);
    kolom->addStretch(1);
    return vlak;
}

void Repetitieblad::pasNotitiehoogteAan() {
    // Grows from two lines to five, then scrolls.
    const int regels = qBound(2, m_notitie->document()->lineCount(), 5);
    // The document's margin counts twice, above and below; a margin of 4 with no contents margins
    // adds 8 pixels.
    const int marges = int(m_notitie->document()->documentMargin() * 2) + m_notitie->contentsMargins().top() +
                       m_notitie->contentsMargins().bottom();
    m_notitie->setFixedHeight(regels * m_notitie->fontMetrics().lineSpacing() + marges);
}

Pilknop* Repetitieblad::uurknop() const {
    return m_uren->knop();
}

QLabel* Repetitieblad::hint() const {
    return m_uren->hint();
}

QLabel* Repetitieblad::nietIngepland() const {
    return m_uren->rest();
}

QList<Tijdvakkaart*> Repetitieblad::uurkaarten() const {
    return m_uren->kaarten(m_model->uren());
}

// Safe to call at any time after construction and as often as needed: it derives everything from
// the model and keeps no state. A field added to the form that can change from outside belongs
// here too.
void Repetitieblad::werkBij() {
    const RepetitiebladModel& m = *m_model;
    zetTekst(kop()->ondertitel(), m.ondertitel());
    // The choices go in before the selection, so that the selection refers to the new list.
    m_toonmoment->zetKeuzes(m.toonmomentkeuzes());
    m_toonmoment->zetSelectie(m.toonmomentId());
    m_dag->zetWaarde(m.dag());
    Tekstveld::zetTekst(m_plaats, m.plaats());
    m_academie->zetKeuzes(m.academiekeuzes());
    // No academy becomes an invalid QVariant, the same value that the choice "Algemeen" carries.
    m_academie->zetSelectie(m.academieId() ? QVariant(*m.academieId()) : QVariant());
    m_academie->setVisible(m.toontAcademie());
    m_waarlijn->setVisible(!m.toontAcademie());
    // Names are passed as a lookup into the model, so the list of hours needs no access to the
    // store.
    m_uren->toon({m.uren(), m.ongeplaatst(), [&m](const QString& id) { return m.naam(id); },
                  &RepetitiebladModel::aantaltekst, m.menuleegtekst(), m.nietIngeplandTekst()});
    zetMelding(m.melding());
    bewaarknop()->setEnabled(m.kanBewaren());
}
