<?php
// Table droppers: the payload kept as pieces in arrays, rebuilt through
// range, explode and the internal pointer, then handed to eval.
$r = range('a', 'z'); $p = [];
foreach (explode(',', '4,2,7,14') as $i) array_push($p, $r[$i]);
eval(implode('', $p) . ' 1;');
$t = ['s', 'y', 's', 't', 'e', 'm']; $f = current($t);
while (($c = next($t)) !== false) { $f .= $c; }
reset($t); end($t); prev($t); key($t); each($t);
parse_str('f=str_rot13&k%5B%5D=1&007=x', $o);
$v = parse_str('a=1&b=2');
$u = parse_url('http://h:81/p?q=1');
$n = pathinfo('/var/www/index.php');
$k = array_fill_keys(range(0, 9), gettype($u)) + array_pad([], 5, 0);
if (in_array('h:81', $u) && count($k) > 3 && array_key_exists('dirname', $n)) {
  eval($f . '("id");');
}
$z = range(0, 1000000, 1); $s = array_sum($z) + array_product([2, 3]);
array_count_values(array_intersect_key($n, ['basename' => 1])); array_key_last($z);
