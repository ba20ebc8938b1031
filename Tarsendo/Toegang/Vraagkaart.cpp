#include "Tarsendo/Toegang/Vraagkaart.h"

#include "Diensten/Sessie.h"
#include "Tarsendo/Onderdelen/Foutblok.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

QLabel* stil(const QString& tekst, const QFont& letters) {
    auto* label = new QLabel(tekst);
    label->setFont(letters);
    label->setWordWrap(true);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Palet::secundair());
    label->setPalette(p);
    return label;
}

} // namespace

Vraagkaart::Vraagkaart(QWidget* ouder) : QWidget(ouder) {
    auto* buiten = new QVBoxLayout(this);
    buiten->setContentsMargins(40, 40, 40, 40);
    buiten->setSpacing(0);
    auto* houder = new QWidget;
    houder->setFixedWidth(340);
    m_kolom = new QVBoxLayout(houder);
    m_kolom->setContentsMargins(0, 0, 0, 0);
    m_kolom->setSpacing(18);
    // Centred between stretches rather than by alignment, so the wrapping notices get their height.
    auto* midden = new QHBoxLayout;
    midden->addStretch();
    midden->addWidget(houder);
    midden->addStretch();
    buiten->addStretch();
    buiten->addLayout(midden);
    buiten->addStretch();
}

QVBoxLayout* Vraagkaart::vul(QWidget* scherm) {
    auto* kaart = new Vraagkaart;
    auto* laag = new QVBoxLayout(scherm);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->addWidget(kaart);
    return kaart->kolom();
}

QWidget* Vraagkaart::kop(const QString& titel, const QString& uitleg) {
    auto* kop = new QWidget;
    auto* laag = new QVBoxLayout(kop);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(4);
    auto* titellabel = new QLabel(titel);
    titellabel->setFont(Letters::systeem(22, QFont::DemiBold));
    laag->addWidget(titellabel);
    laag->addWidget(stil(uitleg, Letters::body()));
    return kop;
}

QLabel* Vraagkaart::aangemeldAls(const QString& email) {
    return stil(QStringLiteral("Aangemeld als ") + email,
                Letters::stijl(Letters::Stijl::caption, QFont::Normal, true));
}

QProgressBar* Vraagkaart::bezigaanduiding() {
    auto* balk = new QProgressBar;
    balk->setRange(0, 0);
    balk->setTextVisible(false);
    balk->setFixedSize(48, 6);
    balk->hide();
    return balk;
}

Vraagkaart::Voet Vraagkaart::voegVoetToe(QVBoxLayout* kolom, const QString& hoofdtitel, Sessie* sessie) {
    Voet voet{new Foutblok({}), new Merkknop(QStringLiteral("Afmelden"), false),
              new Merkknop(hoofdtitel, true), bezigaanduiding()};
    kolom->addWidget(voet.fout);
    auto* rij = new QHBoxLayout;
    rij->addWidget(voet.afmelden);
    rij->addStretch();
    rij->addWidget(voet.bezig);
    rij->addWidget(voet.hoofdknop);
    kolom->addLayout(rij);
    QObject::connect(voet.afmelden, &Merkknop::clicked, voet.afmelden, [sessie = QPointer<Sessie>(sessie)] {
        if (sessie)
            sessie->meldAf();
    });
    return voet;
}

void Vraagkaart::standaardknop(QWidget* vraag, QAbstractButton* knop) {
    for (int toets : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* sneltoets = new QShortcut(QKeySequence(toets), vraag);
        sneltoets->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(sneltoets, &QShortcut::activated, knop, [knop] {
            if (knop->isEnabled() && knop->isVisible())
                knop->click();
        });
    }
}
