/*
 * Keeps one sheet in a window in step with its model. Each change signal leads to werkBij, which
 * compares the key of what should be shown with the key of what stands there and swaps the sheet
 * only when they differ. A pick made in the sheet goes to the model, whose signal then comes back
 * here.
 */
#include "Tarsendo/Jaarplannen/Jaarplanvenster.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Jaarplannen/Jaarplanblad.h"
#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QCloseEvent>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Jaarplanvenster::Jaarplanvenster(JaarplanvensterModel* model, QWidget* ouder)
    : QWidget(ouder), m_model(model) {
    // As a child object the model is deleted by the QObject base, after the destructor body has
    // taken the sheet down.
    m_model->setParent(this);
    setObjectName(u"Jaarplanvenster"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(JaarplanvensterModel::kleinste);
    Palet::legPapier(this);
    m_lagen = new QVBoxLayout(this);
    m_lagen->setContentsMargins(0, 0, 0, 0);
    m_lagen->setSpacing(0);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this), &QShortcut::activated, this,
            &QWidget::close);
    connect(m_model, &JaarplanvensterModel::gewijzigd, this, &Jaarplanvenster::werkBij);
    connect(m_model, &JaarplanvensterModel::sluit, this, &Jaarplanvenster::sluitLater);
    werkBij();
}

// Members such as m_administratie are released right after this body, while child widgets would go
// later still, in the QWidget base.
Jaarplanvenster::~Jaarplanvenster() {
    // The sheet goes while its store still lives.
    delete m_blad.data();
}

void Jaarplanvenster::werkBij() {
    setWindowTitle(m_model->titel());
    const std::optional<Inschrijving> inschrijving = m_model->inschrijving();
    const std::optional<Lesuur> groep = m_model->groep();
    // A new sheet for another enrolment: its tab, editor and picker start afresh.
    const QString sleutel = !inschrijving ? QString() : (groep ? u"groep:"_s + groep->id : inschrijving->id);
    // An unchanged key leaves the sheet alone, so other store changes cost it no state. The second
    // test still builds one when the key names a sheet that is no longer there.
    if (sleutel == m_sleutel && (m_blad || sleutel.isEmpty()))
        return;
    m_sleutel = sleutel;
    if (m_blad) {
        // The picker's click that brought us here may still run in it.
        m_lagen->removeWidget(m_blad);
        m_blad->hide();
        m_blad->deleteLater();
        m_blad = nullptr;
    }
    if (!inschrijving)
        return;
    m_administratie = m_model->administratie();
    Administratie& a = *m_administratie;
    // A replaced sheet waiting for its deletion can outlast the model, so its callback checks
    // first.
    QPointer<JaarplanvensterModel> model(m_model);
    auto* bladmodel = groep ? new JaarplanbladModel(a, *groep)
                            : new JaarplanbladModel(a, *inschrijving, [model](const QString& id) {
                                  if (model)
                                      model->kies(id);
                              });
    m_blad = new Jaarplanblad(bladmodel);
    m_lagen->addWidget(m_blad);
}

void Jaarplanvenster::sluitLater() {
    // A window without a request shows nothing, and goes once the event loop turns.
    if (m_blad) {
        m_lagen->removeWidget(m_blad);
        m_blad->hide();
        m_blad->deleteLater();
        m_blad = nullptr;
        m_sleutel.clear();
    }
    // With this window as context, the timer lapses if the window is deleted first.
    QTimer::singleShot(0, this, &QWidget::close);
}

// The model sends sluit only when the active store changes, so a window that starts without a
// valid request is caught here.
void Jaarplanvenster::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    if (!m_model->heeftVraag())
        sluitLater();
}

// The request is given up only once the close is accepted; a refused close keeps it.
void Jaarplanvenster::closeEvent(QCloseEvent* gebeurtenis) {
    QWidget::closeEvent(gebeurtenis);
    if (gebeurtenis->isAccepted())
        m_model->gesloten();
}

Jaarplanblad* Jaarplanvenster::blad() const {
    return m_blad;
}
