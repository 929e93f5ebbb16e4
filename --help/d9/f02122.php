<?php
$x = 'foxtrot hotel foxtrot beta lima india hotel lima';
$x .= 'echo alpha hotel foxtrot kilo india foxtrot foxtrot kilo delta';
$x .= 'echo beta beta';
$x .= 'beta alpha hotel';
$x .= 'india delta beta gamma lima golf alpha';
$x .= 'foxtrot hotel foxtrot delta india hotel lima delta delta';
$x .= 'lima foxtrot echo golf';
echo strlen($x);
