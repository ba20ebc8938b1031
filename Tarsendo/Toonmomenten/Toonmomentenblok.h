#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class Administratie;

// The card of a pupil's or a group hour's coming recitals. Not built yet: a named stand-in.
class Toonmomentenblok : public QWidget {
    Q_OBJECT
public:
    Toonmomentenblok(Administratie& administratie, const QString& leerlingId,
                     const std::optional<QString>& groepsuurId, QWidget* ouder = nullptr);
};
