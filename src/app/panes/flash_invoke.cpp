/*
 * Turns a movie's ExternalInterface call, which the host page reports as a name with JSON
 * arguments, into invoke XML. ValueXml and Property call each other to nest arrays and objects,
 * and every name and text is XML-escaped on the way.
 */
#include "app/panes/flash_invoke.h"

#include <QJsonObject>

#include "text/xml_text.h"

namespace orvessa::app {
namespace {

QString Escaped(const QString& text) {
  return QString::fromStdString(text::XmlEscaped(text.toStdString()));
}

QString ValueXml(const QJsonValue& value);

QString Property(const QString& id, const QJsonValue& value) {
  return "<property id=\"" + Escaped(id) + "\">" + ValueXml(value) + "</property>";
}

// Whole numbers print without a fraction, as the movie's own numbers do.
QString NumberText(double number) {
  // Seventeen significant digits keep every double exact: 3.0 prints as 3 and 0.1 as
  // 0.10000000000000001.
  return QString::number(number, 'g', 17);
}

QString ValueXml(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::Bool:
      return value.toBool() ? QString("<true/>") : QString("<false/>");
    case QJsonValue::Double:
      return "<number>" + NumberText(value.toDouble()) + "</number>";
    case QJsonValue::String:
      return "<string>" + Escaped(value.toString()) + "</string>";
    case QJsonValue::Array: {
      QString out = "<array>";
      const QJsonArray items = value.toArray();
      // Array items become properties whose ids are their indexes, "0", "1" and so on.
      for (qsizetype i = 0; i < items.size(); ++i) out += Property(QString::number(i), items[i]);
      return out + "</array>";
    }
    case QJsonValue::Object: {
      QString out = "<object>";
      const QJsonObject members = value.toObject();
      // QJsonObject iterates its keys in sorted order, so the properties come out sorted by id.
      for (auto it = members.begin(); it != members.end(); ++it) out += Property(it.key(), *it);
      return out + "</object>";
    }
    case QJsonValue::Undefined:
      return QString("<undefined/>");
    case QJsonValue::Null:
      break;
  }
  return QString("<null/>");
}

}  // namespace

QString InvokeRequestXml(const QString& function, const QJsonArray& arguments) {
  QString out = "<invoke name=\"" + Escaped(function) + "\" returntype=\"xml\"><arguments>";
  for (const QJsonValue& argument : arguments) out += ValueXml(argument);
  return out + "</arguments></invoke>";
}

}  // namespace orvessa::app
