#pragma once

#include <QString>

// A phone number is empty, or digits with one optional leading '+'. The SMS page colours a
// number by it and the configuration check reports a number that breaks it.
bool PhoneNumberValid(const QString& number);
