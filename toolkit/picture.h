#pragma once
// Pictures are shared objects compared by identity. Assigning a picture to a
// control shares the object; nothing copies its pixels. Each embedded asset
// is decoded once per run, however often it is asked for.
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <memory>

namespace tk {

struct PictureData {
    QString name;   // the asset it came from
    QPixmap pixmap; // decoded once, implicitly shared between objects
};

// An empty Picture (nullptr) shows nothing.
using Picture = std::shared_ptr<const PictureData>;

namespace pictures {

// The one shared object for an asset; decodes it on first use.
Picture get(const QString& name);

// A separate picture object showing the same asset: not identical to get(name),
// but sharing its decoded pixels (no second decode).
Picture separateCopy(const QString& name);

// The asset as a mouse pointer with its hot spot at 0,0, and as an icon.
QCursor cursor(const QString& name);
QIcon icon(const QString& name);

// How many asset files have been decoded in this run.
int decodeCount();

// The names of all embedded assets.
QStringList names();

// Drops every decoded picture (before the application object goes).
void clear();

} // namespace pictures
} // namespace tk
