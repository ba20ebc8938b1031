#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The pages of the settings area. The raw values are their stable names: help destinations and the
// settings search name a page by it.
enum class Instelling { schooljaar, academies, jaarplannen, ouderportaal, mijnAccount };

namespace Instellingen {

// The five pages in the order the settings list shows them.
QList<Instelling> alle();
// "schooljaar", "academies", "jaarplannen", "ouderportaal", "mijnAccount".
QString ruw(Instelling pagina);
// Exactly one of the raw values; any other text, "Schooljaar" too, gives no page.
std::optional<Instelling> uitRuw(QStringView ruw);
// The title of its row, e.g. "Mijn account".
QString titel(Instelling pagina);
// The symbol name of its row, e.g. "person.crop.circle".
QString symbool(Instelling pagina);

} // namespace Instellingen
