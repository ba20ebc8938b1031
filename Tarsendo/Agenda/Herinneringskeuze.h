#pragma once

#include <QString>
#include <QWidget>

class Administratie;
class Datumveld;
class QCheckBox;
class QLabel;

// The reminder of one activity, in the popover of its card: "Herinner me" and the first day it shows
// on top of the lessons. It keeps nothing of its own: every drawing looks the activity up in the store,
// and every change goes to the store, which sends the activity back.
class Herinneringskeuze : public QWidget {
    Q_OBJECT

public:
    static const QString uitleg;

    Herinneringskeuze(Administratie& administratie, const QString& id, QWidget* ouder = nullptr);

    QCheckBox* vinkje() const { return m_vinkje; }
    // Shown only while a reminder is set.
    QWidget* vanafrij() const { return m_vanafrij; }
    Datumveld* vanaf() const { return m_vanaf; }

private:
    void toon();

    Administratie& m_administratie;
    QString m_id;
    QWidget* m_inhoud;
    QCheckBox* m_vinkje;
    QWidget* m_vanafrij;
    Datumveld* m_vanaf;
};
