<?php
$x = 'gamma kilo juliet echo india kilo beta lima';
$x .= 'juliet kilo golf alpha golf golf beta';
$x .= 'delta alpha india lima delta gamma golf beta';
$x .= 'gamma juliet golf delta hotel juliet india';
$x .= 'delta kilo juliet lima';
$x .= 'delta beta gamma lima hotel';
$x .= 'echo alpha india';
$x .= 'foxtrot alpha juliet gamma kilo alpha india foxtrot golf gamma gamma alpha';
echo strlen($x);
