<?php
$x = 'alpha foxtrot foxtrot juliet foxtrot beta delta gamma kilo';
$x .= 'juliet foxtrot lima kilo gamma echo gamma';
$x .= 'delta hotel foxtrot delta lima kilo lima';
$x .= 'hotel echo india';
$x .= 'echo gamma lima';
$x .= 'beta foxtrot delta echo beta foxtrot india echo hotel';
$x .= 'india kilo kilo lima lima alpha lima foxtrot lima delta';
$x .= 'beta alpha alpha';
$x .= 'delta kilo gamma juliet hotel india golf';
$x .= 'juliet echo hotel gamma juliet';
$x .= 'foxtrot beta india golf kilo kilo india golf delta';
$x .= 'gamma lima alpha juliet lima kilo beta gamma hotel golf';
$x .= 'hotel kilo lima gamma';
echo strlen($x);
