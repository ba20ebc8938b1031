#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class Administratie;

// The strip with a parent's message about one pupil, above the lesson fields. Not built yet: a
// named stand-in, shown only while the store holds a parent's message for that pupil.
class Ouderberichtstrook : public QWidget {
    Q_OBJECT

public:
    Ouderberichtstrook(Administratie& administratie, const QString& leerlingId, QWidget* ouder = nullptr);

    // Whether the store holds a parent's message for the pupil.
    bool heeftBericht() const;

private:
    void toon();

    QPointer<Administratie> m_administratie;
    QString m_leerlingId;
};
