#include "Tarsendo/Venster/Vensterwaarden.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* eigenschap = "palvaroVensterwaarden";
}

void Vensterwaarden::zetActies(std::optional<Vensteracties> acties) {
    m_acties = std::move(acties);
    emit gewijzigd();
}

void Vensterwaarden::zetDagbladeren(std::function<void(int)> actie) {
    m_dagbladeren = std::move(actie);
    emit gewijzigd();
}

void Vensterwaarden::zetToonmomentafdruk(std::function<void()> actie) {
    m_toonmomentafdruk = std::move(actie);
    emit gewijzigd();
}

void Vensterwaarden::hangAan(QWidget* drager) {
    drager->setProperty(eigenschap, QVariant::fromValue(static_cast<QObject*>(this)));
}

Vensterwaarden* Vensterwaarden::van(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* waarden = qobject_cast<Vensterwaarden*>(w->property(eigenschap).value<QObject*>()))
            return waarden;
    return nullptr;
}
