#pragma once
// Captions hold numbers as text. One pair of conversions, independent of the
// user's locale: whole numbers without a decimal point, a leading minus, at
// most 15 significant digits and no trailing zeros otherwise.
#include <QString>

namespace tk {

double toNumber(const QString& text);
QString toText(double value);

} // namespace tk
