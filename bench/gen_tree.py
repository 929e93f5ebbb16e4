#!/usr/bin/env python3
"""Writes a reproducible tree of N files (default 12,000) for scan
comparisons and system-call counts: PHP, JavaScript, HTML, CSS, text, ELF
stubs and files without an extension, spread over nested directories, with
the example site's planted samples copied in at fixed places so that the
reports hold detections of several families.

Usage: bench/gen_tree.py OUT_DIR [N] [SAMPLES_DIR]   (SAMPLES_DIR default examples/site)
"""
import os
import random
import sys

out = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 12000
samples_dir = sys.argv[3] if len(sys.argv) > 3 else "examples/site"
rng = random.Random(17)

samples = []
for d, _, names in os.walk(samples_dir):
    for n in sorted(names):
        with open(os.path.join(d, n), "rb") as f:
            samples.append((os.path.splitext(n)[1], f.read()))
samples.sort()

WORDS = b"alpha beta gamma delta echo foxtrot golf hotel india juliet kilo lima".split()

def text(lines):
    return b"\n".join(b" ".join(rng.choice(WORDS) for _ in range(rng.randint(3, 12)))
                      for _ in range(lines))

def php():
    body = text(rng.randint(2, 40)).replace(b"\n", b"';\n$x .= '")
    return b"<?php\n$x = '" + body + b"';\necho strlen($x);\n"

def js():
    return b"function f" + str(rng.randint(0, 999)).encode() + b"(a){return a+" + \
        str(rng.randint(0, 99)).encode() + b";}\n// " + text(rng.randint(1, 20)) + b"\n"

def html():
    return b"<html><body><p>" + text(rng.randint(1, 30)) + b"</p></body></html>\n"

KINDS = [(".php", php, 40), (".js", js, 15), (".html", html, 10), (".css", lambda: b"p{color:red}\n", 5),
         (".txt", lambda: text(rng.randint(1, 50)), 15), ("", lambda: text(3), 10),
         (".bin", lambda: b"\x7fELF\x02\x01\x01" + bytes(rng.randint(0, 255) for _ in range(64)), 5)]
weights = [k[2] for k in KINDS]

for i in range(count):
    depth = rng.randint(0, 4)
    parts = [f"d{rng.randint(0, 9)}" for _ in range(depth)]
    d = os.path.join(out, *parts)
    os.makedirs(d, exist_ok=True)
    if samples and i % 997 == 0:
        ext, data = samples[(i // 997) % len(samples)]
    else:
        ext, make, _ = rng.choices(KINDS, weights)[0]
        data = make()
    with open(os.path.join(d, f"f{i:05d}{ext}"), "wb") as f:
        f.write(data)
