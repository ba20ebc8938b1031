#pragma once

#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Ouderportaal/OuderportaalkiezerModel.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;
class Zoekkeuzelijst;

// A pill with its own label that opens a searchable list of pupils under it; choosing one shows the
// parent portal of that pupil, through `kies` when given, else in the preview sheet over the window.
class Ouderportaalkiezer : public Pilknop {
    Q_OBJECT

public:
    using Kies = std::function<void(const QString& leerlingId)>;

    // Without ids every active pupil can be chosen.
    Ouderportaalkiezer(Administratie& administratie, std::optional<QStringList> leerlingIds,
                       const QString& opschrift, const QString& symbool, Kies kies = {},
                       QWidget* ouder = nullptr);

    // Opens the list under any button: the main window's toolbar has a glass button of its own.
    static Zoekkeuzelijst* open(Administratie& administratie, std::optional<QStringList> leerlingIds,
                                Kies kies, QWidget* knop);

    void zetLeerlingen(std::optional<QStringList> leerlingIds);
    const std::optional<QStringList>& leerlingIds() const { return m_leerlingIds; }
    // The names the list offers for the search text, in order.
    QStringList namen(const QString& zoek) const;
    void kies(const QString& leerlingId);
    // The open list; null while it is closed.
    Zoekkeuzelijst* lijst() const;

private:
    Administratie& m_administratie;
    std::optional<QStringList> m_leerlingIds;
    Kies m_kies;
    QPointer<Zoekkeuzelijst> m_lijst;
};
