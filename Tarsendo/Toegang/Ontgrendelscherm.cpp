#include "Tarsendo/Toegang/Ontgrendelscherm.h"

#include "Diensten/Sessie.h"
#include "Kern/Account/Ontgrendelcode.h"
#include "Kern/Account/Slot.h"
#include "Tarsendo/Onderdelen/Avatar.h"
#include "Tarsendo/Onderdelen/Foutblok.h"
#include "Tarsendo/Onderdelen/Invoerveldstijl.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Ontgrendelscherm::Ontgrendelscherm(Sessie& sessie, Slot& slot, Voorkeuren& voorkeuren, QWidget* ouder)
    : QWidget(ouder), m_sessie(&sessie), m_slot(&slot), m_voorkeuren(voorkeuren) {
    const auto leerkracht = sessie.status().leerkracht();
    const QString naam = !leerkracht                  ? QString()
                         : leerkracht->naam.isEmpty() ? leerkracht->email
                                                      : leerkracht->naam;

    auto* laag = new QVBoxLayout(this);
    laag->setContentsMargins(40, 40, 40, 28);
    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(10);
    auto* avatar = new Avatar(naam, 64);
    kolom->addWidget(avatar, 0, Qt::AlignHCenter);
    auto* naamlabel = new QLabel(naam);
    naamlabel->setTextFormat(Qt::PlainText);
    naamlabel->setFont(Letters::systeem(19, QFont::DemiBold));
    kolom->addWidget(naamlabel, 0, Qt::AlignHCenter);
    auto* uitleg = new QLabel(u"Tik je code om verder te gaan."_s);
    uitleg->setTextFormat(Qt::PlainText);
    uitleg->setFont(Letters::callout());
    QPalette p = uitleg->palette();
    p.setColor(QPalette::WindowText, Palet::secundair());
    uitleg->setPalette(p);
    kolom->addWidget(uitleg, 0, Qt::AlignHCenter);
    m_code = new QLineEdit;
    wachtwoordveldstijl(m_code, Letters::systeem(15));
    m_code->setAlignment(Qt::AlignCenter);
    m_code->setFixedWidth(160);
    m_code->setMaxLength(4);
    m_code->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,4}"_s), m_code));
    kolom->addSpacing(8);
    kolom->addWidget(m_code, 0, Qt::AlignHCenter);
    m_fout = new QLabel;
    m_fout->setTextFormat(Qt::PlainText);
    m_fout->setFont(Letters::callout());
    QPalette rood = m_fout->palette();
    rood.setColor(QPalette::WindowText, Palet::rood());
    m_fout->setPalette(rood);
    kolom->addWidget(m_fout, 0, Qt::AlignHCenter);

    laag->addStretch();
    laag->addLayout(kolom);
    laag->addStretch();

    m_afmelden = new Pilknop(u"Afmelden en een ander account gebruiken"_s, {}, {.gevuld = true});
    m_bevestiging = new QWidget;
    auto* bevestiging = new QHBoxLayout(m_bevestiging);
    bevestiging->setContentsMargins(0, 0, 0, 0);
    bevestiging->setSpacing(10);
    auto* blijft = new QLabel(u"Je gegevens blijven staan."_s);
    blijft->setTextFormat(Qt::PlainText);
    blijft->setFont(Letters::callout());
    blijft->setPalette(p);
    auto* annuleer = new Pilknop(u"Annuleer"_s, {}, {.gevuld = true});
    auto* bevestig = new Pilknop(u"Afmelden"_s, {}, {.gevuld = true, .rood = true});
    bevestiging->addWidget(blijft);
    bevestiging->addWidget(annuleer);
    bevestiging->addWidget(bevestig);
    m_bevestiging->hide();
    laag->addWidget(m_afmelden, 0, Qt::AlignHCenter);
    laag->addWidget(m_bevestiging, 0, Qt::AlignHCenter);

    connect(m_afmelden, &Pilknop::clicked, this, [this] {
        m_afmelden->hide();
        m_bevestiging->show();
    });
    connect(annuleer, &Pilknop::clicked, this, [this] {
        m_bevestiging->hide();
        m_afmelden->show();
    });
    connect(bevestig, &Pilknop::clicked, this, &Ontgrendelscherm::meldAfBevestigd);
    connect(m_code, &QLineEdit::textChanged, this, &Ontgrendelscherm::tik);
    setAutoFillBackground(false);
}

QString Ontgrendelscherm::fout() const {
    return m_fout->text();
}

void Ontgrendelscherm::tik(const QString& code) {
    if (code.size() < 4 || !m_sessie || !m_slot)
        return;
    const auto leerkracht = m_sessie->status().leerkracht();
    if (!leerkracht)
        return;
    if (Ontgrendelcode::klopt(code, *leerkracht)) {
        Slot::wisPogingen(m_voorkeuren, leerkracht->id);
        m_slot->ontgrendel();
        return;
    }
    const int over = Slot::pogingen - Slot::telPoging(m_voorkeuren, leerkracht->id);
    if (over <= 0) {
        meldAfBevestigd();
        return;
    }
    m_fout->setText(over == 1 ? u"Verkeerde code. Nog 1 poging, daarna word je afgemeld."_s
                              : u"Verkeerde code. Nog %1 pogingen."_s.arg(over));
    m_code->clear();
    schud(m_code);
}

void Ontgrendelscherm::meldAfBevestigd() {
    if (!m_sessie)
        return;
    if (const auto leerkracht = m_sessie->status().leerkracht())
        Slot::wisPogingen(m_voorkeuren, leerkracht->id);
    m_sessie->meldAf();
}

void Ontgrendelscherm::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.fillRect(rect(), Palet::achtergrond());
}

void Ontgrendelscherm::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    m_code->setFocus();
}
