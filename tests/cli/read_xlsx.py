#!/usr/bin/python3
"""Prints an .xlsx workbook as JSON, as openpyxl reads it: for its first
sheet each cell's value and data type ("s" for text, "n" for a number), the
frozen pane and the column widths; under "sheets", the same for every sheet
with its name."""
import json
import sys

import openpyxl


def sheet_json(sheet):
    return {
        "name": sheet.title,
        "rows": [[{"value": cell.value, "type": cell.data_type} for cell in row] for row in sheet.iter_rows()],
        "frozen": sheet.freeze_panes,
        "widths": [dimension.width for dimension in sheet.column_dimensions.values()],
    }


workbook = openpyxl.load_workbook(sys.argv[1])
sheets = [sheet_json(sheet) for sheet in workbook.worksheets]
print(json.dumps(dict(sheets[0], sheets=sheets), ensure_ascii=False))
