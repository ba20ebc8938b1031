#include "Tarsendo/Venster/Vensterwaarden.h"

#include <QPointer>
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

// Held weakly: the values are a child of their holder and may go before the widgets inside it, whose
// own going still asks for them.
void Vensterwaarden::hangAan(QWidget* drager) {
    drager->setProperty(eigenschap, QVariant::fromValue(QPointer<Vensterwaarden>(this)));
}

Vensterwaarden* Vensterwaarden::van(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (Vensterwaarden* waarden = w->property(eigenschap).value<QPointer<Vensterwaarden>>())
            return waarden;
    return nullptr;
}
