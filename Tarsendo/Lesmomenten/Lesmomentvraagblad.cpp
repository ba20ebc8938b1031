#include "Tarsendo/Lesmomenten/Lesmomentvraagblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Leerlingen/Lesmomentbladen.h"
#include "Tarsendo/Lesmail/Mailvoorbeeldknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Lesmomentbadge.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Planner/Roosteroverneming.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QVBoxLayout* kolomlagen(int tussenruimte) {
    auto* lagen = new QVBoxLayout;
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(tussenruimte);
    return lagen;
}

QColor kleurVan(LesmomentvraagbladModel::Statuslabel::Kleur kleur) {
    using K = LesmomentvraagbladModel::Statuslabel::Kleur;
    switch (kleur) {
    case K::blauw:
        return Palet::systeemaccent();
    case K::oranje:
        return Palet::oranje();
    case K::groen:
        return Palet::groen();
    case K::secundair:
        break;
    }
    return Palet::secundair();
}

// A symbol before a wrapping text, both in the text's colour.
QWidget* symboolregel(const QString& symbool, const QString& tekst, const QFont& letters,
                      const QColor& kleur) {
    auto* regel = new QWidget;
    auto* lagen = new QHBoxLayout(regel);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(6);
    auto* teken = new QLabel;
    const int maat = QFontMetrics(letters).ascent();
    teken->setPixmap(Iconen::beeld(symbool, kleur, maat, regel->devicePixelRatioF()));
    lagen->addWidget(teken, 0, Qt::AlignTop);
    QLabel* label = tekstlabel(tekst, letters, kleur, true);
    label->setObjectName(u"tekst"_s);
    lagen->addWidget(label, 1);
    return regel;
}

} // namespace

Lesmomentvraagblad::Lesmomentvraagblad(Administratie& administratie, std::optional<QSet<QString>> alleen,
                                       std::optional<Schooljaar> startjaar, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"lesmomentvraagblad"_s);
    setWindowTitle(LesmomentvraagbladModel::naam);
    setWindowModality(Qt::WindowModal);
    m_model = new LesmomentvraagbladModel(
        administratie, std::move(alleen), startjaar, [this] { accept(); }, this);
    const int hoogste = dak(Platform::beschikbareBladhoogte());
    setFixedWidth(680);
    Platform::vastHoogtebereik(this, 520, hoogste);
    resize(680, hoogste);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    m_kop = new Bladkop(LesmomentvraagbladModel::naam, m_model->ondertitel());
    lagen->addWidget(Sluitkruis::metKop(m_kop, [this] { reject(); }));

    QScrollArea* schuif = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    auto kaart = [kolom](const QString& naam, const QString& titel, const QString& symbool,
                         QWidget* rechts = nullptr) {
        Blokkaart* k = Blokkaart::metKolom(8);
        k->setObjectName(naam);
        k->kolom()->addWidget(new Kaartkop(titel, symbool, rechts));
        kolom->addWidget(k);
        return k;
    };

    Blokkaart* school = kaart(u"school"_s, u"School en schooljaar"_s, u"building.2"_s);
    m_school = kolomlagen(0);
    school->kolom()->addLayout(m_school);

    Blokkaart* melding = Blokkaart::metKolom(8);
    melding->setObjectName(u"melding"_s);
    m_meldingkaart = melding;
    m_melding = melding->kolom();
    kolom->addWidget(melding);

    Blokkaart* aanbod = kaart(u"aanbod"_s, u"Waaruit de leerling kiest"_s, u"calendar"_s);
    m_aanbodkaart = aanbod;
    m_aanbod = kolomlagen(8);
    aanbod->kolom()->addLayout(m_aanbod);

    Blokkaart* termijn = kaart(u"termijn"_s, u"Antwoorden kan tot en met"_s, u"hourglass"_s);
    m_termijnkaart = termijn;
    const Kalender kalender = belgischeKalender();
    m_uiterste = new Datumveld(kalender.beginVanDag(m_model->uiterste()), false);
    m_uiterste->setObjectName(u"uiterste"_s);
    auto* veld = new QWidget;
    auto* veldrij = new QHBoxLayout(veld);
    veldrij->setContentsMargins(0, 0, 0, 0);
    veldrij->addWidget(m_uiterste);
    veldrij->addStretch(1);
    termijn->kolom()->addWidget(new Formregel(u"Uiterste dag"_s, veld, false, true));
    termijn->kolom()->addWidget(
        tekstlabel(m_model->herinneringstekst(), Letters::caption(), Palet::tertiair(), true));

    Blokkaart* woord = kaart(u"woordje"_s, u"Een woordje erbij"_s, u"text.alignleft"_s);
    m_woordkaart = woord;
    m_bericht = new QPlainTextEdit;
    m_bericht->setObjectName(u"bericht"_s);
    m_bericht->setPlaceholderText(
        u"Wanneer de lessen beginnen, of iets wat de leerling moet weten — optioneel"_s);
    m_bericht->setFont(Letters::body());
    m_bericht->setTabChangesFocus(true);
    const int regel = m_bericht->fontMetrics().lineSpacing();
    m_bericht->setMinimumHeight(2 * regel + 12);
    m_bericht->setMaximumHeight(6 * regel + 12);
    woord->kolom()->addWidget(m_bericht);
    woord->kolom()->addWidget(tekstlabel(u"Komt onder de link, in elke mail hetzelfde."_s, Letters::caption(),
                                         Palet::tertiair(), true));

    auto* naarknoppen = new QWidget;
    auto* naarrij = new QHBoxLayout(naarknoppen);
    naarrij->setContentsMargins(0, 0, 0, 0);
    naarrij->setSpacing(8);
    LesmomentvraagbladModel* model = m_model;
    auto* standaard = new Pilknop(u"Wie nog niets heeft"_s, {}, {.gevuld = true});
    standaard->setObjectName(u"wieNogNietsHeeft"_s);
    standaard->setToolTip(
        u"Vinkt aan wie nog geen lesmomenten heeft en nog niet gevraagd is, met de adressen "
        u"die op de fiche bij “mailen” aanstaan"_s);
    connect(standaard, &QAbstractButton::clicked, model, &LesmomentvraagbladModel::kiesStandaard);
    auto* uit = new Pilknop(u"Alles uit"_s, {}, {.gevuld = true});
    uit->setObjectName(u"allesUit"_s);
    connect(uit, &QAbstractButton::clicked, model, &LesmomentvraagbladModel::allesUit);
    naarrij->addWidget(standaard);
    naarrij->addWidget(uit);
    Blokkaart* naar = kaart(u"naarWie"_s, u"Naar wie"_s, u"person.2"_s, naarknoppen);
    m_naarkaart = naar;
    m_naar = kolomlagen(8);
    naar->kolom()->addLayout(m_naar);

    m_deurkop = new QWidget;
    auto* deurkoprij = new QHBoxLayout(m_deurkop);
    deurkoprij->setContentsMargins(0, 0, 0, 0);
    deurkoprij->addWidget(new Mailvoorbeeldknop([model] { return model->mailvoorbeeld(); }));
    Blokkaart* deur = kaart(u"deur"_s, u"Zo gaat ze de deur uit"_s, u"envelope"_s, m_deurkop);
    m_deurkaart = deur;
    m_deur = kolomlagen(8);
    deur->kolom()->addLayout(m_deur);

    m_fout = tekstlabel({}, Letters::callout(), Palet::rood(), true);
    m_fout->setObjectName(u"fout"_s);
    kolom->addWidget(m_fout);
    kolom->addStretch(1);
    schuif->setWidget(inhoud);
    lagen->addWidget(schuif, 1);

    // Return sends when it can; in the message it starts a new line.
    for (int toets : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* sneltoets = new QShortcut(QKeySequence(toets), this);
        sneltoets->setContext(Qt::WidgetWithChildrenShortcut);
        connect(sneltoets, &QShortcut::activated, this, [this] {
            if (m_bericht->hasFocus()) {
                m_bericht->insertPlainText(u"\n"_s);
                return;
            }
            if (m_verstuur && m_verstuur->isEnabled())
                m_verstuur->click();
        });
    }

    connect(m_uiterste, &Datumveld::waardeGewijzigd, model,
            [model](const QDateTime& waarde) { model->zetUiterste(belgischeKalender().dag(waarde)); });
    connect(m_bericht, &QPlainTextEdit::textChanged, model,
            [this, model] { model->zetBericht(m_bericht->toPlainText()); });
    connect(model, &LesmomentvraagbladModel::gewijzigd, this, &Lesmomentvraagblad::planBijwerken);
    werkBij();
}

int Lesmomentvraagblad::dak(std::optional<int> beschikbaar) {
    return std::clamp(beschikbaar.value_or(700), 360, 820);
}

void Lesmomentvraagblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    if (m_getoond)
        return;
    m_getoond = true;
    m_model->toon();
}

void Lesmomentvraagblad::done(int uitkomst) {
    if (m_antwoordblad)
        m_antwoordblad->close();
    m_model->gaWeg();
    QDialog::done(uitkomst);
}

// A tick changes the model from inside the checkbox's own signal: the rows follow afterwards.
void Lesmomentvraagblad::planBijwerken() {
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Lesmomentvraagblad::werkBij, Qt::QueuedConnection);
}

void Lesmomentvraagblad::werkBij() {
    m_gepland = false;
    const LesmomentvraagbladModel& m = *m_model;
    zetTekst(m_kop->ondertitel(), m.ondertitel());
    bouwSchool();
    bouwMelding();
    const bool formulier = m.toontFormulier();
    for (QWidget* kaart : {m_aanbodkaart, m_termijnkaart, m_woordkaart, m_naarkaart, m_deurkaart})
        kaart->setVisible(formulier);
    if (formulier) {
        bouwAanbod();
        bouwNaar();
        bouwDeur();
    } else {
        m_verstuur.clear();
    }
    const std::optional<QString>& fout = m.fout();
    m_fout->setVisible(fout.has_value());
    zetTekst(m_fout, fout.value_or(QString()), alineagrens);

    if (m.nakijken() && !m_antwoordblad) {
        QDialog* blad = Lesmomentbladen::antwoordblad(*m.administratie(), *m.nakijken(), this);
        m_antwoordblad = blad;
        QPointer<LesmomentvraagbladModel> model(m_model);
        connect(blad, &QDialog::finished, this, [this, blad, model] {
            if (m_antwoordblad == blad)
                m_antwoordblad = nullptr;
            if (model)
                model->zetNakijken(std::nullopt);
        });
    }
}

void Lesmomentvraagblad::bouwSchool() {
    const LesmomentvraagbladModel& m = *m_model;
    const QList<Keuze> academies = m.academiekeuzes();
    const QList<Keuze> jaren = m.jaarkeuzes();
    // Built anew only when what it shows changed, so a menu being opened stays.
    QString vorm = m.academieId() + u'\t' + QString::number(m.schooljaar().startJaar) + u'\t' +
                   QString::number(m.laadtJaar()) + QString::number(m.bezig());
    for (const QList<Keuze>* keuzes : {&academies, &jaren})
        for (const Keuze& k : *keuzes)
            vorm += u'\t' + k.naam + u'=' + k.waarde.toString();
    if (vorm == m_schoolvorm)
        return;
    m_schoolvorm = vorm;
    Lagen::leeg(m_school);

    LesmomentvraagbladModel* model = m_model;
    if (!academies.isEmpty()) {
        auto* academie = new Kiesveld(u"Academie"_s, academies, m.academieId(), false, false, true);
        academie->setObjectName(u"academie"_s);
        connect(academie, &Kiesveld::gekozen, model,
                [model](const QVariant& waarde) { model->zetAcademieId(waarde.toString()); });
        m_school->addWidget(academie);
    }
    auto* jaarveld = new QWidget;
    auto* jaarrij = new QHBoxLayout(jaarveld);
    jaarrij->setContentsMargins(0, 0, 0, 0);
    jaarrij->setSpacing(8);
    auto* segmenten = new Pilsegmenten(QVariant::fromValue(m.schooljaar().startJaar), jaren);
    segmenten->setObjectName(u"schooljaar"_s);
    segmenten->setToolTip(u"Voor welk schooljaar je de leerlingen de lesmomenten vraagt"_s);
    segmenten->setEnabled(!m.laadtJaar() && !m.bezig());
    connect(segmenten, &Pilsegmenten::selectieGekozen, this, [this, model](const QVariant& waarde) {
        // Shown again from the model, also when it keeps the year.
        m_schoolvorm.clear();
        QMetaObject::invokeMethod(
            model, [model, jaar = waarde.toLongLong()] { model->wisselJaar(Schooljaar{jaar}); },
            Qt::QueuedConnection);
        planBijwerken();
    });
    jaarrij->addWidget(segmenten);
    if (m.laadtJaar()) {
        auto* wiel = new Draaiwiel;
        wiel->setObjectName(u"laadtJaar"_s);
        jaarrij->addWidget(wiel);
    }
    jaarrij->addStretch(1);
    m_school->addWidget(new Formregel(u"Schooljaar"_s, jaarveld, false, academies.isEmpty()));
}

void Lesmomentvraagblad::bouwMelding() {
    const LesmomentvraagbladModel& m = *m_model;
    QString vorm;
    if (m.academieId().isEmpty())
        vorm = u"geen academie"_s;
    else if (m.roosteruren().isEmpty())
        vorm = u"geen uren\t"_s + m.academieId() + u'\t' + m.geenUrenTekst();
    m_meldingkaart->setVisible(!vorm.isEmpty());
    // The take-over card keeps its own state (a check or a copy running): it is built when it first shows.
    if (vorm == m_meldingvorm)
        return;
    m_meldingvorm = vorm;
    Lagen::leeg(m_melding);
    if (vorm.isEmpty())
        return;
    if (m.academieId().isEmpty()) {
        QLabel* tekst =
            tekstlabel(LesmomentvraagbladModel::geenAcademie, Letters::callout(), Palet::tertiair(), true);
        tekst->setObjectName(u"geenAcademie"_s);
        m_melding->addWidget(tekst);
        return;
    }
    QPointer<LesmomentvraagbladModel> model(m_model);
    auto* overneming = new Roosteroverneming(
        *m.administratie(), m.schooljaar(), m.geenUrenTekst(), std::nullopt, [] {},
        [model] {
            if (model)
                model->kiesStandaard();
        });
    overneming->setObjectName(u"geenUren"_s);
    m_melding->addWidget(overneming);
}

void Lesmomentvraagblad::bouwAanbod() {
    const LesmomentvraagbladModel& m = *m_model;
    Lagen::leeg(m_aanbod);
    auto* badges = new QWidget;
    badges->setObjectName(u"badges"_s);
    auto* stroom = new Stroom(5, badges);
    for (const QString& tekst : m.aanbodblokken())
        stroom->addWidget(new Lesmomentbadge(tekst, Lesmomentbadge::Stand::kan));
    m_aanbod->addWidget(badges);
    QLabel* uitleg = tekstlabel(m.aanbodtekst(), Letters::caption(), Palet::tertiair(), true);
    uitleg->setObjectName(u"aanbodtekst"_s);
    m_aanbod->addWidget(uitleg);
    if (const std::optional<QString> groep = m.groepsvakregel()) {
        QWidget* regel = symboolregel(u"person.3"_s, *groep, Letters::caption(), Palet::secundair());
        regel->setObjectName(u"groepsvakken"_s);
        m_aanbod->addWidget(regel);
    }
}

QWidget* Lesmomentvraagblad::rechts(const Lesmomentvraagdeelnemer& deelnemer) {
    LesmomentvraagbladModel* model = m_model;
    using R = LesmomentvraagbladModel::Rechts;
    switch (model->rechts(deelnemer)) {
    case R::nakijken: {
        auto* knop = new Pilknop(u"Nakijken…"_s, {}, {.gevuld = true, .sterkeRand = true});
        knop->setObjectName(u"nakijken-"_s + deelnemer.id);
        const Lesmomentvraag vraag = *deelnemer.vraag;
        connect(knop, &QAbstractButton::clicked, model, [model, vraag] { model->zetNakijken(vraag); });
        return knop;
    }
    case R::niets:
        return nullptr;
    case R::geenAdres: {
        QLabel* label = tekstlabel(u"geen e-mailadres"_s, Letters::caption(), Palet::oranje());
        label->setObjectName(u"geenAdres-"_s + deelnemer.id);
        return label;
    }
    case R::adressen:
        break;
    }
    auto* vinkjes = new QWidget;
    auto* lagen = new QVBoxLayout(vinkjes);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(2);
    for (const Contactgegeven& contact : deelnemer.adressen) {
        auto* vink = new QCheckBox(menutekst(ingekort(contact.weergavetekst())));
        vink->setObjectName(u"adres-"_s + contact.id);
        vink->setFont(Letters::vasteBreedte(Letters::Stijl::caption));
        vink->setChecked(model->gekozen().contains(contact.id));
        vink->setAccessibleName(deelnemer.naam + u", vragen aan "_s + contact.weergavetekst());
        vink->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        const QString id = contact.id;
        connect(vink, &QCheckBox::toggled, model, [model, id](bool aan) { model->zetGekozen(id, aan); });
        lagen->addWidget(vink, 0, Qt::AlignLeft);
    }
    return vinkjes;
}

void Lesmomentvraagblad::bouwNaar() {
    const LesmomentvraagbladModel& m = *m_model;
    Lagen::leeg(m_naar);
    LesmomentvraagbladModel* model = m_model;
    if (const std::optional<QString> alleen = m.alleenregel()) {
        auto* regel = new QHBoxLayout;
        regel->setSpacing(8);
        QLabel* tekst = tekstlabel(*alleen, Letters::callout(), Palet::secundair());
        tekst->setObjectName(u"alleen"_s);
        regel->addWidget(tekst, 0, Qt::AlignBaseline);
        auto* iedereen = new QPushButton(u"Toon iedereen"_s);
        iedereen->setObjectName(u"toonIedereen"_s);
        iedereen->setFlat(true);
        iedereen->setFont(Letters::callout());
        iedereen->setCursor(Qt::PointingHandCursor);
        connect(iedereen, &QAbstractButton::clicked, model, [model] {
            QMetaObject::invokeMethod(model, &LesmomentvraagbladModel::toonIedereen, Qt::QueuedConnection);
        });
        regel->addWidget(iedereen, 0, Qt::AlignBaseline);
        regel->addStretch(1);
        m_naar->addLayout(regel);
    }
    const QList<Lesmomentvraagdeelnemer> deelnemers = m.deelnemers();
    if (deelnemers.isEmpty()) {
        QLabel* leeg = tekstlabel(m.leeglijsttekst(), Letters::callout(), Palet::tertiair(), true);
        leeg->setObjectName(u"leeg"_s);
        leeg->setContentsMargins(0, 4, 0, 4);
        m_naar->addWidget(leeg);
        return;
    }
    auto* rijen = new QVBoxLayout;
    rijen->setContentsMargins(-11, 0, -11, 0);
    rijen->setSpacing(0);
    bool eerste = true;
    for (const Lesmomentvraagdeelnemer& deelnemer : deelnemers) {
        std::optional<Status> status;
        if (const std::optional<LesmomentvraagbladModel::Statuslabel> label = m.statuslabel(deelnemer))
            status = Status{label->tekst, kleurVan(label->kleur)};
        const QString onder = m.ondertitel(deelnemer);
        auto* rij = new Tabelrij(deelnemer.naam, onder.isEmpty() ? std::nullopt : std::optional(onder),
                                 status, eerste, rechts(deelnemer), Qt::AlignVCenter);
        rij->setObjectName(u"rij-"_s + deelnemer.id);
        // The addresses keep their natural size: the line under the name gives way.
        if (QLabel* label = rij->ondertitel())
            label->setWordWrap(true);
        rijen->addWidget(rij);
        eerste = false;
    }
    m_naar->addLayout(rijen);
    QLabel* samenvatting =
        tekstlabel(m.samenvatting(), Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair(), true);
    samenvatting->setObjectName(u"samenvatting"_s);
    m_naar->addWidget(samenvatting);
}

void Lesmomentvraagblad::bouwDeur() {
    const LesmomentvraagbladModel& m = *m_model;
    Lagen::leeg(m_deur);
    LesmomentvraagbladModel* model = m_model;
    const std::optional<Lesmomentvraagmail> mail = m.voorbeeldmail();
    m_deurkop->setVisible(mail.has_value());
    if (mail) {
        auto* vak = new QWidget;
        vak->setObjectName(u"voorbeeld"_s);
        vak->setAutoFillBackground(true);
        QPalette palet = vak->palette();
        palet.setColor(QPalette::Window, Palet::tweedevlak());
        vak->setPalette(palet);
        auto* vakkolom = new QVBoxLayout(vak);
        vakkolom->setContentsMargins(12, 10, 12, 10);
        vakkolom->setSpacing(6);
        QLabel* onderwerp =
            tekstlabel(mail->onderwerp(), Letters::callout(QFont::Medium), Palet::primair(), true);
        onderwerp->setObjectName(u"onderwerp"_s);
        vakkolom->addWidget(onderwerp);
        vakkolom->addWidget(new Balklijn);
        QLabel* tekst =
            tekstlabel(mail->tekst(), Letters::vasteBreedte(Letters::Stijl::caption), Palet::primair(), true);
        tekst->setObjectName(u"mailtekst"_s);
        tekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
        vakkolom->addWidget(tekst);
        m_deur->addWidget(vak);
        QLabel* noot = tekstlabel(m.mailnoot(), Letters::caption(), Palet::tertiair(), true);
        noot->setObjectName(u"mailnoot"_s);
        m_deur->addWidget(noot);
    }

    auto* rij = new QHBoxLayout;
    rij->setSpacing(10);
    auto* verstuur = new Pilknop(m.knoptitel(), u"paperplane"_s, {.gevuld = true, .sterkeRand = true});
    verstuur->setObjectName(u"verstuur"_s);
    verstuur->setEnabled(m.kanVersturen());
    // Not from inside the click: sending closes the sheet.
    connect(verstuur, &QAbstractButton::clicked, model, [model] {
        QMetaObject::invokeMethod(model, &LesmomentvraagbladModel::verstuur, Qt::QueuedConnection);
    });
    m_verstuur = verstuur;
    rij->addWidget(verstuur);
    if (m.bezig())
        rij->addWidget(new Draaiwiel);
    rij->addStretch(1);
    m_deur->addLayout(rij);
    if (const std::optional<QString> fout = m.datumfout()) {
        QLabel* label = tekstlabel(*fout, Letters::caption(), Palet::oranje(), true);
        label->setObjectName(u"datumfout"_s);
        m_deur->addWidget(label);
    }
    if (const std::optional<QString> fout = m.adresfout()) {
        QLabel* label = tekstlabel(*fout, Letters::caption(), Palet::oranje(), true);
        label->setObjectName(u"adresfout"_s);
        m_deur->addWidget(label);
    }
    if (const QString regel = m.afzenderregel(); !regel.isEmpty()) {
        QLabel* afzender = tekstlabel(regel, Letters::caption(), Palet::tertiair(), true);
        afzender->setObjectName(u"afzender"_s);
        m_deur->addWidget(afzender);
    }
}
