<?php
$x = 'india delta india golf golf delta kilo juliet gamma india';
$x .= 'foxtrot india hotel kilo alpha alpha foxtrot india kilo';
$x .= 'beta beta alpha';
$x .= 'kilo echo beta';
$x .= 'echo hotel lima';
$x .= 'hotel beta hotel beta hotel alpha foxtrot beta delta foxtrot';
$x .= 'echo foxtrot hotel golf kilo india';
$x .= 'juliet hotel echo echo india golf hotel foxtrot kilo echo beta';
$x .= 'kilo beta lima india alpha golf delta juliet beta beta';
$x .= 'golf juliet alpha lima alpha';
$x .= 'gamma juliet hotel kilo';
$x .= 'gamma echo beta echo';
$x .= 'lima gamma alpha india juliet hotel juliet delta echo gamma kilo';
$x .= 'golf alpha gamma gamma golf beta hotel juliet hotel gamma';
$x .= 'hotel kilo beta';
$x .= 'delta foxtrot kilo juliet kilo lima';
$x .= 'beta india india alpha foxtrot delta kilo';
echo strlen($x);
