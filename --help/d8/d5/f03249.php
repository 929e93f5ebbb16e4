<?php
$x = 'hotel foxtrot kilo echo beta gamma echo golf';
$x .= 'beta gamma gamma';
$x .= 'lima juliet hotel kilo juliet';
$x .= 'india delta beta india golf hotel echo golf hotel lima juliet';
$x .= 'delta foxtrot india delta delta golf india beta gamma foxtrot golf';
$x .= 'delta echo golf delta india lima hotel';
$x .= 'foxtrot alpha echo gamma lima kilo juliet echo india kilo';
$x .= 'echo hotel lima';
$x .= 'beta india echo golf golf juliet echo beta delta juliet india beta';
$x .= 'golf echo delta golf delta gamma delta echo';
$x .= 'hotel kilo golf alpha beta';
$x .= 'juliet echo juliet golf gamma hotel lima gamma alpha';
echo strlen($x);
