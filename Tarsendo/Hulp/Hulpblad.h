#pragma once

#include "Tarsendo/Hulp/HulpbladModel.h"

#include <QHash>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// The help view: the question field over the topic blocks or the results, each unfolded card as its
// `Hulpuitleg`, and the number of cards at the foot. A click on a card's row unfolds or folds it with a
// short movement; clearing the question scrolls the unfolded card's row to the top of the list. Return
// acts as the unfolded card's "Toon me". It owns its model.
// The rows are made once, a card's result row when it is first found: a key only shows, hides and
// orders them, and a card that unfolds or folds changes its own rows alone.
class Hulpblad : public QWidget {
    Q_OBJECT
public:
    explicit Hulpblad(HulpbladModel* model, QWidget* ouder = nullptr);

    HulpbladModel* model() const { return m_model; }
    QLineEdit* vraagveld() const { return m_vraagveld; }
    QToolButton* wisknop() const { return m_wis; }
    QScrollArea* lijst() const { return m_lijst; }
    // The row of a card as the list shows it now, or none.
    QWidget* kaartrij(const QString& ficheId) const;
    // The clickable part of a card's row, or none.
    QAbstractButton* rijknop(const QString& ficheId) const;
    // The scroll to the unfolded card under way, if any.
    const QPropertyAnimation* scrollen() const { return m_scrollen; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    class Kaartrij;

    void bouwLijst();
    Kaartrij* maakRij(const Hulpfiche& fiche, bool metOnderwerp);
    void toonResultaten();
    void volgGekozen();
    void volgOpen();
    void toonGekozen();
    void scrolNaar(const QString& ficheId);

    HulpbladModel* m_model;
    QLineEdit* m_vraagveld;
    QToolButton* m_wis;
    QScrollArea* m_lijst;
    QList<QWidget*> m_onderwerpen;
    QWidget* m_resultaten = nullptr;
    QLabel* m_geenResultaat = nullptr;
    QVBoxLayout* m_resultaatlaag = nullptr;
    QHash<QString, Kaartrij*> m_onderwerprijen;
    QHash<QString, Kaartrij*> m_resultaatrijen;
    QList<Kaartrij*> m_getoondeResultaten;
    // The card the rows show unfolded.
    std::optional<QString> m_open;
    // Set by a click on a row until the rows follow it: the change moves.
    bool m_geklikt = false;
    QPointer<QPropertyAnimation> m_scrollen;
};
