#!/usr/bin/env python3
"""glimmer --help and the manual page glimmer.6 list the same options, with
the same values, texts and groups, and the same controls; the page has the program's version and
groff reads it without a warning; --version prints the project's version.

Usage: manpage_check.py GLIMMER MANPAGE VERSION
"""
import re
import subprocess
import sys


def help_options(text):
    """[(group, usage, text)] from the lines of --help."""
    lines = text.splitlines()
    summary = lines[1].split(": ", 1)[1]
    group, options, controls = "", [], []
    for line in lines[2:]:
        if not line:
            continue
        if line.startswith("Controls"):
            group = None
            continue
        if group is None:
            m = re.match(r"^  (\S.*?)  +(.*)$", line)
            if not m:
                raise SystemExit("cannot read this control of --help: %r" % line)
            controls.append((m.group(1), m.group(2)))
            continue
        if not line.startswith(" "):
            group = line.rstrip(":")
            continue
        m = re.match(r"^  (--[a-z-]+(?: [A-Z:]+)?)  +(.*)$", line)
        if not m:
            raise SystemExit("cannot read this line of --help: %r" % line)
        options.append((group, m.group(1), m.group(2)))
    return summary, options, controls


def plain(roff):
    text = roff.replace("\\-", "-").replace("\\e", "\\").replace("\\&", "")
    return re.sub(r"\\f[BIRP]", "", text)


def page_options(page):
    lines = page.splitlines()
    summary = None
    section, group, options, controls = "", "", [], []
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith(".SH "):
            section, group = line[4:], ""
            if section == "NAME":
                summary = plain(lines[i + 1]).split(" - ", 1)[1]
        elif section == "OPTIONS" and line.startswith(".SS "):
            group = plain(line[4:])
        elif section == "OPTIONS" and line == ".TP":
            usage = plain(lines[i + 1][3:])
            text = plain(lines[i + 2]).rstrip(".")
            options.append((group, usage, text))
            i += 2
        elif section == "CONTROLS" and line == ".TP":
            controls.append((plain(lines[i + 1][3:]), plain(lines[i + 2]).rstrip(".")))
            i += 2
        i += 1
    return summary, options, controls


def main(glimmer, manpage, version):
    faults = []
    help_text = subprocess.run([glimmer, "--help"], check=True, capture_output=True, text=True).stdout
    with open(manpage, encoding="utf-8") as f:
        page = f.read()
    help_summary, from_help, help_controls = help_options(help_text)
    page_summary, from_page, page_controls = page_options(page)
    if help_controls != page_controls:
        faults.append("controls: --help has %r, the page %r" % (help_controls, page_controls))
    if len(help_controls) < 5:
        faults.append("only %d controls read from --help" % len(help_controls))
    if help_summary != page_summary:
        faults.append("summary: --help says %r, the page %r" % (help_summary, page_summary))
    for a, b in zip(from_help, from_page):
        if a != b:
            faults.append("--help has %r, the page %r" % (a, b))
    if len(from_help) != len(from_page):
        faults.append("--help lists %d options, the page %d" % (len(from_help), len(from_page)))
    if len(from_help) < 10:
        faults.append("only %d options read from --help" % len(from_help))
    if '"Glimmer %s"' % version not in page:
        faults.append("the page does not carry version %s" % version)
    shown = subprocess.run([glimmer, "--version"], check=True, capture_output=True, text=True).stdout
    if shown != "glimmer %s\n" % version:
        faults.append("--version prints %r, the project is %s" % (shown, version))
    groff = subprocess.run(["groff", "-man", "-ww", "-z", "-Tutf8", manpage], capture_output=True, text=True)
    if groff.returncode != 0 or groff.stderr:
        faults.append("groff warns: " + groff.stderr)
    for fault in faults:
        print(fault)
    print("%d options, %s" % (len(from_help), "same in --help and glimmer.6" if not faults else "FAULTS"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
