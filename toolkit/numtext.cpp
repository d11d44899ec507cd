#include "toolkit/numtext.h"

#include <cmath>
#include <cstdio>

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
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    return QString::fromLatin1(buf);
}

} // namespace tk
