/*
 * Holds a list of layouts in memory and in QSettings. Save and Remove edit a copy and pass it to
 * Keep, which stores it, publishes it as a new shared list and emits Changed. A published list is
 * never modified, so earlier holders keep valid elements.
 */
#include "session/saved_layouts.h"

#include "wiegand/layout_pattern.h"

#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace cardcode {
namespace {

const QString SettingsKey = QStringLiteral("wiegand/layouts");

bool Named(const TWiegandFormat& layout, const QString& name)
{
    // Only the name asked for is trimmed: " lab " finds "LAB".
    return QString::fromStdString(layout.Name).compare(name.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

TSavedLayouts::TSavedLayouts(QObject* parent) : QObject(parent)
{
    TWiegandLayouts layouts;
    for (const QString& saved : QSettings().value(SettingsKey).toStringList()) {
        try {
            AddLayout(layouts, ReadLayout(saved.toStdString()));
        } catch (const TFrameError&) {
            // The skipped entry stays in the settings until the next Keep overwrites them with the
            // loaded list.
            continue;
        }
    }
    m_layouts = std::make_shared<const TWiegandLayouts>(std::move(layouts));
}

QString TSavedLayouts::Save(const QString& name, const QString& pattern)
{
    TWiegandFormat layout = name.trimmed().isEmpty() ? ReadLayout(pattern.toStdString())
                                                     : ReadLayoutPattern(name.toStdString(), pattern.toStdString());
    // Copied out before the layout is moved from.
    const QString saved = QString::fromStdString(layout.Name);
    TWiegandLayouts layouts = *m_layouts;
    const auto same = std::find_if(layouts.begin(), layouts.end(), [&](const TWiegandFormat& other) { return Named(other, saved); });
    if (same != layouts.end()) {
        *same = std::move(layout);
    } else {
        layouts.push_back(std::move(layout));
    }
    Keep(std::move(layouts));
    return saved;
}

bool TSavedLayouts::Remove(const QString& name)
{
    TWiegandLayouts layouts = *m_layouts;
    const auto kept = std::remove_if(layouts.begin(), layouts.end(), [&](const TWiegandFormat& saved) { return Named(saved, name); });
    // Without a match, nothing is written and Changed is not emitted.
    if (kept == layouts.end()) return false;
    layouts.erase(kept, layouts.end());
    Keep(std::move(layouts));
    return true;
}

void TSavedLayouts::Keep(TWiegandLayouts layouts)
{
    QStringList saved;
    // The constructor reads this "name=title" form back through ReadLayout.
    for (const TWiegandFormat& layout : layouts) saved << QString::fromStdString(layout.Name + "=" + layout.Title);
    QSettings().setValue(SettingsKey, saved);
    // Replaced before the signal, so slots calling Layouts() get the new list.
    m_layouts = std::make_shared<const TWiegandLayouts>(std::move(layouts));
    emit Changed();
}

} // namespace cardcode
