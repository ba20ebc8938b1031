#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

class LesmomentficheModel;
class QLabel;
class QMenu;
class QVBoxLayout;
class Sleepvlak;
class Zoekpil;

// The pupils to drag into a lesson hour: a heading, a search pill and one row per candidate. A row
// drags its pupil id, and its context menu adds that pupil to the hour at once.
class Lesmomentfichelijst : public QWidget {
    Q_OBJECT

public:
    explicit Lesmomentfichelijst(LesmomentficheModel& model, QWidget* ouder = nullptr);

    // Builds the rows again from the model.
    void toon();

    Zoekpil* zoekpil() const { return m_zoek; }
    // The row of a pupil, when listed.
    QWidget* rij(const QString& leerlingId) const { return m_rijen.value(leerlingId); }
    Sleepvlak* sleepvlak(const QString& leerlingId) const;
    QLabel* leegmelding() const { return m_leeg; }
    // The context menu last opened on a row.
    QMenu* menu() const;
    // The pupil row under the pointer.
    const QString& zweeftOver() const { return m_zweeftOver; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    QWidget* maakRij(const QString& leerlingId);
    void zetZweef(const QString& leerlingId);

    LesmomentficheModel& m_model;
    Zoekpil* m_zoek;
    QWidget* m_lijst;
    QVBoxLayout* m_rijlagen;
    QLabel* m_leeg;
    QHash<QString, QWidget*> m_rijen;
    QString m_zweeftOver;
    QPointer<QMenu> m_menu;
};
