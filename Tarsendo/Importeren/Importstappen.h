#pragma once

#include <functional>

class ImportschermModel;
class QWidget;

// What a step of the pupil import sheet asks of the sheet around it.
struct Importacties {
    std::function<void()> kiesBestand;
    std::function<void()> geefLesmomentenIn;
};

// The content of each step of the pupil import sheet, drawn from the model as it stands: the sheet
// builds it anew after each change.
namespace Importstappen {

QWidget* bron(ImportschermModel& model, const Importacties& acties);
QWidget* kolommen(ImportschermModel& model);
QWidget* voorbeeld(ImportschermModel& model);
QWidget* gedaan(ImportschermModel& model, const Importacties& acties);

} // namespace Importstappen
