/*
 * Builds a small dialog around one name field and reports its outcome through a callback instead
 * of a return value. The Bewaar button and Return in the field both lead to bevestig, which hands
 * over the text and accepts; Annuleer goes straight to reject, so the callback isn't run.
 */
#include "Tarsendo/Tekenen/Tekeningnaamblad.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Tekenen/Tekeningnaamveld.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Tekeningnaamblad::Tekeningnaamblad(const QString& begin, std::function<void(const QString&)> bewaar,
                                   QWidget* ouder)
    : QDialog(ouder), m_bewaar(std::move(bewaar)) {
    setObjectName(u"tekeningnaamblad"_s);
    setWindowTitle(u"Naam van de tekening"_s);
    setFixedWidth(breedte);
    Palet::legPapier(this);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);

    auto* inhoud = new QVBoxLayout;
    inhoud->setContentsMargins(20, 20, 20, 20);
    inhoud->setSpacing(10);
    auto* titel = new QLabel(u"Naam van de tekening"_s);
    titel->setFont(Letters::stijl(Letters::Stijl::headline));
    inhoud->addWidget(titel);
    m_veld = tekeningnaamveld(u"Bijvoorbeeld: ritme in 3/4"_s, 28);
    m_veld->setObjectName(u"naamveld"_s);
    m_veld->setText(begin);
    inhoud->addWidget(m_veld);
    auto* uitleg = new QLabel(u"Laat leeg om ze gewoon “Tekening” te noemen."_s);
    uitleg->setObjectName(u"naamuitleg"_s);
    uitleg->setFont(Letters::callout());
    uitleg->setStyleSheet(u"color: %1"_s.arg(Palet::secundair().name(QColor::HexArgb)));
    uitleg->setWordWrap(true);
    inhoud->addWidget(uitleg);
    kolom->addLayout(inhoud);

    auto* annuleer = new Bladknop(u"Annuleer"_s);
    annuleer->setObjectName(u"annuleer"_s);
    auto* bewaarknop = new Bladknop(u"Bewaar"_s, true);
    bewaarknop->setObjectName(u"bewaar"_s);
    kolom->addWidget(new Bladvoet({annuleer}, {bewaarknop}));
    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(bewaarknop, &QAbstractButton::clicked, this, &Tekeningnaamblad::bevestig);
    connect(m_veld, &QLineEdit::returnPressed, this, &Tekeningnaamblad::bevestig);
}

// The focus is set at each showing, after the base class has handled the event, so typing can
// start at once without a click in the field.
void Tekeningnaamblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    m_veld->setFocus();
}

// The callback is moved out of the member before it runs. A second confirmation, even one that
// arrives while the callback is still busy, finds the member empty and does nothing, so one name
// can't be saved twice. An empty text is passed on like any other.
void Tekeningnaamblad::bevestig() {
    if (const auto bewaar = std::exchange(m_bewaar, nullptr)) {
        bewaar(m_veld->text());
        accept();
    }
}
