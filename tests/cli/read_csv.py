#!/usr/bin/python3
"""Prints a CSV file's rows as JSON, as Python's csv module reads it (the
byte-order mark, if any, taken off as a spreadsheet does)."""
import csv
import json
import sys

with open(sys.argv[1], encoding="utf-8-sig", newline="") as file:
    print(json.dumps(list(csv.reader(file)), ensure_ascii=False))
