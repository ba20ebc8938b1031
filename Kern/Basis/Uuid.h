#pragma once

#include <QString>

// A fresh random UUID in its 36-character text form with upper-case hexadecimal digits, the id of
// every new record.
QString nieuweUuid();
