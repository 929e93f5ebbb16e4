<?php
$x = 'hotel kilo delta foxtrot hotel';
$x .= 'lima juliet delta foxtrot kilo lima india india alpha';
$x .= 'golf alpha golf beta echo gamma juliet juliet juliet echo india india';
$x .= 'india echo lima beta echo echo';
$x .= 'india delta foxtrot gamma gamma foxtrot lima';
$x .= 'juliet kilo foxtrot foxtrot golf';
$x .= 'hotel beta india';
echo strlen($x);
