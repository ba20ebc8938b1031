#pragma once

#include "Kern/Materiaal/Materiaalstuk.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>

class EigenmateriaalschermModel;
class Materiaalrij;
class QFrame;
class QLabel;
class QMenu;
class QScrollArea;

// The list of pieces of the own-material screen: a card with one row per visible piece, its
// thumbnail, kind and date, its length or playing position and its menu, draggable onto a folder
// with a picture rendered ahead. A click opens the piece.
class Eigenmateriaallijst : public QWidget {
    Q_OBJECT

public:
    // `vraag` asks the teacher to confirm a deletion.
    Eigenmateriaallijst(EigenmateriaalschermModel& model, std::function<void(Verwijdering)> vraag,
                        QWidget* ouder = nullptr);

    // The names of the rows shown, in order.
    QStringList namen() const;
    QList<Materiaalrij*> rijen() const { return m_rijen; }
    QFrame* kaart() const { return m_kaart; }
    // The piece menu as it is at this moment.
    QMenu* maakMenu(const Materiaalstuk& stuk, QWidget* ouder);
    // The rendered drag picture of a piece, null before it is ready or without a picture.
    QPixmap sleepbeeld(const QString& id) const { return m_sleepbeelden.value(id); }

protected:
    bool eventFilter(QObject* ding, QEvent* gebeurtenis) override;

private:
    void volg();
    void vulMenu(QMenu* menu, const Materiaalstuk& stuk);
    void downloaden(const Materiaalstuk& stuk);
    void maakSleepbeeld(const Materiaalstuk& stuk, const QString& sleutel, const QString& ondertitel);

    EigenmateriaalschermModel& m_model;
    std::function<void(Verwijdering)> m_vraag;
    QScrollArea* m_rol;
    QFrame* m_kaart = nullptr;
    QList<Materiaalrij*> m_rijen;
    QList<QLabel*> m_duren;
    QList<Materiaalstuk> m_getoond;
    QStringList m_sleutels;
    bool m_sleeptErover = false;
    // Per piece id the picture and the key it was rendered for.
    QHash<QString, QPixmap> m_sleepbeelden;
    QHash<QString, QString> m_sleepsleutels;
};
