#pragma once

#include <QJsonArray>
#include <QString>

namespace orvessa::app {

// An ExternalInterface call as the FlashCall notification carries it:
// <invoke name="f" returntype="xml"><arguments><string>a</string>...</arguments></invoke>.
QString InvokeRequestXml(const QString& function, const QJsonArray& arguments);

}  // namespace orvessa::app
