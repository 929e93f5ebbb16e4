<?php
$x = 'alpha alpha delta alpha beta india hotel kilo beta';
$x .= 'kilo beta beta juliet gamma beta delta';
$x .= 'kilo juliet delta echo hotel kilo';
echo strlen($x);
