<?php
$x = 'kilo juliet foxtrot lima';
$x .= 'india golf juliet foxtrot echo echo delta echo';
$x .= 'india alpha alpha kilo lima juliet';
$x .= 'juliet beta beta golf kilo juliet golf juliet hotel';
$x .= 'alpha beta golf gamma juliet golf beta foxtrot';
$x .= 'golf lima lima golf alpha';
$x .= 'alpha golf golf';
$x .= 'india echo beta beta golf juliet';
$x .= 'juliet beta lima delta india hotel lima juliet gamma echo';
$x .= 'echo india golf hotel kilo';
echo strlen($x);
