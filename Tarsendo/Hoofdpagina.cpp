/*
 * Wraps the gate's stack of pages and passes on the title of the page in front. Each page switch
 * runs volgScherm, which follows a HoofdScherm's title changes and announces the title anew.
 */
#include "Tarsendo/Hoofdpagina.h"

#include "Tarsendo/HoofdScherm.h"
#include "Tarsendo/Toegangspoort.h"
#include "Tarsendo/Vensterwaarden.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Hoofdpagina::Hoofdpagina(Toegangspoort* poort, std::optional<Vensterstart> start, QWidget* ouder)
    : QWidget(ouder), m_poort(poort), m_waarden(new Vensterwaarden(this)), m_start(std::move(start)) {
    m_waarden->hangAan(this);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    // The layout makes this page the parent of the gate, which is then destroyed with it.
    lagen->addWidget(poort);
    connect(poort, &QStackedWidget::currentChanged, this, &Hoofdpagina::volgScherm);
    setMinimumSize(900, 560);
}

QString Hoofdpagina::titel() const {
    if (auto* scherm = qobject_cast<HoofdScherm*>(m_poort->currentWidget()))
        return scherm->titel();
    return u"Palvaro"_s;
}

void Hoofdpagina::volgScherm() {
    // A screen can come to the front repeatedly; UniqueConnection keeps each title change from
    // being announced more than once.
    if (auto* scherm = qobject_cast<HoofdScherm*>(m_poort->currentWidget()))
        connect(scherm, &HoofdScherm::titelGewijzigd, this, &Hoofdpagina::titelGewijzigd,
                Qt::UniqueConnection);
    emit titelGewijzigd();
}
