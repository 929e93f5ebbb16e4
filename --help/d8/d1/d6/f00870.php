<?php
$x = 'golf golf gamma golf';
$x .= 'india foxtrot gamma hotel gamma echo';
$x .= 'golf india delta beta india kilo';
$x .= 'beta foxtrot india lima foxtrot india kilo foxtrot';
$x .= 'delta kilo india golf gamma delta foxtrot india beta golf delta kilo';
$x .= 'india kilo foxtrot';
$x .= 'echo kilo lima kilo india hotel echo hotel gamma gamma';
$x .= 'juliet alpha beta echo foxtrot india foxtrot beta beta gamma delta';
echo strlen($x);
