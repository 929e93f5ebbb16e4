#!/usr/bin/env python3
"""Writes the layered PHP seeds of the expander, goto unwrapper and
normaliser fuzz targets into fuzz/corpus/<target>/layered_*.php.

Mutation alone rarely builds a valid compressed literal inside another, so
the seeds carry the nesting: plain, gzinflate and gzuncompress layers in
several orders, compression bombs, refused literals between good ones,
goto-scrambled code inside a layer and layers inside goto blocks. Run it
from the repository root; the output is deterministic.
"""
import base64
import os
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def b64(data):
    return base64.b64encode(data).decode()


def raw_deflate(data):
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    return c.compress(data) + c.flush()


def plain(code):
    return "eval(base64_decode('%s'));" % b64(code.encode("latin-1"))


def inflate(code):
    return "eval(gzinflate(base64_decode('%s')));" % b64(raw_deflate(code.encode("latin-1")))


def uncompress(code):
    return "eval(gzuncompress(base64_decode('%s')));" % b64(zlib.compress(code.encode("latin-1"), 9))


GOTO = ("goto a1; a3: echo $x; goto a4; a1: $x = base64_decode('ZWNobyAx'); goto a2; "
        "a2: $x .= 'y'; goto a3; a4: eval($x);")


def seeds():
    core = "echo 'core'; system($_GET['c']);"
    yield "chain_mixed", "<?php " + plain(inflate(uncompress(plain(inflate(core)))))
    yield "chain_shrinking", "<?php " + "".join(plain(plain(core)) for _ in range(3))
    # A kilobyte that inflates to about 256 KB, inside a plain layer.
    yield "bomb_in_plain", "<?php " + plain(inflate("x" * 262144))
    yield "bomb_of_bombs", "<?php " + inflate(inflate("y" * 65536) * 8)
    bad = "eval(gzinflate(base64_decode('QUJDREVGR0hJSktMTU5P')));"
    yield "refused_between_good", "<?php " + bad + plain(core) + bad + uncompress(core) + bad
    yield "goto_in_layer", "<?php " + inflate("<?php " + GOTO)
    yield "layer_in_goto", ("<?php goto b2; b1: " + plain(core) + " goto b3; b2: $y = 1; goto b1; "
                            "b3: echo $y;")
    yield "function_scope", ("<?php function f() { goto c2; c1: return " + "1" + "; c2: "
                             + plain("$z = 2;") + " goto c1; } " + uncompress(GOTO))
    yield "comments_strings", ("<?php /* eval(base64_decode('x')) */ $s = \"eval(\\\"\"; // "
                               + plain(core) + "\n" + "$h = <<<EOT\n" + inflate(core) + "\nEOT;\n")


def main():
    targets = ["base64_expand_fuzz", "goto_unwrap_fuzz", "php_token_fuzz", "php_like_fuzz"]
    for name, text in seeds():
        for t in targets:
            d = os.path.join(ROOT, t)
            os.makedirs(d, exist_ok=True)
            with open(os.path.join(d, "layered_%s.php" % name), "wb") as f:
                f.write(text.encode("latin-1"))


if __name__ == "__main__":
    main()
