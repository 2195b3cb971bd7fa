#!/usr/bin/env python3
"""Checks that the folders of src/ include each other only downward.

Each folder has a layer; a file may include only folders of a lower layer
(or its own). Prints every upward or sideways include and exits 1 if any.
"""
import os
import re
import sys

LAYERS = {
    "platform": 0,
    "storage": 1, "gui": 1,
    "report": 2,
    "forms": 3,
    "shell": 4, "validation": 4,
    "contracts": 5, "customers": 5, "worksheets": 5, "search": 5, "customerimport": 5,
    "efficiency": 5, "invoicing": 5,
    "app": 6,
    "shipped": 7,
}

src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
faults = []
for folder in sorted(os.listdir(src)):
    path = os.path.join(src, folder)
    if not os.path.isdir(path) or folder == "assets":
        continue
    if folder not in LAYERS:
        faults.append(f"{folder}/: folder has no layer")
        continue
    for root, _, names in os.walk(path):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            file = os.path.join(root, name)
            with open(file, errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = re.match(r'\s*#include\s+"([a-z]+)/', line)
                    if not m or m.group(1) == folder:
                        continue
                    target = m.group(1)
                    if LAYERS.get(target, 99) >= LAYERS[folder]:
                        faults.append(f"{os.path.relpath(file, src)}:{number}: {folder} includes {target}")

for fault in faults:
    print(fault)
print("layers: " + ("ok" if not faults else f"{len(faults)} faults"))
sys.exit(1 if faults else 0)
