#!/usr/bin/env python3
"""Sums up the output of `bash scripts/web.sh profile`: for every run set, side
and phase, the paced frame and the frame's own work (mean / p99 / worst ms),
each as min / median / max over the runs."""
import re
import statistics
import sys
from collections import defaultdict

figures = defaultdict(list)  # (set, side, table, phase) -> [(mean, p99, worst), ...]
side = table = None
for line in open(sys.argv[1]) if len(sys.argv) > 1 else sys.stdin:
    line = line.rstrip('\n')
    m = re.match(r'^profile (.*) \(ended', line) or re.match(r'^native (window|offscreen) (.*)$', line)
    if m:
        side = ('browser', m.group(1)) if line.startswith('profile') else ('native ' + m.group(1), m.group(2))
        table = None
        continue
    if line.startswith('phase '):
        table = 'frame'
    elif line.startswith('worst frames'):
        table = None
    elif line.startswith('work ms'):
        table = 'work'
    elif table and side:
        m = re.match(r'^(\S.*?)\s+\d+\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)', line)
        if m:
            mode = re.search(r'--mode (\S+)', side[1]).group(1)
            figures[(mode, table, m.group(1), side[0])].append(tuple(float(x) for x in m.groups()[1:]))


def spread(values):
    return f'{min(values):.2f}/{statistics.median(values):.2f}/{max(values):.2f}'


for (mode, table, phase, who), runs in sorted(figures.items()):
    cells = ' | '.join(spread([r[i] for r in runs]) for i in range(3))
    print(f'| {mode} | {table} | {phase} | {who} | {cells} | {len(runs)} |')
