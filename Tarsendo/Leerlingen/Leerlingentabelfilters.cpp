/*
 * Builds the bar of filters and keeps it in step with the table model. A choice runs from a
 * widget's signal to a setter of the model; when the model reports gewijzigd, werkBij writes its
 * state back into the widgets. The model's state therefore decides what the bar shows, also when a
 * filter is changed elsewhere. The model is held by reference and must outlive the bar.
 */
#include "Tarsendo/Leerlingen/Leerlingentabelfilters.h"

#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Leerlingen/LeerlingenlijstModel.h"
#include "Tarsendo/Leerlingen/LeerlingentabelModel.h"
#include "Tarsendo/Leerlingen/Leerlingentabellink.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Wegklikbarehint.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Toon = LeerlingentabelModel::Toon;

namespace {

// Plain text keeps a "<" in a notice from being read as markup. The label has no parent yet; the
// layout it is added to gives it one.
QLabel* tekstlabel(const QFont& letters, const QColor& kleur) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(letters);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kleur);
    label->setPalette(p);
    return label;
}

// An invalid or null value from a pill means no filter. alsWaarde is the way back, where no filter
// becomes an invalid QVariant again.
std::optional<QString> alsTekst(const QVariant& waarde) {
    return waarde.isValid() && !waarde.isNull() ? std::optional(waarde.toString()) : std::nullopt;
}

QVariant alsWaarde(const std::optional<QString>& tekst) {
    return tekst ? QVariant(*tekst) : QVariant();
}

} // namespace

Leerlingentabelfilters::Leerlingentabelfilters(LeerlingentabelModel& model, Voorkeuren& voorkeuren,
                                               QMenu* kolommenmenu, QWidget* ouder)
    : QWidget(ouder), m_model(model) {
    setObjectName(u"filterbalk"_s);
    Palet::legPapier(this);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(14, 8, 14, 8);
    lagen->setSpacing(6);
    auto* rij = new QHBoxLayout;
    rij->setSpacing(8);
    lagen->addLayout(rij);

    m_zoek = new Zoekpil(u"Zoek op naam of vak"_s, true, false);
    m_zoek->setMinimumWidth(180);
    m_zoek->setMaximumWidth(260);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, &model, &LeerlingentabelModel::zetZoek);
    // The search field shares the free width with the stretch further on, but stops at 260; the
    // stretch takes the rest and pushes the notice, column button and count to the right.
    rij->addWidget(m_zoek, 1);

    m_academie = new Academiefilter(&model.administratie(), std::nullopt);
    connect(m_academie, &Academiefilter::academieGekozen, &model, &LeerlingentabelModel::zetAcademieFilter);
    rij->addWidget(m_academie);

    // Starts without choices, like the subject pill below; werkBij fills both from the values in
    // the model.
    m_leerjaar = new Filterpil(u"Leerjaar"_s, QVariant(), QVariant(), {});
    m_leerjaar->setObjectName(u"leerjaarfilter"_s);
    // The model is the context object, so the connection ends with it and the captured reference
    // is not used after that.
    connect(m_leerjaar, &Filterpil::selectieGekozen, &model,
            [&model](const QVariant& v) { model.zetLeerjaarFilter(alsTekst(v)); });
    rij->addWidget(m_leerjaar);

    m_vak = new Filterpil(u"Vak"_s, QVariant(), QVariant(), {});
    m_vak->setObjectName(u"vakfilter"_s);
    connect(m_vak, &Filterpil::selectieGekozen, &model,
            [&model](const QVariant& v) { model.zetInstrumentFilter(alsTekst(v)); });
    rij->addWidget(m_vak);

    const QString actief = LeerlingentabelModel::ruweWaarde(Toon::actief);
    // These choices are fixed, so werkBij sets just the selection of this pill and never its list.
    m_toon = new Filterpil(u"Toon"_s, actief, actief, LeerlingentabelModel::toonkeuzes());
    m_toon->setObjectName(u"toonfilter"_s);
    connect(m_toon, &Filterpil::selectieGekozen, &model, [&model](const QVariant& v) {
        // A value that matches no Toon leaves the model as it is.
        if (const std::optional<Toon> toon = LeerlingentabelModel::uitRuweWaarde(v.toString()))
            model.zetToon(*toon);
    });
    rij->addWidget(m_toon);

    // The extra room before "Wis filters" comes and goes with it.
    m_wis = new Leerlingentabellink(u"Wis filters"_s);
    m_wis->setObjectName(u"wisfilters"_s);
    connect(m_wis, &QAbstractButton::clicked, &model, &LeerlingentabelModel::wisFilters);
    // The wrapper adds 4 to the row's spacing of 8, so the link stands 12 from the pill. werkBij
    // hides the wrapper and not the link; hiding the link alone would leave the extra room behind.
    auto* wis = new QWidget;
    auto* wisrij = new QHBoxLayout(wis);
    wisrij->setContentsMargins(4, 0, 0, 0);
    wisrij->addWidget(m_wis);
    m_wisruimte = wis;
    rij->addWidget(wis);

    rij->addSpacing(8);
    rij->addStretch(1);

    m_melding = tekstlabel(Letters::callout(), Palet::groen());
    m_melding->setObjectName(u"melding"_s);
    rij->addWidget(m_melding);

    m_kolommen = new QToolButton;
    m_kolommen->setObjectName(u"kolommen"_s);
    m_kolommen->setText(u"Kolommen"_s);
    m_kolommen->setIcon(Iconen::icoon(u"tablecells", Palet::primair()));
    m_kolommen->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_kolommen->setAutoRaise(true);
    m_kolommen->setFont(Letters::callout());
    m_kolommen->setToolTip(u"Kies welke kolommen je wil zien"_s);
    m_kolommen->setPopupMode(QToolButton::InstantPopup);
    m_kolommen->setStyleSheet(
        u"QToolButton { border: none; padding: 2px; } QToolButton::menu-indicator { image: none; }"_s);
    // A QToolButton does not take ownership of its menu; whoever passes it in keeps it alive.
    m_kolommen->setMenu(kolommenmenu);
    rij->addWidget(m_kolommen);

    m_telling = tekstlabel(Letters::caption(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    rij->addWidget(m_telling);

    // A line of its own under the filters: beside them the long text would be squeezed to a column.
    m_hint = new QWidget;
    m_hint->setObjectName(u"grijshint"_s);
    auto* hintrij = new QHBoxLayout(m_hint);
    hintrij->setContentsMargins(0, 0, 0, 0);
    // The last argument is made from the wording, so another wording gives another value.
    hintrij->addWidget(new Wegklikbarehint(voorkeuren, LeerlingenlijstModel::infouitleg,
                                           u"info."_s + LeerlingenlijstModel::infouitleg));
    lagen->addWidget(m_hint);

    // Connected and called last: werkBij uses the widget pointers, which have no value before the
    // lines above set them.
    connect(&model, &LeerlingentabelModel::gewijzigd, this, &Leerlingentabelfilters::werkBij);
    werkBij();
}

// Reads the model and writes to the widgets, so it can be called at any time to bring the bar up
// to date.
void Leerlingentabelfilters::werkBij() {
    const LeerlingentabelModel& m = m_model;
    // A key typed in the field comes back here through the model with the same text, and the field
    // is then left alone. A text that differs, as after a reset elsewhere, is written into it.
    if (m_zoek->tekst() != m.zoek())
        m_zoek->zetTekst(m.zoek());
    m_academie->zetAcademieId(m.academieFilter());

    // New choices lay the bar out again; a key in the search leaves them as they are.
    const QStringList& leerjaren = m.leerjaarwaarden();
    // The choices go in before the selection below, so that the selection is set against the new
    // list. The pill is disabled when there is no grade to choose from.
    if (QList<Keuze> keuzes = LeerlingentabelModel::filterkeuzes(leerjaren); keuzes != m_leerjaar->keuzes())
        m_leerjaar->zetKeuzes(std::move(keuzes));
    m_leerjaar->zetSelectie(alsWaarde(m.leerjaarFilter()));
    m_leerjaar->setEnabled(!leerjaren.isEmpty());
    const QStringList& vakken = m.vakwaarden();
    // The same steps as for the grade: compare, replace if different, select, then enable if there
    // are subjects.
    if (QList<Keuze> keuzes = LeerlingentabelModel::filterkeuzes(vakken); keuzes != m_vak->keuzes())
        m_vak->zetKeuzes(std::move(keuzes));
    m_vak->zetSelectie(alsWaarde(m.instrumentFilter()));
    m_vak->setEnabled(!vakken.isEmpty());
    m_toon->zetSelectie(LeerlingentabelModel::ruweWaarde(m.toon()));

    m_wisruimte->setVisible(m.filterActief());
    m_melding->setVisible(m.melding().has_value());
    // Without a notice the hidden label is emptied too, so no old text stays in it.
    m_melding->setText(m.melding().value_or(QString()));
    m_telling->setText(m.telling());
    m_hint->setVisible(m.iemandNietIngeschreven());
}
