#pragma once

#include <QString>

// The address of the product's web site: parent portal, request links, sign-in redirect, terms.
namespace Productsite {

// Without a trailing slash.
QString adres();

} // namespace Productsite
