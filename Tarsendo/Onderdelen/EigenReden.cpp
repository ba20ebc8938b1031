/*
 * Shows a dialog with one text field and two buttons, and leaves its decisions to a model. Typing
 * goes to the model, whose change signal brings the save button up to date; saving, by button or
 * by Return, goes through the model too, and its closing signal accepts the dialog. Cancelling
 * rejects the dialog without calling the model.
 */
#include "Tarsendo/Onderdelen/EigenReden.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/EigenRedenModel.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

EigenReden::EigenReden(Bewaar bewaar, const QString& tekst, QWidget* ouder)
    : QDialog(ouder), m_model(new EigenRedenModel(std::move(bewaar), tekst, this)) {
    setObjectName(u"eigenReden"_s);
    setWindowTitle(EigenRedenModel::titel);
    setFixedWidth(breedte);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(EigenRedenModel::titel));

    m_veld = Tekstveld::kaalVeld(EigenRedenModel::aanzet);
    m_veld->setObjectName(u"reden"_s);
    m_veld->setAccessibleName(EigenRedenModel::label);
    // Shown exactly as the host gave it, untrimmed.
    m_veld->setText(m_model->tekst());
    Blokkaart* kaart = Blokkaart::metKolom(0);
    kaart->kolom()->addWidget(new Formregel(EigenRedenModel::label, m_veld, false, true));
    auto* inhoud = new QVBoxLayout;
    inhoud->setContentsMargins(20, 20, 20, 20);
    inhoud->addWidget(kaart);
    lagen->addLayout(inhoud);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_annuleer->setObjectName(u"annuleer"_s);
    m_bewaarknop = new Bladknop(u"Bewaar"_s, true);
    m_bewaarknop->setObjectName(u"bewaar"_s);
    lagen->addWidget(new Bladvoet({}, {m_annuleer, m_bewaarknop}));

    // `textEdited` reports only what the user types, not `setText`, so filling the field in code
    // does not come back to the model as a change.
    connect(m_veld, &QLineEdit::textEdited, m_model, &EigenRedenModel::zetTekst);
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_bewaarknop, &QAbstractButton::clicked, m_model, &EigenRedenModel::bewaar);
    connect(m_model, &EigenRedenModel::sluiten, this, &QDialog::accept);
    connect(m_model, &EigenRedenModel::gewijzigd, this, &EigenReden::toon);
    // The model signals changes only, so the first state has to be fetched by hand; without this
    // the save button would start enabled on a blank text.
    toon();
    m_veld->setFocus();
    lagen->activate();
    // The height can be fixed only now that all rows are in the layout.
    setFixedHeight(lagen->totalSizeHint().height());
}

EigenReden* EigenReden::open(QWidget* ouder, Bewaar bewaar, const QString& tekst) {
    auto* blad = new EigenReden(std::move(bewaar), tekst, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // The static `open` of this class hides the one of QDialog, hence the qualified name.
    blad->QDialog::open();
    return blad;
}

void EigenReden::toon() {
    m_bewaarknop->setEnabled(m_model->kanBewaren());
}

void EigenReden::keyPressEvent(QKeyEvent* gebeurtenis) {
    // "Bewaar" is the default action: Return in the field or anywhere in the sheet. Escape cancels
    // through the dialog itself.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        // A blank text is stopped in the model, so the disabled button needs no check here. The
        // event ends here, which keeps QDialog from also clicking a default button.
        m_model->bewaar();
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}
