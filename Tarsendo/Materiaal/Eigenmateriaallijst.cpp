#include "Tarsendo/Materiaal/Eigenmateriaallijst.h"

#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Materiaalrij.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

Eigenmateriaallijst::Eigenmateriaallijst(EigenmateriaalschermModel& model, QWidget* ouder)
    : QWidget(ouder), m_model(model) {
    setObjectName(u"standin:Eigenmateriaallijst"_s);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    auto* rol = new QScrollArea;
    rol->setWidgetResizable(true);
    rol->setFrameShape(QFrame::NoFrame);
    rol->viewport()->setAutoFillBackground(false);
    auto* inhoud = new QWidget;
    m_rijen = new QVBoxLayout(inhoud);
    m_rijen->setContentsMargins(20, 8, 20, 8);
    m_rijen->setSpacing(0);
    m_rijen->addStretch(1);
    rol->setWidget(inhoud);
    lagen->addWidget(rol);
    connect(&model, &EigenmateriaalschermModel::gewijzigd, this, &Eigenmateriaallijst::volg);
    volg();
}

QStringList Eigenmateriaallijst::namen() const {
    QStringList uit;
    for (int i = 0; i < m_rijen->count(); ++i)
        if (auto* rij = qobject_cast<Materiaalrij*>(m_rijen->itemAt(i)->widget()))
            uit.append(rij->titel()->text());
    return uit;
}

void Eigenmateriaallijst::volg() {
    const QList<Materiaalstuk> stukken = m_model.zichtbaar();
    QStringList ids;
    for (const Materiaalstuk& stuk : stukken)
        ids.append(stuk.id + u'|' + stuk.weergavenaam());
    // A drag from a row must survive the changes it causes elsewhere on the screen.
    if (ids == m_ids)
        return;
    m_ids = ids;
    while (m_rijen->count() > 1) {
        std::unique_ptr<QLayoutItem> item(m_rijen->takeAt(0));
        auto* rij = qobject_cast<Materiaalrij*>(item->widget());
        if (!rij)
            continue;
        rij->hide();
        // Its leading part may carry the drag that changed the list: that part goes once the drag
        // is over, and the row with it.
        if (Sleepvlak* vlak = rij->sleepvlak()) {
            connect(rij->voorstuk(), &QObject::destroyed, rij, &QObject::deleteLater);
            vlak->laatGaan();
        } else {
            rij->deleteLater();
        }
    }
    int plaats = 0;
    for (const Materiaalstuk& stuk : stukken) {
        auto* rij = new Materiaalrij(stuk.weergavenaam(), stuk.soortnaam(), plaats == 0, std::nullopt,
                                     Sleepbron{stuk.id, {}, {}}, nullptr, nullptr);
        m_rijen->insertWidget(plaats++, rij);
    }
}
