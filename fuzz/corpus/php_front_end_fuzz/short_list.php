<?php
[$a, , [$b, $c]] = explode('|', $_GET['v']);
list($x, list(, $y)) = $pairs;
[$a, $b];
[$k => $v] = $map;
