#!/usr/bin/env python3
"""Writes a program's manual page (roff, section 1) from what the program itself prints for --help and
--version, so that the page never tells of options the program does not have.

    manpage.py PROGRAM NAME "one-line summary" OUTPUT [--see-also OTHER ...] [--qt-options]
"""
import argparse
import datetime
import os
import re
import subprocess
import sys


def roff(text):
    """Plain text as roff: backslashes and dashes escaped, no line that starts as a request."""
    text = text.replace('\\', '\\e').replace('-', '\\-')
    return re.sub(r'^([.\'])', r'\\&\1', text, flags=re.M)


def run(program, argument):
    environment = dict(os.environ, LANG='C.UTF-8', LANGUAGE='', LC_ALL='C.UTF-8', QT_QPA_PLATFORM='offscreen')
    result = subprocess.run([program, argument], capture_output=True, text=True, env=environment, timeout=60)
    if result.returncode != 0:
        sys.exit(f'{program} {argument}: exit {result.returncode}\n{result.stderr}')
    return result.stdout


def parse_help(text):
    """QCommandLineParser's help: usage, description, options (continued lines indented), then the rest."""
    lines = text.splitlines()
    description, options, after = [], [], []
    part = 'usage'
    for line in lines:
        if part == 'usage':
            if line.startswith('Usage:'):
                part = 'description'
            continue
        if part == 'description':
            if line == 'Options:':
                part = 'options'
            elif line.strip():
                description.append(line.strip())
            continue
        if part == 'options':
            match = re.match(r'^  (-\S.*?)(?: {2,}(.*))?$', line)
            if match:
                options.append([match.group(1).strip(), match.group(2) or ''])
            elif line.startswith('   ') and options:
                options[-1][1] = (options[-1][1] + ' ' + line.strip()).strip()
            elif not line.strip():
                part = 'after'
            continue
        if line.strip():
            after.append(line.strip())
    return description, options, after


def option_term(names):
    """"-h, --help" or "--render <file>" in bold, values in italics."""
    parts = []
    for name in names.split(', '):
        match = re.match(r'^(\S+)(?: (<[^>]+>))?$', name)
        flag, value = (match.group(1), match.group(2)) if match else (name, None)
        term = '\\fB' + roff(flag) + '\\fR'
        if value:
            term += ' \\fI' + roff(value[1:-1]) + '\\fR'
        parts.append(term)
    return ', '.join(parts)


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument('program')
    arguments.add_argument('name')
    arguments.add_argument('summary')
    arguments.add_argument('output')
    arguments.add_argument('--see-also', nargs='*', default=[])
    arguments.add_argument('--qt-options', action='store_true')
    given = arguments.parse_args()

    description, options, after = parse_help(run(given.program, '--help'))
    version = run(given.program, '--version').strip()
    if not options:
        sys.exit(f'{given.program} --help lists no options')
    # The build's date, or the one a reproducible build fixes.
    epoch = int(os.environ.get('SOURCE_DATE_EPOCH', datetime.datetime.now(datetime.timezone.utc).timestamp()))
    date = datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc).strftime('%Y-%m-%d')

    page = [
        f'.TH {given.name.upper()} 1 "{date}" "{roff(version)}" "User Commands"',
        '.SH NAME',
        f'{given.name} \\- {roff(given.summary)}',
        '.SH SYNOPSIS',
        f'.B {given.name}',
        '[\\fIOPTIONS\\fR]',
        '.SH DESCRIPTION',
    ]
    page += [roff(line) for line in description]
    page.append('.SH OPTIONS')
    for names, text in options:
        # Qt's own help option points at options that belong in their own section below.
        if names == '--help-all':
            continue
        page += ['.TP', option_term(names), roff(text)]
    if given.qt_options:
        page += [
            '.SH QT OPTIONS',
            "Qt's standard options are taken before the program reads its own, among them",
            '\\fB\\-platform\\fR \\fIname\\fR, \\fB\\-reverse\\fR, \\fB\\-session\\fR \\fIid\\fR,',
            '\\fB\\-\\-qwindowgeometry\\fR \\fIgeometry\\fR and \\fB\\-style\\fR \\fIname\\fR;',
            '\\fB\\-\\-help\\-all\\fR lists them all.',
        ]
    exit_lines = [line for line in after if line.lower().startswith('exit codes')]
    if exit_lines:
        page += ['.SH EXIT STATUS'] + [roff(line) for line in exit_lines]
    rest = [line for line in after if line not in exit_lines]
    if rest:
        page += ['.SH NOTES'] + [roff(line) for line in rest]
    if given.see_also:
        page += ['.SH SEE ALSO', ',\n'.join(f'.BR {other} (1)' for other in given.see_also)]
    with open(given.output, 'w', encoding='utf-8') as out:
        out.write('\n'.join(page) + '\n')


if __name__ == '__main__':
    main()
