/*
 * Answers the two colour roles from the mark the source model gives a cell, and passes the other
 * roles through unchanged.
 */
#include "ui/table/row_colors.h"

#include "session/batch_table_model.h"

#include <QBrush>
#include <QColor>

namespace cardcode {
namespace {

// Pale enough for the codes on them to read as well as on white.
const QColor RepeatColor(0xFF, 0xE0, 0xB2);
const QColor ClashColor(0xFF, 0xCD, 0xD2);
const QColor NotConvertedColor(0xEE, 0xEE, 0xEE);

} // namespace

QVariant TRowColors::data(const QModelIndex& index, int role) const
{
    if (role != Qt::BackgroundRole && role != Qt::ForegroundRole) return QIdentityProxyModel::data(index, role);
    const int mark = QIdentityProxyModel::data(index, TBatchTableModel::MarkRole).toInt();
    // An invalid value leaves a plain row to the view's own palette; black text comes only
    // together with a pale ground.
    if (mark == TBatchTableModel::Plain) return {};
    if (role == Qt::ForegroundRole) return QBrush(Qt::black);
    switch (mark) {
    case TBatchTableModel::Clash: return QBrush(ClashColor);
    case TBatchTableModel::Repeat: return QBrush(RepeatColor);
    default: return QBrush(NotConvertedColor);
    }
}

} // namespace cardcode
