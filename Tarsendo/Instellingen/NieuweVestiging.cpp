/*
 * Shows a fixed-size dialog for the name of a new branch and leaves the rules to its model. Each
 * change of the text goes to the model, which says whether the button may be used; the button and
 * Return both end in `maak`, which closes the dialog only when the model accepts. `toon` is the
 * way to open it without blocking, with a callback for the moment it has closed.
 */
#include "Tarsendo/Instellingen/NieuweVestiging.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

NieuweVestiging::NieuweVestiging(NieuweVestigingModel::Maak maak, QWidget* ouder)
    : QDialog(ouder), m_model(std::move(maak)) {
    setObjectName(u"nieuweVestiging"_s);
    setWindowTitle(u"Nieuwe vestiging"_s);
    setFixedWidth(400);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(u"Nieuwe vestiging"_s));

    auto* inhoud = new QVBoxLayout;
    inhoud->setContentsMargins(20, 20, 20, 20);
    inhoud->setSpacing(14);
    auto* uitleg = new QLabel(
        u"De plaats waar je lesgeeft. Lesmomenten wijs je er daarna aan toe in het weekrooster."_s);
    uitleg->setTextFormat(Qt::PlainText);
    uitleg->setFont(Letters::callout());
    uitleg->setWordWrap(true);
    // Starts from the label's own palette and changes only the text colour, so its other colours
    // stay.
    QPalette grijs = uitleg->palette();
    grijs.setColor(QPalette::WindowText, Palet::secundair());
    uitleg->setPalette(grijs);
    inhoud->addWidget(uitleg);

    m_naam = Tekstveld::kaalVeld(u"Naam"_s);
    m_naam->setObjectName(u"naam"_s);
    Blokkaart* kaart = Blokkaart::metKolom(6);
    kaart->kolom()->addWidget(new Kaartkop(u"Vestiging"_s, u"building.2"_s));
    kaart->kolom()->addWidget(new Formregel(u"Naam"_s, m_naam, false, true));
    inhoud->addWidget(kaart);
    lagen->addLayout(inhoud);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_maakknop = new Bladknop(u"Maak aan"_s, true);
    m_maakknop->setObjectName(u"maakAan"_s);
    // No text change has been signalled yet, so the button starts off by hand.
    m_maakknop->setEnabled(false);
    lagen->addWidget(new Bladvoet({m_annuleer}, {m_maakknop}));
    // 400 wide; the height follows the content at that width.
    setFixedHeight(heightForWidth(400) > 0 ? heightForWidth(400) : sizeHint().height());

    // The model gets the text first, since `kanMaken` judges the name stored there.
    connect(m_naam, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        m_model.zetNaam(tekst);
        m_maakknop->setEnabled(m_model.kanMaken());
    });
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_maakknop, &QAbstractButton::clicked, this, &NieuweVestiging::maak);
}

NieuweVestiging* NieuweVestiging::toon(QWidget* ouder, NieuweVestigingModel::Maak maak,
                                       std::function<void()> gesloten) {
    auto* blad = new NieuweVestiging(std::move(maak), ouder);
    // The dialog deletes itself on closing, so the returned pointer is good only until then; a
    // caller that keeps it longer needs a QPointer.
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // `finished` follows both accepting and rejecting, so `gesloten` also runs after "Annuleer"
    // and cannot tell from its arguments which it was.
    if (gesloten)
        connect(blad, &QDialog::finished, blad, [gesloten = std::move(gesloten)] { gesloten(); });
    // Returns at once instead of waiting in its own event loop, which is why the outcome comes
    // through callbacks.
    blad->QDialog::open();
    return blad;
}

void NieuweVestiging::keyPressEvent(QKeyEvent* gebeurtenis) {
    // Return in the name field and on the default button is one create action.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        // The key stops here even when the name is blank, so QDialog does not click a default
        // button as well. Other keys, such as Escape to cancel, go on to QDialog.
        maak();
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}

void NieuweVestiging::maak() {
    // False means a blank name: the dialog stays open for another try.
    if (m_model.maak())
        accept();
}
