<?php
$x = 'delta foxtrot hotel echo alpha india echo kilo india delta juliet gamma';
$x .= 'juliet india beta hotel';
$x .= 'golf india lima golf juliet gamma alpha foxtrot lima foxtrot lima juliet';
$x .= 'lima juliet alpha echo echo echo india hotel lima juliet india';
$x .= 'juliet foxtrot hotel india kilo india beta juliet gamma';
$x .= 'beta foxtrot hotel gamma kilo alpha juliet hotel';
$x .= 'india lima delta juliet kilo kilo beta';
$x .= 'kilo golf foxtrot beta';
$x .= 'lima beta kilo hotel alpha';
$x .= 'gamma delta hotel beta foxtrot hotel kilo golf india foxtrot delta';
$x .= 'delta echo beta golf hotel echo delta golf foxtrot';
$x .= 'echo delta delta echo lima';
$x .= 'hotel india alpha';
$x .= 'foxtrot kilo beta foxtrot golf beta lima';
echo strlen($x);
