<?php
$x = 'india delta alpha beta echo india';
$x .= 'alpha india foxtrot juliet foxtrot beta gamma alpha india';
$x .= 'kilo beta foxtrot foxtrot golf delta delta';
$x .= 'foxtrot juliet golf gamma golf delta kilo beta delta juliet golf';
$x .= 'golf beta hotel golf';
$x .= 'echo lima lima gamma';
echo strlen($x);
