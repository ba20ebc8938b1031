/*
 * Lays out a small form for a characteristic and ties its fields to a NieuwKenmerkModel, which
 * holds the values and the rules. Edits go from field to model; the model's gewijzigd comes back
 * to toon(), which updates the end row, its error look and the save button. Saving runs through
 * the model too: it calls the host's function and then emits sluiten, which accepts the dialog.
 * The field texts are not written back, so the model must not change them on its own.
 */
#include "Tarsendo/Leerlingen/NieuwKenmerk.h"

#include "Tarsendo/Leerlingen/NieuwKenmerkModel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The model is a child of the dialog and goes with it. It has to exist before the fields, because
// both date fields take their starting value from it.
NieuwKenmerk::NieuwKenmerk(Bewaar bewaar, QWidget* ouder, const Klok& klok)
    : QDialog(ouder), m_model(new NieuwKenmerkModel(std::move(bewaar), klok, this)) {
    setObjectName(u"nieuwKenmerk"_s);
    setWindowTitle(NieuwKenmerkModel::titel);
    setFixedWidth(420);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(NieuwKenmerkModel::titel));

    m_naam = Tekstveld::kaalVeld(NieuwKenmerkModel::prompt);
    m_naam->setObjectName(u"naam"_s);
    m_naam->setAccessibleName(u"Kenmerk"_s);
    m_vanaf = new Datumveld(m_model->vanaf(), false);
    m_vanaf->setObjectName(u"vanaf"_s);
    m_einde = new QCheckBox(u"Met einddatum"_s);
    m_einde->setObjectName(u"metEinddatum"_s);
    m_tot = new Datumveld(m_model->tot(), false);
    m_tot->setObjectName(u"tot"_s);

    Blokkaart* kaart = Blokkaart::metKolom(6);
    kaart->kolom()->addWidget(new Kaartkop(u"Kenmerk"_s, u"tag"_s));
    auto* regels = new QVBoxLayout;
    regels->setContentsMargins(0, 0, 0, 0);
    regels->setSpacing(0);
    regels->addWidget(new Formregel(u"Kenmerk"_s, m_naam, false, true));
    regels->addWidget(new Formregel(u"Vanaf"_s, m_vanaf));
    regels->addWidget(new Formregel(u"Einddatum"_s, m_einde));
    m_totregel = new Formregel(u"Tot"_s, m_tot);
    regels->addWidget(m_totregel);
    kaart->kolom()->addLayout(regels);
    auto* inhoud = new QVBoxLayout;
    inhoud->setContentsMargins(20, 20, 20, 20);
    inhoud->addWidget(kaart);
    lagen->addLayout(inhoud);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_annuleer->setObjectName(u"annuleer"_s);
    m_bewaarknop = new Bladknop(u"Bewaar"_s, true);
    m_bewaarknop->setObjectName(u"bewaar"_s);
    lagen->addWidget(new Bladvoet({m_annuleer}, {m_bewaarknop}));

    // Connected after the fields have their starting values, so filling them reports nothing to
    // the model.
    connect(m_naam, &QLineEdit::textChanged, m_model, &NieuwKenmerkModel::zetNaam);
    connect(m_vanaf, &Datumveld::waardeGewijzigd, m_model, &NieuwKenmerkModel::zetVanaf);
    connect(m_einde, &QCheckBox::toggled, m_model, &NieuwKenmerkModel::zetHeeftEinde);
    connect(m_tot, &Datumveld::waardeGewijzigd, m_model, &NieuwKenmerkModel::zetTot);
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_bewaarknop, &QAbstractButton::clicked, m_model, &NieuwKenmerkModel::bewaar);
    connect(m_model, &NieuwKenmerkModel::sluiten, this, &QDialog::accept);
    connect(m_model, &NieuwKenmerkModel::gewijzigd, this, &NieuwKenmerk::toon);
    // The end row starts out visible while the model has no end date, so this first call hides the
    // row and sets the height.
    toon();
}

NieuwKenmerk* NieuwKenmerk::open(QWidget* ouder, Bewaar bewaar) {
    auto* blad = new NieuwKenmerk(std::move(bewaar), ouder);
    // The caller's pointer is valid only until the sheet closes; keep it in a QPointer if it has
    // to last longer.
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // The static open() of this class hides the inherited one, hence the explicit QDialog.
    blad->QDialog::open();
    return blad;
}

void NieuwKenmerk::toon() {
    const bool metTot = m_model->heeftEinde();
    // isVisibleTo() tells whether the row would show once the dialog does, so the test also works
    // before the dialog is on screen. The height is recalculated only when the row appears or
    // disappears, not at each keystroke.
    if (m_totregel->isVisibleTo(this) != metTot) {
        m_totregel->setVisible(metTot);
        maatBij();
    }
    m_totregel->zetFout(m_model->totFout());
    m_bewaarknop->setEnabled(m_model->kanBewaren());
}

void NieuwKenmerk::maatBij() {
    // 420 wide; the height follows the rows shown.
    layout()->activate();
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(420)
                                                 : layout()->totalSizeHint().height());
}

void NieuwKenmerk::keyPressEvent(QKeyEvent* gebeurtenis) {
    // "Bewaar" is the default action: Return anywhere in the sheet.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        // This bypasses the button and its disabled state; the model itself refuses when there is
        // nothing valid to save. Returning here keeps QDialog from also clicking a default button,
        // while other keys such as Escape still reach it.
        m_model->bewaar();
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}
