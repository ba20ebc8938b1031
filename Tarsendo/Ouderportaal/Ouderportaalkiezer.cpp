#include "Tarsendo/Ouderportaal/Ouderportaalkiezer.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Ouderportaal/Ouderportaalknop.h"

#include <QLineEdit>
#include <QMenu>
#include <QWidgetAction>

using namespace Qt::StringLiterals;

Ouderportaalkiezer::Ouderportaalkiezer(Administratie& administratie, QStringList leerlingIds,
                                       const QString& opschrift, const QString& symbool, Kies kies,
                                       QWidget* ouder)
    : Pilknop(opschrift, symbool, {.gevuld = true}, ouder)
    , m_administratie(administratie)
    , m_leerlingIds(std::move(leerlingIds))
    , m_kies(std::move(kies))
    , m_menu(new QMenu(this))
    , m_zoek(new QLineEdit) {
    setObjectName(u"ouderportaalkiezer"_s);
    m_menu->setObjectName(u"ouderportaalmenu"_s);
    m_zoek->setPlaceholderText(u"Zoek"_s);
    m_zoek->setClearButtonEnabled(true);
    auto* veld = new QWidgetAction(m_menu);
    veld->setDefaultWidget(m_zoek);
    m_menu->addAction(veld);
    connect(m_zoek, &QLineEdit::textChanged, this, &Ouderportaalkiezer::vulMenu);
    connect(this, &QAbstractButton::clicked, this, [this] {
        m_zoek->clear();
        vulMenu();
        m_menu->popup(mapToGlobal(QPoint(0, height())));
        m_zoek->setFocus();
    });
    vulMenu();
}

void Ouderportaalkiezer::zetLeerlingen(QStringList leerlingIds) {
    m_leerlingIds = std::move(leerlingIds);
    vulMenu();
}

QList<std::pair<QString, QString>> Ouderportaalkiezer::treffers(const QString& zoek) const {
    const QString gezocht = zoekvorm(zoek);
    QList<std::pair<QString, QString>> treffers;
    for (const QString& id : m_leerlingIds)
        if (const std::optional<Leerling> leerling = m_administratie.leerlingMetId(id))
            if (gezocht.isEmpty() || zoekvorm(leerling->volledigeNaam()).contains(gezocht))
                treffers.append({id, leerling->volledigeNaam()});
    return treffers;
}

QStringList Ouderportaalkiezer::namen(const QString& zoek) const {
    QStringList namen;
    for (const auto& [id, naam] : treffers(zoek))
        namen.append(naam);
    return namen;
}

void Ouderportaalkiezer::kies(const QString& leerlingId) {
    if (m_kies)
        m_kies(leerlingId);
    else
        Ouderportaalknop::open(m_administratie, leerlingId, window());
}

void Ouderportaalkiezer::vulMenu() {
    const QList<QAction*> acties = m_menu->actions();
    for (qsizetype i = 1; i < acties.size(); ++i) {
        m_menu->removeAction(acties[i]);
        acties[i]->deleteLater();
    }
    const QList<std::pair<QString, QString>> lijst = treffers(m_zoek->text());
    for (const auto& [id, naam] : lijst) {
        QAction* actie = m_menu->addAction(menutekst(ingekort(naam)));
        connect(actie, &QAction::triggered, this, [this, leerlingId = id] { kies(leerlingId); });
    }
    if (lijst.isEmpty())
        m_menu->addAction(u"Niemand gevonden."_s)->setEnabled(false);
}
