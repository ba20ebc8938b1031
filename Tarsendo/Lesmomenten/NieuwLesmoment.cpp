/*
 * Builds the sheet's widgets and ties them to a NieuwLesmomentModel, which holds all the values.
 * An edit goes from a field to a setter of the model; the model's gewijzigd signal then runs
 * werkBij(), which writes the whole state back into the fields, the warning and the create button.
 * The fields therefore never update one another directly. The sheet closes as accepted only when
 * the model reports that the moment was created.
 */
#include "Tarsendo/Lesmomenten/NieuwLesmoment.h"

#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Lesmomenten/LesmomentenlijstModel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Deel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* tekst(const QString& inhoud, const QFont& letter, const QColor& kleur) {
    return tekstlabel(inhoud, letter, kleur, true);
}

// The picture is drawn for the screen's pixel ratio, while the label keeps the logical size
// `maat`. The label has no parent until a layout adopts it.
QLabel* symbool(const QString& naam, const QColor& kleur, int maat, qreal verhouding) {
    auto* label = new QLabel;
    label->setPixmap(Iconen::beeld(naam, kleur, maat, verhouding));
    label->setFixedSize(maat, maat);
    return label;
}

} // namespace

// The model is a child of the dialog and lives as long as it does. It has to exist before
// formulier() runs, since that reads its values and connects to its setters.
NieuwLesmoment::NieuwLesmoment(Administratie& administratie, NieuwLesmomentModel::Klaar klaar,
                               std::function<void()> naarAcademies, QWidget* ouder)
    : QDialog(ouder)
    , m_model(new NieuwLesmomentModel(administratie, std::move(klaar), belgischeKalender(), this)) {
    setObjectName(u"nieuwLesmoment"_s);
    setWindowTitle(u"Nieuw lesmoment"_s);
    Platform::vasteBladmaat(this, 440, std::nullopt);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(u"Nieuw lesmoment"_s));
    lagen->addWidget(formulier(naarAcademies), 1);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_maak = new Bladknop(u"Maak aan"_s, true);
    m_maak->setObjectName(u"maakAan"_s);
    lagen->addWidget(new Bladvoet({m_annuleer}, {m_maak}));
    Vraagkaart::standaardknop(this, m_maak);
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_maak, &QAbstractButton::clicked, this, &NieuwLesmoment::maak);

    connect(m_model, &NieuwLesmomentModel::gewijzigd, this, &NieuwLesmoment::werkBij);
    // The signal reports only changes, so the first fill is done by hand. It has to come last: it
    // touches every field and also m_maak, which is created after the form.
    werkBij();
}

// Sets the field members as a side effect and returns a widget without a parent, which the layout
// in the constructor adopts.
QWidget* NieuwLesmoment::formulier(const std::function<void()>& naarAcademies) {
    NieuwLesmomentModel* model = m_model;
    auto* deel = new Deel(u"Lesmoment"_s, u"clock"_s);
    deel->setObjectName(u"lesmoment"_s);
    // The lists of academy, branch and subject start empty and are filled by werkBij(), because
    // they can change while the sheet is open. The days are fixed and are given at once.
    m_academie = new Kiesveld(u"Academie"_s, {}, {}, false, false, true);
    m_vestiging = new Kiesveld(u"Vestiging"_s, {}, {});
    m_dag = new Kiesveld(u"Dag"_s, LesmomentenlijstModel::dagkeuzes(), int(model->weekdag()));
    m_begin = new Optioneeldatumveld(model->begintijd(), true, model->beginBijBegin());
    m_einde = new Optioneeldatumveld(model->eindtijd(), true, model->beginBijEinde());
    m_lokaal = Tekstveld::kaalVeld(u"Mag leeg blijven"_s);
    m_vak = new Kiesveld(u"Vak"_s, {}, {});
    deel->voegToe(m_academie);
    deel->voegToe(m_vestiging);
    deel->voegToe(m_dag);
    deel->voegToe(new Formregel(u"Begint om"_s, m_begin));
    deel->voegToe(new Formregel(u"Eindigt om"_s, m_einde));
    deel->voegToe(new Formregel(u"Lokaal"_s, m_lokaal));
    deel->voegToe(m_vak);

    connect(m_academie, &Kiesveld::gekozen, model,
            [model](const QVariant& w) { model->zetAcademieId(w.toString()); });
    connect(m_vestiging, &Kiesveld::gekozen, model, [model](const QVariant& w) {
        const QString id = w.toString();
        // The field has no notion of "none", so an empty id is turned into an absent branch here.
        // werkBij() does the reverse with value_or().
        model->zetVestigingId(id.isEmpty() ? std::nullopt : std::optional(id));
    });
    connect(m_dag, &Kiesveld::gekozen, model,
            [model](const QVariant& w) { model->zetWeekdag(Weekdag(w.toInt())); });
    connect(m_begin, &Optioneeldatumveld::waardeGewijzigd, model, &NieuwLesmomentModel::zetBegintijd);
    connect(m_einde, &Optioneeldatumveld::waardeGewijzigd, model, &NieuwLesmomentModel::zetEindtijd);
    // textEdited fires for typing only, not for text set by code, so the write-back in werkBij()
    // does not return to the model as an edit.
    connect(m_lokaal, &QLineEdit::textEdited, model, &NieuwLesmomentModel::zetLokaal);
    connect(m_vak, &Kiesveld::gekozen, model, [model](const QVariant& w) { model->zetVak(w.toString()); });

    // The hint: where subjects and branches are added.
    auto* hint = new QWidget;
    hint->setObjectName(u"hint"_s);
    auto* hintrij = new QHBoxLayout(hint);
    hintrij->setContentsMargins(0, 0, 0, 0);
    hintrij->setSpacing(8);
    hintrij->addWidget(symbool(u"lightbulb"_s, Palet::secundair(), 14, devicePixelRatioF()), 0, Qt::AlignTop);
    auto* hintkolom = new QVBoxLayout;
    hintkolom->setSpacing(4);
    hintkolom->addWidget(tekst(NieuwLesmomentModel::hint, Letters::callout(), Palet::secundair()));
    // An empty function means there is nowhere to go: the button is not made and m_naarAcademies
    // stays null.
    if (naarAcademies) {
        m_naarAcademies = new QPushButton(u"Naar Academies"_s);
        m_naarAcademies->setObjectName(u"naarAcademies"_s);
        m_naarAcademies->setFlat(true);
        m_naarAcademies->setCursor(Qt::PointingHandCursor);
        m_naarAcademies->setFont(Letters::callout());
        m_naarAcademies->setStyleSheet(
            u"QPushButton { border: none; padding: 0; text-align: left; color: %1; }"_s.arg(
                Palet::systeemaccent().name(QColor::HexArgb)));
        hintkolom->addWidget(m_naarAcademies, 0, Qt::AlignLeft);
        // The function is captured by copy, since the parameter is a reference that does not
        // outlive the constructor call. The sheet closes before the function is called.
        connect(m_naarAcademies, &QAbstractButton::clicked, this, [this, naarAcademies] {
            reject();
            naarAcademies();
        });
    }
    hintrij->addLayout(hintkolom, 1);

    // The warning of the last refusal.
    m_botsingrij = new QWidget;
    m_botsingrij->setObjectName(u"botsing"_s);
    auto* botsingrij = new QHBoxLayout(m_botsingrij);
    botsingrij->setContentsMargins(0, 0, 0, 0);
    botsingrij->setSpacing(6);
    botsingrij->addWidget(symbool(u"exclamationmark.triangle"_s, Palet::oranje(), 12, devicePixelRatioF()), 0,
                          Qt::AlignTop);
    m_botsing = tekst({}, Letters::caption(), Palet::oranje());
    botsingrij->addWidget(m_botsing, 1);
    // Starts hidden; werkBij() shows the row as soon as the model has a warning.
    m_botsingrij->hide();

    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    kolom->addWidget(deel);
    kolom->addWidget(hint);
    kolom->addWidget(m_botsingrij);
    kolom->addStretch(1);
    return inhoud;
}

// Each list is set before its selection, so that the selection is looked up among the new choices.
// If a field reports the written value back, the model's setter sees no difference and sends no
// new signal, which ends the round.
void NieuwLesmoment::werkBij() {
    const NieuwLesmomentModel& m = *m_model;
    Administratie& a = m.administratie();
    m_academie->zetKeuzes(NieuwLesmomentModel::academiekeuzes(a));
    m_academie->zetSelectie(m.academieId());
    m_vestiging->zetKeuzes(NieuwLesmomentModel::vestigingkeuzes(a, m.academieId()));
    m_vestiging->zetSelectie(m.vestigingId().value_or(QString()));
    m_dag->zetSelectie(int(m.weekdag()));
    m_vak->zetKeuzes(m.vakkeuzes());
    m_vak->zetSelectie(m.vak());
    m_begin->zetWaarde(m.begintijd());
    m_einde->zetWaarde(m.eindtijd());
    // The starting point of an empty end follows the begin: with a begin of 10:15 it is 11:15. The
    // one for the begin is constant and needs no refresh.
    m_einde->zetBeginBij(m.beginBijEinde());
    Tekstveld::zetTekst(m_lokaal, m.lokaal());

    m_botsing->setText(m.botsing().value_or(QString()));
    // isVisibleTo() also answers properly before the sheet itself is shown, when isVisible() would
    // be false for every child. The size is touched only when the warning appears or goes, not at
    // each edit.
    if (m_botsingrij->isVisibleTo(this) != m.botsing().has_value()) {
        m_botsingrij->setVisible(m.botsing().has_value());
        // The sheet grows and shrinks with the warning, so no line of it is cut off.
        layout()->activate();
        // The width is kept. Wrapped text makes the height depend on the width, so the plain size
        // hint serves only when the layout has no such dependence.
        resize(width(),
               layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height());
    }
    m_maak->setEnabled(m.kanAanmaken());
}

// After a refusal nothing is needed here: the model has already sent gewijzigd, and werkBij()
// shows the warning while the sheet stays open.
void NieuwLesmoment::maak() {
    if (m_model->maakAan())
        accept();
}
