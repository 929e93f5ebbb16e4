<?php
$p = '';
$p .= 'ev';
$p .= 'al';
$n **= 2;
$cfg['key'] ??= 'default';
$m <<= 1; $m |= 4; $m ^= 2;
