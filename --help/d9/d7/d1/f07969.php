<?php
$x = 'gamma india juliet hotel lima';
$x .= 'hotel india foxtrot foxtrot kilo india';
$x .= 'golf beta echo';
$x .= 'echo echo echo beta golf juliet lima gamma kilo';
$x .= 'beta lima lima golf beta beta india';
$x .= 'kilo golf foxtrot golf kilo';
$x .= 'delta juliet echo alpha beta';
$x .= 'juliet india foxtrot alpha kilo foxtrot hotel lima';
$x .= 'lima hotel echo hotel beta hotel golf golf delta gamma golf';
$x .= 'juliet golf hotel beta golf india india juliet alpha foxtrot';
$x .= 'delta juliet delta hotel india hotel foxtrot kilo kilo lima delta';
$x .= 'foxtrot alpha juliet alpha beta';
$x .= 'lima india foxtrot hotel beta gamma kilo juliet delta';
$x .= 'juliet hotel lima foxtrot golf india';
$x .= 'india juliet delta alpha lima lima';
echo strlen($x);
