<?php
$run = function ($c) use (&$out, $mode) { $out .= $c; return eval($c); };
function () {};
static function helper() { return 1; }
array_map(function ($x) { return $x ^ 'k'; }, str_split($blob));
