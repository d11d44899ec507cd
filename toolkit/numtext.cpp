#include "toolkit/numtext.h"

#include <charconv>
#include <cmath>

namespace tk {

double toNumber(const QString& text)
{
    bool ok = false;
    const double v = QString(text).trimmed().toDouble(&ok); // QString::toDouble ignores the locale
    return ok ? v : 0.0;
}

QString toText(double value)
{
    if (value == 0.0 || std::isnan(value))
        return QStringLiteral("0"); // no "-0"
    // to_chars writes as printf's "%.15g" does in the C locale, whatever the
    // process's locale: a point, never a comma.
    char buf[40];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    if (ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buf, end - buf).toUpper(); // "1E+20", "INF"
}

} // namespace tk
