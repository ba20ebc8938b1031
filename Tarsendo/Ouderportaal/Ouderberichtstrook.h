#pragma once

#include "Tarsendo/Ouderportaal/OuderberichtstrookModel.h"

#include <QList>
#include <QString>
#include <QWidget>

class Administratie;
class QVBoxLayout;

// The unread messages of the lesson's pupil, one pale blue card each, above the lesson fields; with
// none, nothing at all. A card answers, opens the mail program, or is put away (read).
class Ouderberichtstrook : public QWidget {
    Q_OBJECT

public:
    Ouderberichtstrook(Administratie& administratie, const QString& leerlingId, QWidget* ouder = nullptr);

    OuderberichtstrookModel& model() const { return *m_model; }
    // The cards, in order; each is named "kaart:" and its message's id.
    QList<QWidget*> kaarten() const;

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;

private:
    void werkBij();
    QWidget* kaart(const Ouderbericht& bericht);

    OuderberichtstrookModel* m_model;
    QVBoxLayout* m_kaarten;
    QList<Ouderbericht> m_getoond;
};
