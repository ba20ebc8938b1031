/*
 * Builds the dialog for changing several lesson moments at once and keeps it in step with its
 * model. Ticks, menus and the room field call the model's setters; the model answers with
 * gewijzigd, and toon() writes its whole state back into the widgets. The setters ignore a value
 * they already hold, which stops that circle. Applying comes in through the voerUit() override and
 * is left to the model.
 */
#include "Tarsendo/Lesmomenten/Lesmomentbulkbewerking.h"

#include "Tarsendo/Leerlingen/Aanvinkregel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Regelmenu.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Lesmomentbulkbewerking::Lesmomentbulkbewerking(Administratie& administratie, QStringList lesuurIds,
                                               std::function<void(qint64)> klaar, QWidget* ouder)
    : Bulkblad(u"lesmomentbulkbewerking"_s, LesmomentbulkbewerkingModel::titel, ouder)
    , m_model(new LesmomentbulkbewerkingModel(administratie, std::move(lesuurIds), std::move(klaar), this)) {
    // The model already exists here, made in the initialiser list, because the texts, menus and
    // room field below take their first values from it.
    QVBoxLayout* inhoud = this->inhoud();
    auto* intro = new QVBoxLayout;
    intro->setSpacing(6);
    m_inleiding = regeltekst(m_model->inleiding(), Palet::secundair());
    m_inleiding->setObjectName(u"inleiding"_s);
    intro->addWidget(m_inleiding);
    // symboolregel() returns the whole row and fills m_losseTekst with the label inside it, so
    // toon() can change the text and hide the row separately. The m_botsing row works the same
    // way.
    m_losse = symboolregel(u"info.circle"_s, Palet::secundair(), m_losseTekst);
    m_losse->setObjectName(u"losseLessen"_s);
    intro->addWidget(m_losse);
    inhoud->addLayout(intro);

    Blokkaart* kaart = wijzigingskaart();
    m_dag = new Regelmenu(LesmomentbulkbewerkingModel::dagkeuzes(), int(m_model->dag()));
    m_vestiging = new Regelmenu(m_model->vestigingkeuzes(), m_model->vestiging());
    m_lokaal = Tekstveld::kaalVeld(u"Bijvoorbeeld A12"_s);
    m_lokaal->setObjectName(u"lokaal"_s);
    m_lokaal->setAccessibleName(u"Lokaal"_s);
    m_lokaal->setText(m_model->lokaal());
    m_vak = new Regelmenu(m_model->vakkeuzes(), m_model->vak());
    // The order must match the values of Veld: the index is cast to Veld here and in toon(), and
    // regel() looks a row up by int(veld). With two entries swapped, a tick would switch on
    // another field than the one its row shows.
    const QList<std::pair<QString, QWidget*>> regels{
        {u"Dag"_s, m_dag}, {u"Vestiging"_s, m_vestiging}, {u"Lokaal"_s, m_lokaal}, {u"Vak"_s, m_vak}};
    for (int i = 0; i < 4; ++i) {
        m_regels[i] = new Aanvinkregel(regels[i].first, regels[i].second, i == 0);
        kaart->kolom()->addWidget(m_regels[i]);
        // The field is captured by value for each row, so a tick still reports its own field after
        // the loop has ended.
        connect(m_regels[i], &Aanvinkregel::omgezet, m_model,
                [this, veld = Veld(i)](bool aan) { m_model->zetWijzigt(veld, aan); });
    }
    // The menus hand over a QVariant: the day travels as the integer of its Weekdag, the branch
    // and the kind as strings.
    connect(m_dag, &Regelmenu::gekozen, m_model,
            [this](const QVariant& waarde) { m_model->zetDag(Weekdag(waarde.toInt())); });
    connect(m_vestiging, &Regelmenu::gekozen, m_model,
            [this](const QVariant& waarde) { m_model->zetVestiging(waarde.toString()); });
    // textEdited fires for typing but not when the program sets the text, so toon() filling the
    // field does not come back as an edit.
    connect(m_lokaal, &QLineEdit::textEdited, m_model, &LesmomentbulkbewerkingModel::zetLokaal);
    connect(m_vak, &Regelmenu::gekozen, m_model,
            [this](const QVariant& waarde) { m_model->zetVak(waarde.toString()); });

    auto* noten = new QVBoxLayout;
    noten->setSpacing(4);
    m_schoolnoot = regeltekst(LesmomentbulkbewerkingModel::schoolnoot, Palet::secundair());
    m_schoolnoot->setObjectName(u"schoolnoot"_s);
    noten->addWidget(m_schoolnoot);
    noten->addWidget(regeltekst(LesmomentbulkbewerkingModel::voetnoot, Palet::secundair()));
    kaart->kolom()->addLayout(noten);
    inhoud->addWidget(kaart);

    m_botsing = symboolregel(u"exclamationmark.triangle"_s, Palet::oranje(), m_botsingtekst);
    m_botsing->setObjectName(u"botsing"_s);
    inhoud->addWidget(m_botsing);
    sluitAf();

    connect(m_model, &LesmomentbulkbewerkingModel::gewijzigd, this, &Lesmomentbulkbewerking::toon);
    // toon() adjusts the size only when a row appears or disappears, so maatBij() is called here
    // as well to settle the first size in any case.
    toon();
    maatBij();
}

Lesmomentbulkbewerking* Lesmomentbulkbewerking::open(Administratie& administratie, QStringList lesuurIds,
                                                     std::function<void(qint64)> klaar, QWidget* ouder) {
    auto* blad = new Lesmomentbulkbewerking(administratie, std::move(lesuurIds), std::move(klaar), ouder);
    openModaal(blad);
    return blad;
}

Regelmenu* Lesmomentbulkbewerking::menu(Veld veld) const {
    // The room is a text field and has no menu, so it leaves the switch and gives null. Without a
    // default label the compiler can warn when Veld gains a value.
    switch (veld) {
    case Veld::dag:
        return m_dag;
    case Veld::vestiging:
        return m_vestiging;
    case Veld::vak:
        return m_vak;
    case Veld::lokaal:
        break;
    }
    return nullptr;
}

void Lesmomentbulkbewerking::toon() {
    bool maat = false;
    // isVisibleTo() tells whether the widget would show once the dialog does. isVisible() is false
    // for everything before the dialog opens, so rows that should show would then count as changed
    // each time.
    const auto zichtbaar = [this, &maat](QWidget* w, bool aan) {
        if (w->isVisibleTo(this) != aan) {
            w->setVisible(aan);
            maat = true;
        }
    };
    m_inleiding->setText(m_model->inleiding());
    // Text and visibility come from the same optional: without a value the label is emptied and
    // its row hidden, so no old message lingers.
    const std::optional<QString> losse = m_model->losseLessenTekst();
    m_losseTekst->setText(losse.value_or(QString()));
    zichtbaar(m_losse, losse.has_value());
    zichtbaar(m_schoolnoot, !m_model->zelfdeSchool());
    const std::optional<QString> botsing = m_model->botsingtekst();
    m_botsingtekst->setText(botsing.value_or(QString()));
    zichtbaar(m_botsing, botsing.has_value());

    for (int i = 0; i < 4; ++i) {
        m_regels[i]->zetAan(m_model->wijzigt(Veld(i)));
        m_regels[i]->setEnabled(m_model->bruikbaar(Veld(i)));
    }
    m_dag->zetSelectie(int(m_model->dag()));
    // The choices are renewed before the selection is set, so the selection is looked for among
    // the current ones.
    m_vestiging->zetKeuzes(m_model->vestigingkeuzes());
    m_vestiging->zetSelectie(m_model->vestiging());
    // This also runs after each keystroke in the field, because zetLokaal() reports every new
    // text; a plain setText(), which puts the cursor at the end, would get in the way of typing.
    Tekstveld::zetTekst(m_lokaal, m_model->lokaal());
    m_vak->zetKeuzes(m_model->vakkeuzes());
    m_vak->zetSelectie(m_model->vak());
    toepasknop()->setEnabled(m_model->kanToepassen());
    // Resizing waits until all texts and rows are in their final state, and is skipped when no row
    // changed, so typing does not make the dialog jump.
    if (maat)
        maatBij();
}

bool Lesmomentbulkbewerking::voerUit() {
    // When the store refuses the change, gewijzigd has already made toon() show the reason by the
    // time false is returned.
    return m_model->pasToe();
}
