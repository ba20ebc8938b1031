#pragma once

#include "Tarsendo/Hulp/HulpbladModel.h"

#include <QWidget>

class QLineEdit;
class QScrollArea;
class QLabel;
class QToolButton;
class QVBoxLayout;

// The one help window: the question field over the topic blocks or the results, the unfolded card's
// explanation with its steps and its "Toon me" button, and the number of cards at the foot.
class Hulpvenster : public QWidget {
    Q_OBJECT
public:
    explicit Hulpvenster(HulpbladModel* model, QWidget* ouder = nullptr);

    HulpbladModel* model() const { return m_model; }
    QLineEdit* vraagveld() const { return m_vraagveld; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void bouwLijst();
    QWidget* kaartrij(const Hulpfiche& fiche, bool metOnderwerp, bool eerste);
    QWidget* uitleg(const Hulpfiche& fiche);
    void toonGekozen();

    HulpbladModel* m_model;
    QLineEdit* m_vraagveld;
    QToolButton* m_wis;
    QScrollArea* m_lijst;
    QHash<QString, QWidget*> m_rijen;
};
