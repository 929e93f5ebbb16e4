<?php
$x = 'lima lima golf golf golf kilo hotel golf alpha india gamma';
$x .= 'foxtrot foxtrot gamma hotel echo delta kilo hotel india india golf foxtrot';
$x .= 'beta india india delta india';
$x .= 'echo gamma india juliet gamma';
$x .= 'india juliet alpha alpha echo beta beta foxtrot echo beta alpha gamma';
$x .= 'gamma kilo golf lima india echo gamma delta foxtrot';
$x .= 'echo juliet golf india foxtrot';
$x .= 'juliet hotel golf delta delta beta alpha india gamma delta hotel india';
$x .= 'golf hotel juliet hotel';
echo strlen($x);
