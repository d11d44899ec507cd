/*
 * Looks up embedded assets by name and keeps what it makes of them in one store shared by the
 * whole process. get() decodes on the first request and returns the stored object after that;
 * cursor() and icon() build on the picture from get(), so one decode serves all three. The table
 * of asset names is filled by one scan of the resources, which clear() leaves in place while it
 * empties the caches.
 */
#include "toolkit/picture.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace tk::pictures {
namespace {

struct Store {
    QHash<QString, QString> files; // name -> resource path
    QHash<QString, Picture> decoded;
    QHash<QString, QCursor> cursors;
    QHash<QString, QIcon> icons;
    int decodes = 0;
    bool scanned = false;

    void scan()
    {
        if (scanned)
            return;
        scanned = true;
        const QDir dir(QStringLiteral(":/assets"));
        // The key is the file name without its last suffix. Two files that differ in the suffix
        // alone would share a key, and the later one would win.
        for (const QFileInfo& fi : dir.entryInfoList(QDir::Files))
            files.insert(fi.completeBaseName(), fi.filePath());
    }
};

Store& store()
{
    static Store s;
    return s;
}

} // namespace

Picture get(const QString& name)
{
    Store& s = store();
    if (auto it = s.decoded.constFind(name); it != s.decoded.constEnd())
        return *it;
    s.scan();
    auto data = std::make_shared<PictureData>();
    data->name = name;
    const QString path = s.files.value(name);
    if (!path.isEmpty()) {
        QImageReader reader(path);
        const QImage image = reader.read();
        ++s.decodes;
        data->pixmap = QPixmap::fromImage(image);
    }
    // An unknown or unreadable asset is stored too, with a null pixmap, so the result is not
    // nullptr.
    Picture pic = data;
    s.decoded.insert(name, pic);
    return pic;
}

Picture separateCopy(const QString& name)
{
    const Picture shared = get(name);
    auto data = std::make_shared<PictureData>(*shared); // QPixmap copy shares pixels
    return data;
}

QCursor cursor(const QString& name)
{
    Store& s = store();
    if (auto it = s.cursors.constFind(name); it != s.cursors.constEnd())
        return *it;
    // Qt ignores a cursor file's stored hot spot; ours is at the tip, 0,0.
    QCursor c(get(name)->pixmap, 0, 0);
    s.cursors.insert(name, c);
    return c;
}

QIcon icon(const QString& name)
{
    Store& s = store();
    if (auto it = s.icons.constFind(name); it != s.icons.constEnd())
        return *it;
    QIcon i(get(name)->pixmap);
    s.icons.insert(name, i);
    return i;
}

int decodeCount() { return store().decodes; }

QStringList names()
{
    Store& s = store();
    s.scan();
    QStringList list = s.files.keys();
    list.sort();
    return list;
}

void clear()
{
    Store& s = store();
    s.decoded.clear();
    s.cursors.clear();
    s.icons.clear();
}

} // namespace tk::pictures
