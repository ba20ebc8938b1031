#pragma once

#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QList>
#include <QStringList>

#include <utility>

#include <functional>

class Administratie;
class QLineEdit;
class QMenu;

// A pill with its own label that opens a searchable menu of pupils; choosing one shows the parent
// portal of that pupil, through `kies` when given, else in the preview sheet over the window.
class Ouderportaalkiezer : public Pilknop {
    Q_OBJECT

public:
    using Kies = std::function<void(const QString& leerlingId)>;

    Ouderportaalkiezer(Administratie& administratie, QStringList leerlingIds, const QString& opschrift,
                       const QString& symbool, Kies kies = {}, QWidget* ouder = nullptr);

    void zetLeerlingen(QStringList leerlingIds);
    const QStringList& leerlingIds() const { return m_leerlingIds; }
    // The names the menu offers for the search text, in the given order.
    QStringList namen(const QString& zoek) const;
    void kies(const QString& leerlingId);
    QMenu* menu() const { return m_menu; }

private:
    // Id and name of the pupils the search text finds.
    QList<std::pair<QString, QString>> treffers(const QString& zoek) const;
    void vulMenu();

    Administratie& m_administratie;
    QStringList m_leerlingIds;
    Kies m_kies;
    QMenu* m_menu;
    QLineEdit* m_zoek;
};
