#pragma once

#include <QIdentityProxyModel>

namespace cardcode {

// A batch's table as the window paints it: repeats, clashes and rows not
// converted on their own pale grounds, with dark text on them whatever the
// desktop's colours.
class TRowColors : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

} // namespace cardcode
