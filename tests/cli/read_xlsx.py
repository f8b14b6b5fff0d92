#!/usr/bin/python3
"""Prints an .xlsx workbook's first sheet as JSON, as openpyxl reads it: each
cell's value and data type ("s" for text, "n" for a number), the frozen
pane and the column widths."""
import json
import sys

import openpyxl

sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(json.dumps({
    "rows": [[{"value": cell.value, "type": cell.data_type} for cell in row] for row in sheet.iter_rows()],
    "frozen": sheet.freeze_panes,
    "widths": [dimension.width for dimension in sheet.column_dimensions.values()],
}, ensure_ascii=False))
