<?php
$x = 'golf gamma delta echo golf delta hotel golf gamma india alpha gamma';
$x .= 'alpha juliet golf india beta beta echo hotel lima beta';
$x .= 'india alpha foxtrot foxtrot kilo beta';
$x .= 'india alpha lima golf kilo delta foxtrot golf juliet lima lima golf';
$x .= 'kilo india delta echo';
$x .= 'kilo beta hotel india lima alpha lima lima kilo lima india hotel';
$x .= 'foxtrot gamma beta kilo delta hotel juliet beta kilo golf';
$x .= 'foxtrot golf lima';
$x .= 'lima juliet delta delta delta lima india gamma hotel gamma alpha beta';
$x .= 'alpha echo alpha juliet golf alpha echo';
echo strlen($x);
