<?php
$x = 'foxtrot foxtrot alpha lima juliet kilo kilo echo gamma gamma lima';
$x .= 'india india juliet hotel alpha golf hotel alpha';
$x .= 'echo gamma golf hotel lima hotel juliet foxtrot';
echo strlen($x);
