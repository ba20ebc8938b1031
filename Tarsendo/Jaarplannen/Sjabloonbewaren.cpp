/*
 * Lays out the sheet once and then keeps it in step with its model. Typing, Enter and clicks go to
 * the model, whose signals lead back to the name field, to planBijwerken or to closing the dialog.
 * werkBij copies the model's state into the button, the explanation and the list, and raises the
 * replace question and the alert. The widgets must all exist before it first runs.
 */
#include "Tarsendo/Jaarplannen/Sjabloonbewaren.h"

#include "Tarsendo/Jaarplannen/SjabloonbewarenModel.h"
#include "Tarsendo/Jaarplannen/Sjabloonkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Changes only the text role in a copy of the label's own palette, so its other colours stay.
void kleur(QLabel* label, const QColor& inkt) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, inkt);
    label->setPalette(p);
}

} // namespace

// The model is made in the initialiser list because the heading below already takes its texts from
// it; as a child of the sheet it is deleted along with it.
Sjabloonbewaren::Sjabloonbewaren(Administratie& administratie, const QString& planId, QWidget* ouder)
    : Sjabloonkader(u"sjabloonbewaren"_s, u"Sjabloon bewaren"_s, {600, 520, 320, 440}, ouder)
    , m_model(new SjabloonbewarenModel(administratie, planId, this)) {
    QVBoxLayout* kolom = bouwKop(m_model->titel(), m_model->ondertitel(), m_model->naamregel(), 14);

    // The name row stays while the sheet is open, so typing is never interrupted by a redraw.
    auto* nieuw = new QWidget;
    auto* nieuwKolom = new QVBoxLayout(nieuw);
    nieuwKolom->setContentsMargins(0, 0, 0, 0);
    nieuwKolom->setSpacing(6);
    nieuwKolom->addWidget(Sjabloonkop::blokkop(u"Als nieuw sjabloon"_s, u"plus.square.on.square"_s));
    auto* rij = new QHBoxLayout;
    rij->setSpacing(8);
    m_naam = new QLineEdit;
    m_naam->setObjectName(u"naam"_s);
    m_naam->setPlaceholderText(SjabloonbewarenModel::plaatshouder());
    m_naam->setFont(Letters::body());
    rij->addWidget(m_naam, 1, Qt::AlignVCenter);
    m_bewaar = new Pilknop(u"Bewaar"_s, u"square.and.arrow.down"_s, Pilknop::Stijl{true, false, false});
    m_bewaar->setObjectName(u"bewaar"_s);
    rij->addWidget(m_bewaar, 0, Qt::AlignVCenter);
    nieuwKolom->addLayout(rij);
    m_uitleg =
        tekstlabel(QString(), Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair(), true);
    m_uitleg->setObjectName(u"uitleg"_s);
    nieuwKolom->addWidget(m_uitleg);
    kolom->addWidget(nieuw);

    // A layout of its own, so bouwLijst can empty it without touching the name row above.
    m_lijst = new QVBoxLayout;
    m_lijst->setContentsMargins(0, 0, 0, 0);
    m_lijst->setSpacing(6);
    kolom->addLayout(m_lijst);
    kolom->addStretch(1);
    bouwVoet();

    // textEdited reports typing but not setText, so writing the model's name back into the field
    // does not return here as input.
    connect(m_naam, &QLineEdit::textEdited, m_model, &SjabloonbewarenModel::zetNaam);
    // Enter takes the same path as the button, but does not depend on the button being enabled.
    connect(m_naam, &QLineEdit::returnPressed, m_model, &SjabloonbewarenModel::bewaarOfVraag);
    connect(m_bewaar, &QAbstractButton::clicked, m_model, &SjabloonbewarenModel::bewaarOfVraag);
    connect(m_model, &SjabloonbewarenModel::naamGewijzigd, this,
            [this] { Tekstveld::zetTekst(m_naam, m_model->naam()); });
    connect(m_model, &SjabloonbewarenModel::gewijzigd, this, &Sjabloonbewaren::planBijwerken);
    connect(m_model, &SjabloonbewarenModel::sluit, this, &QDialog::accept);
    // Comes last because it uses the button, explanation and list built above.
    werkBij();
}

void Sjabloonbewaren::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    // The name is filled in first, since the button and explanation set by werkBij are read from
    // the model afterwards.
    m_model->vulNaamIn();
    Tekstveld::zetTekst(m_naam, m_model->naam());
    werkBij();
    m_naam->setFocus();
}

void Sjabloonbewaren::werkBij() {
    m_bewaar->setText(m_model->knoptekst());
    m_bewaar->setEnabled(m_model->kanBewaren());
    m_uitleg->setText(m_model->uitleg());
    kleur(m_uitleg, m_model->uitlegWaarschuwt() ? Palet::meldingaccent() : Palet::secundair());
    bouwLijst();

    // The model keeps asking for a replacement until it is answered, and werkBij can run again
    // meanwhile; the test on vraag() prevents a second question on top of the first.
    if (m_model->vervangen() && !vraag()) {
        // The answer arrives later, when the model may be gone; the QPointer is null by then and
        // the answer is dropped.
        QPointer<SjabloonbewarenModel> model(m_model);
        stelVraag(m_model->vervangvraag(), SjabloonbewarenModel::vervanguitleg(), u"Vervang"_s,
                  QMessageBox::DestructiveRole, [model](bool ja) {
                      if (!model)
                          return;
                      if (ja)
                          model->bevestigVervangen();
                      else
                          model->annuleerVervangen();
                  });
    }
    toonMelding(m_model->melding(), [this] { m_model->sluitMelding(); });
}

// Flattens each row to id, title and subtitle and compares that with what is on screen. Without
// rows the layout is empty too, so the early return is passed over and the old content, if there
// is any, is cleared.
void Sjabloonbewaren::bouwLijst() {
    const QList<SjabloonbewarenModel::Rij> rijen = m_model->passend();
    QStringList getoond;
    for (const SjabloonbewarenModel::Rij& r : rijen)
        getoond << r.id << r.titel << r.ondertitel;
    // Typing changes nothing here: the list is built again only when the templates changed.
    if (getoond == m_getoond && m_lijst->count() > 0)
        return;
    m_getoond = getoond;
    // takeAt hands over the item, and deleting an item does not delete its widget, so both are
    // deleted.
    while (QLayoutItem* item = m_lijst->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (rijen.isEmpty())
        return;
    m_lijst->addWidget(Sjabloonkop::lijstkop(SjabloonbewarenModel::lijstkop()));
    QList<Sjabloonkop::Regel> regels;
    for (const SjabloonbewarenModel::Rij& r : rijen) {
        Pilknop* knop = Sjabloonkop::regelknop(u"Vervang…"_s, QString(), u"vervang"_s);
        // Copied for the click handler, because `r` refers to a row in a list that ends with this
        // call.
        const QString id = r.id;
        connect(knop, &QAbstractButton::clicked, m_model, [this, id] { m_model->vraagVervangen(id); });
        regels.append({r.id, r.titel, r.ondertitel, std::nullopt, knop});
    }
    QWidget* kaart = Sjabloonkop::kaart(regels);
    kaart->setObjectName(u"bestaande"_s);
    m_lijst->addWidget(kaart);
}
