<?php
$x = 'kilo india alpha foxtrot';
$x .= 'echo gamma alpha delta hotel gamma golf foxtrot';
$x .= 'gamma juliet hotel';
$x .= 'beta foxtrot foxtrot gamma alpha delta juliet india kilo foxtrot gamma';
$x .= 'echo lima delta hotel golf kilo';
$x .= 'juliet hotel alpha juliet beta';
$x .= 'lima echo gamma echo delta foxtrot foxtrot beta';
$x .= 'kilo india india echo';
$x .= 'echo beta gamma juliet juliet alpha delta india echo beta';
$x .= 'delta alpha echo kilo echo';
$x .= 'echo beta india juliet kilo kilo foxtrot';
$x .= 'india beta foxtrot hotel alpha juliet delta gamma';
echo strlen($x);
