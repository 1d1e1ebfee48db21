"""Reads a DXF file with ezdxf and prints what a CAD program would find in it.

Output: "ERRORS <n>" (audit errors), then for each polyline of the model space
"POLYLINE <vertex count> <closed 0|1> <layer>" and one "x y z" line per vertex.
A file ezdxf cannot read prints "UNREADABLE <reason>" and exits with status 1.
"""
import sys

import ezdxf

try:
    doc = ezdxf.readfile(sys.argv[1])
except Exception as e:  # any failure to read counts
    print("UNREADABLE", type(e).__name__, e)
    sys.exit(1)
auditor = doc.audit()
print("ERRORS", len(auditor.errors))
for e in doc.modelspace():
    if e.dxftype() != "POLYLINE":
        print("OTHER", e.dxftype())
        continue
    verts = list(e.vertices)
    print("POLYLINE", len(verts), int(e.is_closed), e.dxf.layer)
    for v in verts:
        x, y, z = v.dxf.location
        print(repr(x), repr(y), repr(z))
