#!/usr/bin/python3
"""The screens' QML module passes Qt's qmllint without a warning, but for four
shapes Qt 6.4's linter reports in valid code (checked against 6.4's own type
descriptions; 6.5 fixes the first with `pragma ComponentBehavior: Bound`):

- "Unqualified access" to an id of the same file from a delegate or a nested
  Component: they are created in the file's context, which 6.4 cannot be told.
- "Unqualified access" to StandardKey, QKeySequence's keys, which 6.4's type
  descriptions leave out.
- Qt.callLater read as "a QJSValue property": QtQml's description declares it
  as one, though it is a function.
- indexOf on a list (a JS array, or a QStringList property): both are arrays
  at run time.

Anything else fails the test, with where and what. A category switch in
.qmllint.ini would hide real mistakes of the same categories, so each shape is
matched exactly instead."""
import json
import re
import subprocess
import sys

build = sys.argv[1]
report = build + "/quillmoss_app_qmllint.json"

# The linter's own exit status says only that there were warnings.
ran = subprocess.run(["cmake", "--build", build, "--target", "quillmoss_app_qmllint_json"],
                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
try:
    with open(report, encoding="utf-8") as f:
        files = json.load(f)["files"]
except (OSError, ValueError, KeyError) as error:
    print("qmllint wrote no report (%s):\n%s" % (error, ran.stdout[-2000:]))
    sys.exit(1)

KNOWN_MESSAGES = {
    'Property "callLater" is a QJSValue property. It may or may not be a method. Use a regular Q_INVOKABLE instead.',
    'Type is a list. You cannot access "indexOf" from here.',
    'Property "indexOf" not found on type "QStringList"',
}


def known(source, warning):
    if warning["message"] in KNOWN_MESSAGES:
        return True
    if warning["message"] != "Unqualified access":
        return False
    start = warning["charOffset"]
    name = source[start:start + warning["length"]]
    return name == "StandardKey" or re.search(r"\bid:\s*%s\b" % re.escape(name), source) is not None


faults = []
silenced = 0
for entry in files:
    with open(entry["filename"], encoding="utf-8") as f:
        source = f.read()
    for warning in entry["warnings"]:
        if known(source, warning):
            silenced += 1
        else:
            faults.append("%s:%d:%d: %s" % (entry["filename"], warning["line"], warning["column"], warning["message"]))

if not files:
    print("qmllint looked at no file")
    sys.exit(1)
for fault in faults:
    print(fault)
print("qmllint: %d files, %d warnings, %d of them Qt 6.4's known false positives" %
      (len(files), len(faults) + silenced, silenced))
sys.exit(1 if faults else 0)
