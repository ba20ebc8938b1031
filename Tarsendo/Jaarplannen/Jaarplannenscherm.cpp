#include "Tarsendo/Jaarplannen/Jaarplannenscherm.h"

#include "Tarsendo/Jaarplannen/Jaarplanblad.h"
#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Jaarplannenscherm::Jaarplannenscherm(JaarplannenschermModel* model, QWidget* ouder)
    : QWidget(ouder), m_model(model) {
    m_model->setParent(this);
    setObjectName(u"Jaarplannenscherm"_s);
    Palet::legPapier(this);
    auto* buiten = new QVBoxLayout(this);
    buiten->setContentsMargins(0, 0, 0, 0);
    // The sheet fits the width of its column; a main window lower than the sheet needs scrolls it.
    m_rol = new QScrollArea;
    m_rol->setObjectName(u"jaarplannenrol"_s);
    m_rol->setFrameShape(QFrame::NoFrame);
    m_rol->setWidgetResizable(true);
    auto* binnen = new QWidget;
    Palet::legPapier(binnen);
    m_lagen = new QVBoxLayout(binnen);
    m_lagen->setContentsMargins(0, 0, 0, 0);
    m_lagen->setSpacing(0);
    m_rol->setWidget(binnen);
    buiten->addWidget(m_rol);
    connect(m_model, &JaarplannenschermModel::gewijzigd, this, &Jaarplannenscherm::werkBij);
    werkBij();
}

void Jaarplannenscherm::werkBij() {
    const std::optional<Inschrijving> getoond = m_model->getoond();
    // An enrolment id, or the empty text (which changes with the school year).
    const QString sleutel = getoond ? getoond->id : u"\n"_s + m_model->leegtekst();
    if (!m_eerste && sleutel == m_sleutel)
        return;
    m_eerste = false;
    m_sleutel = sleutel;
    // The old view goes later: the picker's click that brought us here may still run in it.
    for (QWidget* oud : {static_cast<QWidget*>(m_blad.data()), static_cast<QWidget*>(m_leeg.data())}) {
        if (!oud)
            continue;
        m_lagen->removeWidget(oud);
        oud->hide();
        oud->deleteLater();
    }
    m_blad = nullptr;
    m_leeg = nullptr;
    if (!getoond) {
        m_leeg = new Placeholder(m_model->leegtekst());
        m_lagen->addWidget(m_leeg);
        return;
    }
    QPointer<JaarplannenschermModel> model(m_model);
    m_blad =
        new Jaarplanblad(new JaarplanbladModel(m_model->administratie(), *getoond, [model](const QString& k) {
            if (model)
                model->kies(k);
        }));
    m_lagen->addWidget(m_blad);
}

Jaarplanblad* Jaarplannenscherm::blad() const {
    return m_blad;
}

Placeholder* Jaarplannenscherm::leeg() const {
    return m_leeg;
}
