/*
 * Builds a kept part from two closures, one writing the fields' texts as a JSON array and one
 * putting them back by position.
 */
#include "engine/KeptFields.h"

#include "engine/NumberField.h"
#include "engine/Widgets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>

namespace engine {

KeptParts::Part KeptFieldsPart(const QString& key, std::vector<QPointer<QWidget>> fields) {
    // Each closure copies the QPointers, which become null when a widget is destroyed instead of
    // dangling.
    auto current = [fields] {
        QJsonArray texts;
        bool anyText = false;
        for (const QPointer<QWidget>& field : fields) {
            // A number kept in invariant form, regrouped in the language shown when put back.
            const auto* line = qobject_cast<const QLineEdit*>(field.data());
            const QString text = line ? NumberText(line) : WidgetText(field);
            anyText = anyText || !text.isEmpty();
            texts.append(text);
        }
        // All fields empty gives an empty string, meaning nothing to keep; otherwise empty texts
        // stay in the array to hold their positions, as in ["12",""].
        return anyText ? QString::fromUtf8(QJsonDocument(texts).toJson(QJsonDocument::Compact))
                       : QString();
    };
    auto restore = [fields](const QString& kept) {
        const QJsonDocument document = QJsonDocument::fromJson(kept.toUtf8());
        // Text that fails to parse gives an empty array, so no field is written.
        const QJsonArray texts = document.array();
        for (qsizetype k = 0; k < texts.size() && k < static_cast<qsizetype>(fields.size()); ++k) {
            if (texts[k].isString()) {
                SetWidgetText(fields[static_cast<std::size_t>(k)], texts[k].toString());
            }
        }
    };
    return {key, std::move(current), std::move(restore)};
}

} // namespace engine
