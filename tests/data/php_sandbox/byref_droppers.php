<?php
// Droppers that plant their payload in variables passed by reference:
// array_push and array_unshift tables, matches of preg_match and
// preg_match_all, parse_str into an array and into the scope, extract, and
// str_replace over a character map, each handed to eval; a last push loop
// runs into the array cap.
$t = []; foreach ([18, 24, 18, 19, 4, 12] as $i) array_push($t, chr(97 + $i));
array_unshift($t, '@'); array_shift($t); $tail = array_pop($t); array_push($t, $tail);
$cut = array_splice($t, 0, 0, []);
$fn = implode('', $t);
preg_match('/run\[(.+?)\]/s', 'x run[' . $fn . '("id");] y', $m);
eval($m[1]);
preg_match_all('/<(\w)>/', '<e><c><h><o>', $all);
eval(implode('', $all[1]) . ' 1;');
parse_str('c=ba%73e64_decode&p=ZWNobyAyOw%3D%3D', $q);
eval($q['c']($q['p']));
parse_str('z=str_rot13&w=rpub+3%3B');
eval($z($w));
extract(['k1' => 'gz', 'k2' => 'inflate']);
$map = str_ireplace(['#', '%'], ['S', 'T'], 'sy#%EM');
eval(str_replace(['@', '!'], ['e', 'o'], '@ch! 4;'));
$loop = []; for ($i = 0; $i < 20000; $i++) { array_push($loop, $i); }
