#pragma once

#include "Tarsendo/Hulp/HulpbladModel.h"

#include <QHash>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QLineEdit;

class QScrollArea;
class QToolButton;

// The help view: the question field over the topic blocks or the results, each unfolded card as its
// `Hulpuitleg`, and the number of cards at the foot. A click on a card's row unfolds or folds it with a
// short movement; clearing the question scrolls the unfolded card's row to the top of the list. Return
// acts as the unfolded card's "Toon me". It owns its model.
class Hulpblad : public QWidget {
    Q_OBJECT
public:
    explicit Hulpblad(HulpbladModel* model, QWidget* ouder = nullptr);

    HulpbladModel* model() const { return m_model; }
    QLineEdit* vraagveld() const { return m_vraagveld; }
    QToolButton* wisknop() const { return m_wis; }
    QScrollArea* lijst() const { return m_lijst; }
    // The row of a card as the list shows it now, or none.
    QWidget* kaartrij(const QString& ficheId) const { return m_rijen.value(ficheId); }
    // The clickable part of a card's row, or none.
    QAbstractButton* rijknop(const QString& ficheId) const;
    // The scroll to the unfolded card under way, if any.
    const QPropertyAnimation* scrollen() const { return m_scrollen; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void bouwLijst();
    QWidget* maakRij(const Hulpfiche& fiche, bool metOnderwerp, bool eerste,
                     const std::optional<std::optional<QString>>& voorDeKlik);
    void toonGekozen();
    void scrolNaar(const QString& ficheId);

    HulpbladModel* m_model;
    QLineEdit* m_vraagveld;
    QToolButton* m_wis;
    QScrollArea* m_lijst;
    QHash<QString, QWidget*> m_rijen;
    // Set by a click on a row, until the list is built anew: the card unfolded before the click.
    std::optional<std::optional<QString>> m_voorDeKlik;
    QPointer<QPropertyAnimation> m_scrollen;
};
