#include "Tarsendo/Toegang/Codevraag.h"

#include "Diensten/Sessie.h"
#include "Kern/Account/Ontgrendelcode.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Foutblok.h"
#include "Tarsendo/Onderdelen/Invoerveldstijl.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Toegang/Vraagkaart.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int codelengte = 4;
}

Codevraag::Codevraag(Sessie& sessie, const Leerkracht& leerkracht, QWidget* ouder)
    : QWidget(ouder), m_sessie(&sessie), m_leerkracht(leerkracht), m_gevraagd(leerkracht.wilCodeslot()) {

    QVBoxLayout* kolom = Vraagkaart::vul(this);

    kolom->addWidget(Vraagkaart::kop(
        u"Kies een code"_s,
        u"Verzin zelf een code van %1 cijfers; je krijgt ze van niemand. Ze is er voor wanneer je vergeet af "
        u"te melden op een computer die je met collega\u2019s deelt, of op een computer van school. Wie de "
        u"app daarna opent of het toestel uit de sluimer haalt, moet eerst deze code intikken \u2014 zo komt "
        u"niemand anders in je lessen."_s.arg(codelengte)));

    m_codegroep = new QWidget;
    auto* codegroep = new QVBoxLayout(m_codegroep);
    codegroep->setContentsMargins(0, 0, 0, 0);
    codegroep->setSpacing(6);
    codegroep->addWidget(new Veldlabel(u"Je nieuwe code"_s));
    m_velden = new QWidget;
    auto* velden = new QVBoxLayout(m_velden);
    velden->setContentsMargins(0, 0, 0, 0);
    velden->setSpacing(6);
    m_code = new QLineEdit;
    m_code->setPlaceholderText(u"%1 cijfers"_s.arg(codelengte));
    wachtwoordveldstijl(m_code, Letters::systeem(12));
    m_herhaling = new QLineEdit;
    m_herhaling->setPlaceholderText(u"Nog eens"_s);
    wachtwoordveldstijl(m_herhaling, Letters::systeem(12));
    velden->addWidget(m_code);
    velden->addWidget(m_herhaling);
    codegroep->addWidget(m_velden);
    codegroep->addWidget(Vraagkaart::aangemeldAls(leerkracht.email));
    m_codegroep->setGraphicsEffect(new QGraphicsOpacityEffect(m_codegroep));
    kolom->addWidget(m_codegroep);

    const Vraagkaart::Voet voet = Vraagkaart::voegVoetToe(kolom, u"Aan de slag"_s, m_sessie);
    m_fout = voet.fout;
    m_afmelden = voet.afmelden;
    m_verder = voet.hoofdknop;
    m_bezigaanduiding = voet.bezig;

    auto* toestellen = new QVBoxLayout;
    toestellen->setSpacing(6);
    toestellen->addWidget(new Veldlabel(u"Vraag de code"_s));
    m_computer = new QCheckBox(u"Op deze computer"_s);
    toestellen->addWidget(m_computer);
    auto* noot =
        new QLabel(u"Waar je niets aanvinkt, gaat de app meteen open. Je kunt dit later wijzigen bij "
                   u"Instellingen \u203a Mijn account."_s);
    noot->setWordWrap(true);
    noot->setFont(Letters::stijl(Letters::Stijl::caption, QFont::Normal, true));
    QPalette p = noot->palette();
    p.setColor(QPalette::WindowText, Palet::secundair());
    noot->setPalette(p);
    toestellen->addWidget(noot);
    kolom->addLayout(toestellen);

    m_computer->setChecked(m_gevraagd);
    connect(m_computer, &QCheckBox::toggled, this, [this](bool aan) {
        m_gevraagd = aan;
        toon();
    });
    connect(m_verder, &Merkknop::clicked, this, &Codevraag::bewaar);
    connect(m_herhaling, &QLineEdit::returnPressed, this, &Codevraag::bewaar);
    for (QLineEdit* veld : {m_code, m_herhaling})
        connect(veld, &QLineEdit::textChanged, this, [this, veld] {
            filter(veld);
            m_foutmelding.clear();
            toon();
        });
    toon();
}

bool Codevraag::teBeantwoorden(const Leerkracht& leerkracht) {
    if (leerkracht.ontgrendelcode)
        return false;
    if (leerkracht.codeslotAan(Omgeving::mac))
        return true;
    // Until this computer's answer is stored, a lock wished elsewhere (a new account's default) asks.
    const bool beantwoord = leerkracht.codeslot && leerkracht.codeslot->contains(QStringLiteral("mac"));
    return !beantwoord && leerkracht.wilCodeslot();
}

QString Codevraag::cijfersVan(const QString& tekst) {
    QString uit;
    for (char32_t teken : QStringView(tekst).toUcs4()) {
        if (QChar::isDigit(teken) || QChar::category(teken) == QChar::Number_Other ||
            QChar::category(teken) == QChar::Number_Letter)
            uit += QString::fromUcs4(&teken, 1);
        if (uit.toUcs4().size() == codelengte)
            break;
    }
    return uit;
}

QString Codevraag::verschilmelding() {
    return u"De twee codes zijn niet dezelfde."_s;
}

void Codevraag::filter(QLineEdit* veld) {
    const QString schoon = cijfersVan(veld->text());
    if (schoon != veld->text())
        veld->setText(schoon);
}

bool Codevraag::klaar() const {
    return leeg() || (Ontgrendelcode::isGeldig(m_code->text()) && m_herhaling->text() == m_code->text());
}

bool Codevraag::verschil() const {
    return !leeg() && m_herhaling->text().size() == codelengte && m_herhaling->text() != m_code->text();
}

void Codevraag::bewaar() {
    if (!klaar() || !m_sessie)
        return;
    m_bezig = true;
    m_foutmelding.clear();
    toon();
    // Only this computer's choice is written, and also when it stays off: that answers the question.
    // The iPad value of the record is left as it is.
    const bool beantwoord = m_leerkracht.codeslot && m_leerkracht.codeslot->contains(QStringLiteral("mac"));
    const bool wissel = !beantwoord || m_leerkracht.codeslotAan(Omgeving::mac) != m_gevraagd;
    const QString code = leeg() ? QString() : m_code->text();
    [](QPointer<Codevraag> zelf, QPointer<Sessie> sessie, bool wissel, bool aan,
       QString code) -> QCoro::Task<> {
        std::exception_ptr fout;
        try {
            if (wissel && sessie) {
                QCoro::Task<> slot = sessie->bewaarSlot(aan, Omgeving::mac);
                co_await std::move(slot);
            }
            if (!code.isEmpty() && sessie) {
                QCoro::Task<> bewaren = sessie->bewaarOntgrendelcode(code);
                co_await std::move(bewaren);
            }
        } catch (...) {
            fout = std::current_exception();
        }
        if (!zelf)
            co_return;
        zelf->m_bezig = false;
        if (fout) {
            zelf->m_foutmelding = Sessie::foutmelding(fout);
            zelf->m_code->setFocus();
            schud(zelf->m_velden);
        }
        zelf->toon();
    }(this, m_sessie, wissel, m_gevraagd, code);
}

void Codevraag::toon() {
    m_codegroep->setEnabled(!leeg());
    static_cast<QGraphicsOpacityEffect*>(m_codegroep->graphicsEffect())->setOpacity(leeg() ? 0.4 : 1.0);
    const bool verschilNu = verschil();
    if (verschilNu && !m_verschil) {
        m_herhaling->setFocus();
        schud(m_velden);
    }
    m_verschil = verschilNu;
    const QString melding = verschilNu ? verschilmelding() : m_foutmelding;
    m_fout->zetTekst(melding);
    m_fout->setVisible(!melding.isEmpty());
    m_verder->setEnabled(!m_bezig && klaar());
    m_computer->setEnabled(!m_bezig);
    m_bezigaanduiding->setVisible(m_bezig);
}
