/*
 * Fills the page with the access gate and turns the gate's changes into title changes. A switch of
 * the gate's widget or of its content runs volgScherm, which hooks up the main screen when it
 * shows and then emits titelGewijzigd. The title itself is not stored: titel() works it out anew
 * on each call.
 */
#include "Tarsendo/Venster/Hoofdpagina.h"

#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Toegang/Toegangspoort.h"
#include "Tarsendo/Venster/Vensterwaarden.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Hoofdpagina::Hoofdpagina(Toegangspoort* poort, std::optional<Vensterstart> start, QWidget* ouder)
    : QWidget(ouder), m_poort(poort), m_waarden(new Vensterwaarden(this)), m_start(std::move(start)) {
    m_waarden->hangAan(this);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(poort);
    connect(poort, &QStackedWidget::currentChanged, this, &Hoofdpagina::volgScherm);
    connect(poort, &Toegangspoort::inhoudGewijzigd, this, &Hoofdpagina::volgScherm);
    setMinimumSize(minimumGrootte);
}

HoofdScherm* Hoofdpagina::scherm() const {
    if (m_poort->currentWidget() != m_poort->inhoudhouder())
        return nullptr;
    return qobject_cast<HoofdScherm*>(m_poort->inhoud());
}

QString Hoofdpagina::titel() const {
    if (HoofdScherm* scherm = this->scherm())
        return scherm->titel();
    return u"Palvaro"_s;
}

void Hoofdpagina::volgScherm() {
    // The same screen can pass here more than once; the unique connection keeps one title change
    // from being emitted several times.
    if (HoofdScherm* scherm = this->scherm())
        connect(scherm, &HoofdScherm::titelGewijzigd, this, &Hoofdpagina::titelGewijzigd,
                Qt::UniqueConnection);
    emit titelGewijzigd();
}
