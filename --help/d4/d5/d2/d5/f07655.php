<?php
$x = 'juliet kilo india lima alpha echo';
$x .= 'foxtrot delta lima echo echo juliet delta gamma foxtrot';
$x .= 'delta delta kilo kilo delta foxtrot';
$x .= 'delta juliet india gamma echo hotel beta india foxtrot kilo';
$x .= 'india gamma echo juliet alpha echo echo foxtrot kilo kilo foxtrot beta';
$x .= 'hotel juliet kilo juliet india hotel foxtrot';
$x .= 'golf foxtrot kilo gamma foxtrot kilo golf india beta alpha alpha beta';
$x .= 'beta lima lima kilo alpha alpha india golf kilo golf india';
$x .= 'echo kilo gamma lima';
$x .= 'juliet alpha hotel foxtrot india india foxtrot foxtrot hotel';
echo strlen($x);
