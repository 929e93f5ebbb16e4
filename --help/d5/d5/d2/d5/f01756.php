<?php
$x = 'gamma lima gamma india hotel foxtrot gamma';
$x .= 'alpha alpha alpha delta golf delta';
$x .= 'lima lima hotel foxtrot hotel gamma kilo foxtrot juliet delta';
$x .= 'echo india hotel golf golf beta delta';
$x .= 'alpha india delta juliet juliet delta echo';
$x .= 'echo kilo hotel beta juliet foxtrot';
$x .= 'lima beta alpha kilo hotel foxtrot gamma';
$x .= 'kilo india foxtrot juliet';
$x .= 'echo kilo india gamma alpha delta india gamma alpha foxtrot';
$x .= 'hotel golf foxtrot foxtrot beta lima foxtrot';
echo strlen($x);
