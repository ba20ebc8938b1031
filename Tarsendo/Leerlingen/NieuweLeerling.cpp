/*
 * Builds the form for a new pupil around a NieuweLeerlingModel, which holds the values, the
 * choices and the checks. What the teacher enters goes to the model, and its gewijzigd signal
 * leads to werkBij(), which refreshes the choices, error marks, avatar and status line in one go.
 * The contact and characteristic blocks work on the model's ontwerp() instead. The sheet ends
 * through maak() when the model accepts the pupil, or through reject(), which may first ask
 * whether the input can be thrown away.
 */
#include "Tarsendo/Leerlingen/NieuweLeerling.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Tarsendo/Instellingen/Vakkenkiezer.h"
#include "Tarsendo/Leerlingen/Contactblok.h"
#include "Tarsendo/Leerlingen/Kenmerkenblok.h"
#include "Tarsendo/Leerlingen/NieuwKenmerk.h"
#include "Tarsendo/Onderdelen/Avatar.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Deel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Onderdelen/Verplichtteken.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The header's avatar while the pupil has no name yet: a person on the avatar's warm fill.
class Persoonscirkel : public QWidget {
public:
    Persoonscirkel() {
        setFixedSize(40, 40);
        setAccessibleName({});
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Palet::avatarvlak());
        p.drawEllipse(QRectF(rect()));
        // A 16-pixel icon in a 40-pixel circle leaves (40 - 16) / 2 = 12 on each side.
        Iconen::teken(p, QRectF(12, 12, 16, 16), u"person", Palet::avatartekst());
    }
};

QLabel* grijs(const QString& tekst) {
    auto* label = new QLabel(tekst);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Letters::callout());
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Palet::secundair());
    label->setPalette(p);
    return label;
}

} // namespace

// The order matters: the model comes first because formulier() reads it, and werkBij() comes last
// because it touches widgets that kop(), formulier() and voet() create.
NieuweLeerling::NieuweLeerling(Administratie& administratie, NieuweLeerlingModel::Klaar klaar, QWidget* ouder)
    : QDialog(ouder)
    , m_model(new NieuweLeerlingModel(administratie, std::move(klaar), this))
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"nieuweLeerling"_s);
    setWindowTitle(u"Nieuwe leerling"_s);
    Platform::vasteBladmaat(this, 580, hoogte(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(kop());
    lagen->addWidget(formulier(), 1);
    lagen->addWidget(voet());

    connect(m_model, &NieuweLeerlingModel::gewijzigd, this, &NieuweLeerling::werkBij);
    werkBij();
}

int NieuweLeerling::hoogte(std::optional<int> beschikbaar) {
    // The limits must agree with the header's promise; the width is fixed separately at 580.
    return bladhoogte(beschikbaar, 480, 760);
}

QWidget* NieuweLeerling::kop() {
    auto* kop = new QWidget;
    auto* rij = new QHBoxLayout(kop);
    rij->setContentsMargins(22, 18, 22, 10);
    rij->setSpacing(12);
    m_avatar = new QStackedWidget;
    m_avatar->setFixedSize(40, 40);
    // The page order is fixed: werkBij() shows page 0 without a name and page 1 with one, and
    // casts page 1 to Avatar.
    m_avatar->addWidget(new Persoonscirkel);
    m_avatar->addWidget(new Avatar({}, 40));
    rij->addWidget(m_avatar, 0, Qt::AlignTop);

    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(2);
    auto* titel = new QLabel(u"Nieuwe leerling"_s);
    titel->setTextFormat(Qt::PlainText);
    titel->setFont(Letters::systeem(19));
    kolom->addWidget(titel);
    auto* hint = new QHBoxLayout;
    hint->setSpacing(3);
    hint->addWidget(grijs(u"Velden met"_s));
    hint->addWidget(new Verplichtteken);
    hint->addWidget(grijs(u"zijn verplicht. De rest kun je later op de fiche aanvullen."_s));
    hint->addStretch(1);
    kolom->addLayout(hint);
    rij->addLayout(kolom, 1);
    return kop;
}

QWidget* NieuweLeerling::formulier() {
    const Leerling& leerling = m_model->leerling();
    // Guards the callbacks that can run later, from another sheet: once the model is gone the
    // pointer is null and they do nothing.
    QPointer<NieuweLeerlingModel> model(m_model);

    auto* persoon = new Deel(u"Leerling"_s, u"person"_s);
    persoon->setObjectName(u"leerling"_s);
    m_voornaam = new Tekstveld(u"Voornaam"_s, leerling.voornaam, false, true);
    // The last argument lets this field start maak() itself.
    m_familienaam = new Tekstveld(u"Familienaam"_s, leerling.familienaam, false, false, [this] { maak(); });
    m_geboortedatum = new Optioneeldatumveld(leerling.geboortedatum, false, geboortedatumBeginBij());
    m_adres = Tekstveld::kaalVeld(u"Straat nummer, postcode gemeente"_s);
    // A pupil without an address shows as an empty field.
    m_adres->setText(leerling.adres.value_or(QString()));
    persoon->voegToe(m_voornaam);
    persoon->voegToe(m_familienaam);
    persoon->voegToe(new Invulregel(u"Geboortedatum"_s, m_geboortedatum));
    persoon->voegToe(new Invulregel(u"Adres"_s, m_adres));
    // textEdited fires for typing only, not for setText(), so a text set by the program is not
    // reported as the teacher's input.
    connect(m_voornaam->veld(), &QLineEdit::textEdited, m_model, &NieuweLeerlingModel::zetVoornaam);
    connect(m_familienaam->veld(), &QLineEdit::textEdited, m_model, &NieuweLeerlingModel::zetFamilienaam);
    connect(m_geboortedatum, &Optioneeldatumveld::waardeGewijzigd, m_model,
            &NieuweLeerlingModel::zetGeboortedatum);
    connect(m_adres, &QLineEdit::textEdited, m_model, &NieuweLeerlingModel::zetAdres);

    auto* inschrijving = new Deel(u"Inschrijving"_s, u"graduationcap"_s);
    inschrijving->setObjectName(u"inschrijving"_s);
    m_academie = new Kiesveld(u"Academie"_s, {}, {}, true, false, true);
    m_schooljaar = new Kiesveld(u"Schooljaar"_s, {}, {}, true);
    m_vak = new Kiesveld(u"Vak"_s, {}, {}, true);
    m_doelgroep = new Kiesveld(u"Doelgroep"_s, {}, {}, true);
    m_leerjaar = new Kiesveld(u"Leerjaar"_s, {}, {}, true);
    m_optie = new Kiesveld(u"Optie"_s, {}, {});
    // This is also the order of the rows on screen.
    for (Kiesveld* veld : {m_academie, m_schooljaar, m_vak, m_doelgroep, m_leerjaar, m_optie})
        inschrijving->voegToe(veld);
    connect(m_academie, &Kiesveld::gekozen, m_model,
            [model](const QVariant& w) { model->zetAcademieId(w.toString()); });
    // A school year travels through the field as the number of its starting year; werkBij()
    // selects with that same startJaar, so both ends must keep the same form.
    connect(m_schooljaar, &Kiesveld::gekozen, m_model,
            [model](const QVariant& w) { model->zetSchooljaar(Schooljaar{w.toLongLong()}); });
    // Unlike the other fields this one does not go straight to the model, since a choice here may
    // open the subject picker.
    connect(m_vak, &Kiesveld::gekozen, this, &NieuweLeerling::kiesVak);
    connect(m_doelgroep, &Kiesveld::gekozen, m_model,
            [model](const QVariant& w) { model->zetDoelgroep(w.toString()); });
    connect(m_leerjaar, &Kiesveld::gekozen, m_model,
            [model](const QVariant& w) { model->zetLeerjaar(w.toString()); });
    connect(m_optie, &Kiesveld::gekozen, m_model,
            [model](const QVariant& w) { model->zetOptie(w.toString()); });

    // Both blocks below get the same ontwerp() from the model, so contacts and characteristics end
    // up in one draft with the rest of the pupil.
    auto* contact =
        new Blokkaart(new Contactblok(m_model->ontwerp(), nullptr, m_model->administratie().delen()));
    contact->setObjectName(u"contact"_s);
    auto* kenmerken = new Blokkaart(new Kenmerkenblok(
        m_model->ontwerp(),
        [this, model] {
            // The small sheet hands over its characteristic only on saving; when it is cancelled
            // this function is not called and the draft stays as it was.
            NieuwKenmerk::open(this, [model](const Kenmerk& kenmerk) {
                if (model)
                    model->voegKenmerkToe(kenmerk);
            });
        },
        [this](Verwijdering verwijdering) { m_vraag->vraag(std::move(verwijdering)); }));
    kenmerken->setObjectName(u"kenmerken"_s);

    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"formulier"_s);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(22, 6, 22, 22);
    kolom->setSpacing(14);
    // The casts give the list one element type, as the blocks are of different classes.
    for (QWidget* blok : {static_cast<QWidget*>(persoon), static_cast<QWidget*>(inschrijving),
                          static_cast<QWidget*>(contact), static_cast<QWidget*>(kenmerken)})
        kolom->addWidget(blok);
    kolom->addStretch(1);

    auto* rol = rolvlak();
    rol->viewport()->setAutoFillBackground(false);
    inhoud->setAutoFillBackground(false);
    rol->setWidget(inhoud);
    return rol;
}

QWidget* NieuweLeerling::voet() {
    auto* status = new QWidget;
    status->setObjectName(u"status"_s);
    auto* rij = new QHBoxLayout(status);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    m_statussymbool = new QLabel;
    m_statussymbool->setFixedSize(14, 14);
    m_status = new QLabel;
    m_status->setTextFormat(Qt::PlainText);
    m_status->setFont(Letters::callout());
    m_status->setWordWrap(true);
    // At most two lines.
    m_status->setMaximumHeight(2 * m_status->fontMetrics().lineSpacing() + 2);
    rij->addWidget(m_statussymbool, 0, Qt::AlignVCenter);
    rij->addWidget(m_status, 1);
    status->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_maak = new Bladknop(u"Maak aan"_s, true);
    m_maak->setObjectName(u"maakAan"_s);
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_maak, &QAbstractButton::clicked, this, &NieuweLeerling::maak);
    return new Bladvoet({status}, {m_annuleer, m_maak});
}

void NieuweLeerling::kiesVak(const QVariant& waarde) {
    // True from the model means the choice calls for the picker. The name picked there arrives
    // later through zetInstrument(); closing the picker without a choice leaves the subject alone.
    if (m_model->kiesVak(waarde.toString())) {
        QPointer<NieuweLeerlingModel> model(m_model);
        Vakkenkiezer::open(
            m_model->administratie(), m_model->academieId(),
            [model](const QString& naam) {
                if (model)
                    model->zetInstrument(naam);
            },
            620, this);
    }
    werkBij(); // the row shows the subject again, not the picker's entry
}

// Safe to repeat at any time, as it only copies model state to the widgets. The name and address
// texts are left out on purpose: the teacher is typing in them, and only their error marks change.
void NieuweLeerling::werkBij() {
    const NieuweLeerlingModel& m = *m_model;
    const QString naam = m.leerling().volledigeNaam();
    // A name of spaces alone counts as no name, so the person icon stays.
    const bool benoemd = !Bijsnijden::witruimte(naam).isEmpty();
    if (benoemd)
        static_cast<Avatar*>(m_avatar->widget(1))->zetNaam(naam);
    m_avatar->setCurrentIndex(benoemd ? 1 : 0);

    m_voornaam->zetFout(m.fout(u"voornaam"_s));
    m_familienaam->zetFout(m.fout(u"familienaam"_s));

    // For each field the choices go in before the selection, so that the selected value is looked
    // up in the current list and not in the previous one.
    m_academie->zetKeuzes(m.academiekeuzes());
    m_academie->zetSelectie(m.academieId());
    m_academie->zetFout(m.fout(u"academie"_s));
    m_schooljaar->zetKeuzes(m.schooljaarkeuzes());
    m_schooljaar->zetSelectie(m.gekozenSchooljaar().startJaar);
    m_vak->zetKeuzes(m.vakkeuzes());
    m_vak->zetSelectie(m.instrument());
    m_vak->zetFout(m.fout(u"vak"_s));
    m_doelgroep->zetKeuzes(m.doelgroepkeuzes());
    m_doelgroep->zetSelectie(m.doelgroep());
    m_doelgroep->zetFout(m.fout(u"doelgroep"_s));
    m_leerjaar->zetKeuzes(m.leerjaarkeuzes());
    m_leerjaar->zetSelectie(m.leerjaar());
    m_leerjaar->zetFout(m.fout(u"leerjaar"_s));
    m_optie->zetKeuzes(m.optiekeuzes());
    m_optie->zetSelectie(m.optie());
    // These four wait for an academy; the school year can be chosen without one.
    for (Kiesveld* veld : {m_vak, m_doelgroep, m_leerjaar, m_optie})
        veld->setEnabled(m.heeftAcademie());

    m_status->setText(m.statustekst());
    // Symbol and text share one colour, so a warning turns both orange.
    const QColor kleur = m.statusWaarschuwt() ? Palet::oranje() : Palet::secundair();
    m_statussymbool->setPixmap(Iconen::beeld(m.statussymbool(), kleur, 14, devicePixelRatioF()));
    QPalette p = m_status->palette();
    p.setColor(QPalette::WindowText, kleur);
    m_status->setPalette(p);
}

void NieuweLeerling::keyPressEvent(QKeyEvent* gebeurtenis) {
    // Return anywhere on the sheet is "Maak aan".
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        // Handled here and not passed on, or QDialog could click a default button as well.
        maak();
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}

void NieuweLeerling::closeEvent(QCloseEvent* gebeurtenis) {
    // A spontaneous event comes from the window system, so the teacher closed the window;
    // otherwise the program called close(). QDialog::closeEvent() calls reject(), which reads this
    // flag during that call, so it must be set before.
    m_zonderVraag = !gebeurtenis->spontaneous();
    QDialog::closeEvent(gebeurtenis);
    // Cleared again so that a later Escape does ask. When reject() only opened the question, the
    // sheet is still visible and QDialog ignores the close.
    m_zonderVraag = false;
}

void NieuweLeerling::reject() {
    // Closes at once when the program closes the sheet, when the pupil has already been made, or
    // when nothing was filled in.
    if (m_zonderVraag || m_model->gemaakt() || !m_model->ingevuld()) {
        QDialog::reject();
        return;
    }
    // A second Escape must not stack another question. The test is whether the box exists, not
    // whether it is visible, so the box has to be deleted before the question can be asked again.
    if (m_weggooivraag)
        return;
    m_weggooivraag =
        Vraagvenster::maak(this, NieuweLeerlingModel::weggooivraag, NieuweLeerlingModel::weggooiuitleg);
    QPushButton* weg =
        Vraagvenster::knop(m_weggooivraag, NieuweLeerlingModel::weggooiknop, QMessageBox::DestructiveRole);
    Vraagvenster::knop(m_weggooivraag, u"Annuleer"_s, QMessageBox::RejectRole);
    // Calls the base version directly; the override would find the input still there and the
    // question still open, and would not close. The other button leaves the sheet as it is.
    connect(weg, &QAbstractButton::clicked, this, [this] { QDialog::reject(); });
    // open() does not wait for the answer, so reject() returns here with the sheet still open.
    m_weggooivraag->open();
}

void NieuweLeerling::maak() {
    // When the model refuses, the sheet stays open with its input. accept() does not pass through
    // reject(), so a successful creation raises no question.
    if (m_model->maakAan())
        accept();
}
