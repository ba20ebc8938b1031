#pragma once

#include <QString>

// The address of the product's web site: parent portal, request links, sign-in redirect, terms.
namespace Productsite {

// Without a trailing slash.
QString adres();
// The parent portal's address as shown to people: the site's host name and "/ouders".
QString portaaladres();
// The parent portal's address to follow, as mails carry it: the site's address and "/ouders".
QString portaallink();

} // namespace Productsite
