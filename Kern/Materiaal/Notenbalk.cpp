/*
 * Finds the staff-line heights that fall within one strip of the sheet.
 */
#include "Kern/Materiaal/Notenbalk.h"

namespace Notenbalk {

QList<double> lijnhoogtes(double van, double tot) {
    QList<double> hoogtes;
    if (!(van < tot))
        return hoogtes;
    const double balkhoogte = 4 * lijnafstand;
    double c = eersteLijn;
    // Skips staffs wholly above `van`: for 150, 58 + 44 = 102 falls short, so c becomes 154.
    while (c + balkhoogte < van)
        c += balkafstand;
    for (; c <= tot; c += balkafstand)
        for (int i = 0; i < 5; ++i) {
            const double h = c + i * lijnafstand;
            if (h >= van && h <= tot)
                hoogtes.append(h);
        }
    return hoogtes;
}

} // namespace Notenbalk
