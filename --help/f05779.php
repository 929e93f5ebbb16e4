<?php
$x = 'lima juliet gamma golf echo kilo alpha alpha gamma alpha delta';
$x .= 'gamma golf hotel golf delta gamma beta';
$x .= 'kilo golf beta';
$x .= 'beta kilo lima delta';
$x .= 'delta echo beta';
echo strlen($x);
