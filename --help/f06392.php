<?php
$x = 'kilo echo gamma delta hotel juliet foxtrot delta golf hotel';
$x .= 'golf golf echo gamma gamma hotel india lima foxtrot foxtrot beta';
$x .= 'foxtrot lima echo alpha juliet';
$x .= 'delta foxtrot juliet juliet gamma kilo';
$x .= 'lima alpha kilo golf beta gamma alpha echo beta';
$x .= 'golf gamma alpha';
$x .= 'juliet juliet lima foxtrot lima foxtrot delta india foxtrot echo gamma foxtrot';
$x .= 'foxtrot juliet juliet beta alpha golf';
echo strlen($x);
