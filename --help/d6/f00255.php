<?php
$x = 'foxtrot kilo echo';
$x .= 'alpha beta juliet echo delta foxtrot';
$x .= 'kilo lima delta hotel hotel hotel alpha alpha hotel lima';
$x .= 'juliet hotel echo gamma echo';
$x .= 'gamma delta juliet';
$x .= 'gamma gamma alpha india hotel foxtrot hotel gamma golf alpha juliet';
$x .= 'echo india echo india beta foxtrot delta golf golf alpha';
$x .= 'beta delta juliet';
echo strlen($x);
