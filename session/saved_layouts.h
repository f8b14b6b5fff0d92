#pragma once

#include "wiegand/wiegand_formats.h"

#include <QObject>
#include <QString>

#include <memory>

namespace cardcode {

// The installer's own Wiegand layouts (wiegand/layout_pattern.h), saved by
// name and remembered in the settings from one run to the next.
class TSavedLayouts : public QObject {
    Q_OBJECT

public:
    // Reads the layouts saved; one that no longer reads (its name since
    // taken by the table) is left out.
    explicit TSavedLayouts(QObject* parent = nullptr);

    // The layouts as they stand. A list given out stays as it was whatever
    // is saved after, for the readings and columns that point into it.
    std::shared_ptr<const TWiegandLayouts> Layouts() const { return m_layouts; }

    // Saves the layout, in place of one of the same name in any case, and
    // returns its name: without one, the pattern's usual name ("layout26").
    // Throws TFrameError with the line the operator reads when the pattern
    // or the name cannot be a layout.
    QString Save(const QString& name, const QString& pattern);
    // False when no layout has the name.
    bool Remove(const QString& name);

signals:
    void Changed();

private:
    void Keep(TWiegandLayouts layouts);

    std::shared_ptr<const TWiegandLayouts> m_layouts;
};

} // namespace cardcode
