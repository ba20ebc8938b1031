/*
 * Builds the widgets for one contact entry and sends what the user does to the model under the
 * entry's id. The constructor creates and connects everything, then calls `toon` to fill it in.
 * Later calls to `toon` refresh the same widgets, so a row can outlive many changes to its entry.
 * Only the id and the kind are remembered here; the other values live in the model.
 */
#include "Tarsendo/Leerlingen/ContactRij.h"

#include "Tarsendo/Leerlingen/ContactblokModel.h"
#include "Tarsendo/Leerlingen/Persoonlijkblok.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Onderdelen/Wisknop.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

QCheckBox* vink(const QString& tekst, const QString& hulp) {
    auto* vink = new QCheckBox(tekst);
    vink->setFont(Letters::callout());
    vink->setToolTip(platteTip(hulp));
    vink->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QPalette p = vink->palette();
    p.setColor(QPalette::WindowText, Palet::secundair());
    vink->setPalette(p);
    return vink;
}

} // namespace

// The id is copied and the entry itself is not kept, so `gegeven` need only live as long as this
// call.
ContactRij::ContactRij(ContactblokModel& model, const Contactgegeven& gegeven,
                       std::function<void()> verwijder, QWidget* ouder)
    : QWidget(ouder), m_model(model), m_id(gegeven.id), m_soort(gegeven.soort) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 6, 0, 6);
    rij->setSpacing(10);

    m_label = new Menuknop(ContactblokModel::labelTitel(gegeven));
    m_label->zetGedempt(true);
    m_label->setFixedWidth(78);
    m_label->setToolTip(u"Van wie dit contactgegeven is"_s);
    for (const QString& keuze : Contactgegeven::labelkeuzes()) {
        QAction* actie = m_label->keuzes()->addAction(keuze);
        connect(actie, &QAction::triggered, this, [this, keuze] { m_model.zetLabel(m_id, keuze); });
    }
    rij->addWidget(m_label);

    m_waarde = Tekstveld::kaalVeld(ContactblokModel::prompt(m_soort));
    m_waarde->setObjectName(u"waarde"_s);
    m_waarde->setInputMethodHints(m_soort == Contactgegeven::Soort::email ? Qt::ImhEmailCharactersOnly
                                                                          : Qt::ImhDialableCharactersOnly);
    // `textEdited` fires for typing but not for `setText`, so filling the field from `toon` does
    // not write back to the model. The ticks use `clicked` for the same reason: `setChecked` does
    // not emit it.
    connect(m_waarde, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.zetWaarde(m_id, t); });
    rij->addWidget(m_waarde, 1);

    // For a phone number both tick pointers stay null, which is why `toon` tests them. The kind of
    // a row is thus fixed once it is built.
    if (m_soort == Contactgegeven::Soort::email) {
        m_mailen = vink(u"mailen"_s, u"Zet dit adres klaar wanneer je vanuit een les mailt"_s);
        connect(m_mailen, &QCheckBox::clicked, this, [this](bool aan) { m_model.zetVoorMail(m_id, aan); });
        rij->addWidget(m_mailen);
        m_portaal = vink(u"portaal"_s, {});
        connect(m_portaal, &QCheckBox::clicked, this, [this](bool aan) { m_model.zetPortaal(m_id, aan); });
        rij->addWidget(m_portaal);
    }

    // The button must get the callback first: the action below moves it away.
    m_wis = new Wisknop(u"Verwijder dit contactgegeven"_s, verwijder);
    rij->addWidget(m_wis);

    // Right-clicking the row offers the same deletion as its button.
    m_verwijderactie = new QAction(u"Verwijderen"_s, this);
    connect(m_verwijderactie, &QAction::triggered, this, [verwijder = std::move(verwijder)] {
        if (verwijder)
            verwijder();
    });
    addAction(m_verwijderactie);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // Must come last, since `toon` uses the label and the field without checking them.
    toon(gegeven);
}

void ContactRij::toon(const Contactgegeven& gegeven) {
    m_label->setText(ContactblokModel::labelTitel(gegeven));
    m_label->update();
    Tekstveld::zetTekst(m_waarde, gegeven.waarde);
    if (m_mailen)
        m_mailen->setChecked(gegeven.voorMail);
    if (m_portaal) {
        // The tick follows the stored value; it can only be switched on for a real address, and
        // access can always be taken away.
        m_portaal->setChecked(gegeven.portaal);
        // A ticked entry stays enabled even if its address is no longer usable. Once unticked, it
        // is disabled until `portaalMogelijk` holds again.
        m_portaal->setEnabled(gegeven.portaal || ContactblokModel::portaalMogelijk(gegeven));
        m_portaal->setToolTip(platteTip(m_model.portaalhulp(gegeven)));
    }
}
